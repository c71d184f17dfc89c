/*
 * Links the timer rows to the residents window. Rows forward their requests and spent coins into
 * one shared signal block, which install() connects to the window, while applied speed-ups reach
 * each row directly from the handler's signal. The set keeps only handles to the rows, for
 * relabelling.
 */
#include "aquarium/timers/resident_timer_row_set.hpp"

#include <memory>

#include "aquarium/residents/residents_popup.hpp"
#include "aquarium/timers/resident_timer_info.hpp"

namespace aq {

ResidentTimerRowSet& ResidentTimerRowSet::install(ResidentsPopup& popup, GameState* state,
                                                  Signal<const Record&, const Record&>* applied_speedups) {
  Setup setup{state, [&popup] { return static_cast<int64_t>(popup.current_slot_id()); }, applied_speedups};
  auto rows = std::make_unique<ResidentTimerRowSet>(std::move(setup));
  ResidentTimerRowSet& set = *rows;
  set.signals().speedup_requested.connect(popup, [&popup](const Record& request) { popup.speedup_requested.emit(request); });
  set.signals().coins_spent.connect(popup, [&popup](int64_t) { popup._refresh_coin_balance_label(); });
  // The window takes over the set here. The reference taken above stays valid, because moving the
  // unique_ptr does not move the object.
  popup.set_timer_rows(std::move(rows));
  return set;
}

void ResidentTimerRowSet::add_rows(Control& rows_box, int fish_index, const Record&, const std::string& subject_title) {
  const int64_t slot = setup_.slot_id ? setup_.slot_id() : -1;
  for (const std::string& kind : ResidentTimerRules::row_kinds()) {
    auto& row = rows_box.add<ResidentTimerRow>(ResidentTimerRow::Setup{setup_.state, slot, fish_index, kind, subject_title});
    row.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
    row.speedup_requested.connect(row, [out = signals_](const Record& request) { out->speedup_requested.emit(request); });
    row.coins_spent.connect(row, [out = signals_](int64_t price) { out->coins_spent.emit(price); });
    if (setup_.applied_speedups != nullptr) row.watch_applied_speedups(*setup_.applied_speedups);
    rows_.push_back(row.handle<ResidentTimerRow>());
  }
}

// Forgets the handles only; the row nodes themselves are not removed here.
void ResidentTimerRowSet::clear() { rows_.clear(); }

// The list passed in is not needed, as each row reads its fish from the game state. Handles of
// destroyed rows are skipped.
void ResidentTimerRowSet::relabel(const Record&) {
  for (const Handle<ResidentTimerRow>& row : rows_) {
    if (row.alive()) row.get()->refresh();
  }
}

}  // namespace aq
