#pragma once
// One timer row of a fish card in the residents list (growth, breeding or age): a short title,
// the value sentence and the yellow speed-up button, shown only while the row's timer can be
// sped up. The row follows its fish by the fish's position in the place's live list and
// relabels itself when the host calls refresh(); a press sends the SpeedupRequest of the
// fish's running timer.
//
// Wiring: connect speedup_requested to the speed-up handler (SpeedupOfferFlow::request_speedup)
// and hand the handler's applied-speed-up signal to watch_applied_speedups, so the row reports
// when its own timer was sped up (and for what price), for the host to refresh its coin chip.

#include <cstdint>
#include <string>

#include "base/record.hpp"
#include "engine/core/signal.hpp"
#include "engine/ui/box_container.hpp"

namespace aq {

class Button;
class GameState;
class Label;

class ResidentTimerRow : public HBox {
public:
  struct Setup {
    // The game state whose live fish list is read; null looks up "Game_State".
    GameState* state = nullptr;
    int64_t slot_id = -1;
    int64_t fish_index = 0;
    // "growth", "breed" or "age".
    std::string timer_kind;
    // The species' display title, sent as the request's subject.
    std::string subject_title;
  };

  explicit ResidentTimerRow(Setup setup, std::string name = {});

  // The request for the fish's running timer of this row.
  Signal<const Record&> speedup_requested;
  // A speed-up of this row's timer took effect: the applied request and its SpeedupResult.
  Signal<const Record&, const Record&> speedup_applied;
  // A coin speed-up of this row's timer took the price from the balance.
  Signal<int64_t> coins_spent;

  // Reads the fish at the row's position again and rewrites the value and the button; the
  // title stays. Nothing happens when the place or the fish is not there.
  void refresh();
  // Listens to a handler's applied speed-ups (request, result) and re-emits those of this row.
  void watch_applied_speedups(Signal<const Record&, const Record&>& applied);

  const std::string& timer_kind() const { return setup_.timer_kind; }
  int64_t fish_index() const { return setup_.fish_index; }
  // The genitive label of the row's kind.
  const std::string& timer_label() const { return timer_label_; }
  bool is_speedup_shown() const;

private:
  GameState* state() const;
  // A normalized copy of the fish at the row's position; null when there is none.
  const Record* live_fish() const;
  Record current_fish() const;
  void on_speedup_pressed();
  void on_speedup_applied(const Record& request, const Record& result);
  bool is_own_request(const Record& request) const;

  Setup setup_;
  std::string timer_label_;
  Label* title_ = nullptr;
  Label* value_ = nullptr;
  Button* boost_ = nullptr;
};

}  // namespace aq
