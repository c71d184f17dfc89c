#pragma once
// What the residents list asks of the timer rows at the foot of each fish card (growth,
// breeding, age): build them for a fish, forget them, and relabel them in place from the
// place's live fish list. The window works without rows (the cards then end with their hint).

#include <string>

#include "base/record.hpp"

namespace aq {

class Control;

class ResidentTimerRows {
public:
  virtual ~ResidentTimerRows() = default;
  // Adds the fish's three rows to `rows_box`; `fish` is the card's normalized copy.
  virtual void add_rows(Control& rows_box, int fish_index, const Record& fish, const std::string& subject_title) = 0;
  // Forgets every row built so far (the list was rebuilt or the window closed).
  virtual void clear() = 0;
  // Rewrites the rows' values and shows or hides their speed-up buttons.
  virtual void relabel(const Record& fish_list) = 0;
};

}  // namespace aq
