#pragma once
// The residents window's timer rows: the three ResidentTimerRows of every fish card, built,
// forgotten and relabelled as the window asks, their speed-up requests passed on as the
// window's own, and the window's coin chip refreshed after a coin speed-up of one of them.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "aquarium/residents/resident_timer_rows.hpp"
#include "aquarium/timers/resident_timer_row.hpp"
#include "engine/core/node_handle.hpp"
#include "engine/core/signal.hpp"

namespace aq {

class GameState;
class ResidentsPopup;

class ResidentTimerRowSet final : public ResidentTimerRows {
public:
  struct Setup {
    GameState* state = nullptr;  // null looks up "Game_State"
    // The place whose fish the rows follow, read when a card is built.
    std::function<int64_t()> slot_id;
    // The speed-up handler's applied speed-ups (SpeedupOfferFlow::speedup_applied); none
    // leaves the rows without their applied and coin signals.
    Signal<const Record&, const Record&>* applied_speedups = nullptr;
  };

  explicit ResidentTimerRowSet(Setup setup) : setup_(std::move(setup)) {}

  // Gives the window its rows: their requests become the window's speedup_requested and a
  // coin speed-up of one of them refreshes the window's coin chip.
  static ResidentTimerRowSet& install(ResidentsPopup& popup, GameState* state,
                                      Signal<const Record&, const Record&>* applied_speedups);

  void add_rows(Control& rows_box, int fish_index, const Record& fish, const std::string& subject_title) override;
  void clear() override;
  void relabel(const Record& fish_list) override;

  struct Signals {
    // A row's request for the fish's running timer.
    Signal<const Record&> speedup_requested;
    // A coin speed-up of one of the rows took the price from the balance.
    Signal<int64_t> coins_spent;
  };
  // Shared with the rows' callbacks, so a row that outlives the set reaches nobody.
  Signals& signals() { return *signals_; }

  size_t row_count() const { return rows_.size(); }

private:
  Setup setup_;
  std::shared_ptr<Signals> signals_ = std::make_shared<Signals>();
  std::vector<Handle<ResidentTimerRow>> rows_;
};

}  // namespace aq
