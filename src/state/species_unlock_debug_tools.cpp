/*
 * Works on a species' unlock timer by writing its keys in the state's progression record. To
 * finish a timer, it leaves the opening itself to SpeciesUnlockProgress, so the map of open
 * species and the notice queue change as in normal play. The calls into that class are made with
 * saving off, and a tool saves at most once, as its last step.
 */
#include "state/species_unlock_debug_tools.hpp"

#include <algorithm>

#include "state/game_state.hpp"
#include "state/progression_record.hpp"
#include "state/species_unlock_progress.hpp"

namespace aq {

namespace {
// The last timer opens by its tools without its start conditions being tried.
bool skips_normal_start(const std::string& species_id) { return species_id == "fish_05_bubble_loach"; }

std::string k(const std::string& species_id, const char* suffix) { return ProgressionRecord::key(species_id, suffix); }
}  // namespace

void SpeciesUnlockDebugTools::finish_timer(const std::string& species_id, bool save_after) {
  if (!state_.developer_gate.debug_build || ProgressionRecord::unlock_seconds(species_id) == 0) return;
  SpeciesUnlockProgress species(state_, ctx_);
  const int64_t now = state_.now_unix();
  Record& record = state_.progression_state;
  if (!skips_normal_start(species_id) && !rec::get_bool(record, k(species_id, "_unlock_started"))) {
    species.start_unlock_timer(species_id, false);
  }
  // Reached when the normal start refused or was not tried. Without the start flag,
  // update_unlock_timer would return before it looks at the time.
  if (!rec::get_bool(record, k(species_id, "_unlock_started"))) {
    record[k(species_id, "_unlock_started")] = true;
    record[k(species_id, "_unlock_started_unix")] = now;
  }
  // An opening time equal to now is already due, because update_unlock_timer waits only while now
  // is smaller.
  record[k(species_id, "_unlock_at_unix")] = now;
  if (skips_normal_start(species_id)) record[k(species_id, "_unlocked")] = false;
  species.update_unlock_timer(species_id, false);
  if (save_after) state_.save_now();
}

void SpeciesUnlockDebugTools::set_timer_short(const std::string& species_id, bool save_after) {
  if (!state_.developer_gate.debug_build || ProgressionRecord::unlock_seconds(species_id) == 0) return;
  SpeciesUnlockProgress species(state_, ctx_);
  if (species.is_fish_species_unlocked(species_id)) return;
  Record& record = state_.progression_state;
  if (skips_normal_start(species_id)) {
    record[k(species_id, "_unlock_started")] = true;
  } else if (!rec::get_bool(record, k(species_id, "_unlock_started"))) {
    species.start_unlock_timer(species_id, false);
  }
  // The normal start refuses when its conditions do not hold, and the record then keeps its old
  // times.
  if (!rec::get_bool(record, k(species_id, "_unlock_started"))) return;
  const int64_t now = state_.now_unix();
  record[k(species_id, "_unlock_started_unix")] = now;
  // Called at 1000, this opens the species from 1060 on, however much time was left before.
  record[k(species_id, "_unlock_at_unix")] = now + SHORT_TIMER_SECONDS;
  record[k(species_id, "_unlocked")] = false;
  if (save_after) state_.save_now();
}

void SpeciesUnlockDebugTools::reset_unlock(const std::string& species_id, bool save_after) {
  if (!state_.developer_gate.debug_build || ProgressionRecord::unlock_seconds(species_id) == 0) return;
  // The map entry has to go as well as the flag: closed_timer_record sets _unlocked again for a
  // species the map still holds as open.
  state_.unlocked_fish_species.erase(species_id);
  std::erase(state_.pending_fish_species_unlocks, species_id);
  Record& record = state_.progression_state;
  record[k(species_id, "_unlock_started")] = false;
  record[k(species_id, "_unlock_started_unix")] = 0;
  record[k(species_id, "_unlock_at_unix")] = 0;
  record[k(species_id, "_unlocked")] = false;
  if (save_after) state_.save_now();
}

}  // namespace aq
