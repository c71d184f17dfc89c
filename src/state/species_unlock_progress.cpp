/*
 * Opens fish species in two ways: by the unlock service's rule over slots and achievements, and by
 * timers kept as keys in the progression record. evaluate_fish_species_unlocks runs both; a timer
 * goes from its start conditions through a stored opening time into the map of open species. That
 * map, unlocked_fish_species, decides whether a species is open, and the record's _unlocked flag
 * follows it. A newly opened species also enters the pending queue, from which marking its popup
 * seen or consuming the queue removes it. The start, update and status calls normalize the record
 * before they read it.
 */
#include "state/species_unlock_progress.hpp"

#include <algorithm>

#include "rules/aquarium/aquarium_catalog.hpp"
#include "rules/fish/aquarium_fish_runtime.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/fish/fish_species_unlock_service.hpp"
#include "state/game_state.hpp"
#include "state/progression_record.hpp"

namespace aq {

namespace {
struct TimerRule {
  const char* species_id;
  const char* prerequisite;
};

// The order matters: run_timer_pass walks the table from the top, so a species opened by one row
// already counts as the prerequisite of the next row in the same pass.
constexpr TimerRule TIMERS[] = {
    {"fish_03_mosquito_tail", "fish_02_spoon_tail"},
    {"fish_04_puddle_pancake", "fish_03_mosquito_tail"},
    {"fish_05_bubble_loach", "fish_04_puddle_pancake"},
};

const TimerRule* find_timer(const std::string& species_id) {
  for (const TimerRule& timer : TIMERS) {
    if (species_id == timer.species_id) return &timer;
  }
  return nullptr;
}

std::string k(const std::string& species_id, const char* suffix) { return ProgressionRecord::key(species_id, suffix); }

// Gives null both for a missing key and for a value that is no array, so callers need one check
// before they iterate.
const Record* list_of(const SlotRecord& slot, const char* key) {
  const Record* list = rec::find(slot, key);
  return list != nullptr && list->is_array() ? list : nullptr;
}
}  // namespace

bool SpeciesUnlockProgress::is_fish_species_unlocked(const std::string& species_id) const {
  return FishSpeciesUnlockService::is_species_unlocked(species_id, state_.unlocked_fish_species);
}

std::string SpeciesUnlockProgress::get_fish_species_locked_reason_key(const std::string& species_id) const {
  return FishSpeciesUnlockService::get_locked_reason_key(species_id);
}

void SpeciesUnlockProgress::normalize_record() {
  state_.progression_state = ProgressionRecord::normalize(state_.progression_state, state_.now_unix());
}

// Copies every slot under its id as text, the form in which evaluate_unlocks takes the slots.
Record SpeciesUnlockProgress::slot_map() const {
  Record out = Record::object();
  for (const auto& [id, slot] : state_.slot_data) out[std::to_string(id)] = slot;
  return out;
}

bool SpeciesUnlockProgress::has_any_fish_species_in_slots(const std::string& species_id) const {
  for (const auto& [id, slot] : state_.slot_data) {
    const Record* fish = list_of(slot, "fish");
    if (fish == nullptr) continue;
    for (const Record& entry : *fish) {
      if (rec::get_string(state_.rules().normalize_fish_dict(entry), "species_id") == species_id) return true;
    }
  }
  return false;
}

// Works on a normalized copy, so asking never changes a stored fish. The runtime fields are filled
// in before the state is read, and just for fish of the wanted species.
bool SpeciesUnlockProgress::has_adult_fish_species_in_slots(const std::string& species_id) const {
  const int64_t now = state_.now_unix();
  for (const auto& [id, slot] : state_.slot_data) {
    const Record* fish = list_of(slot, "fish");
    if (fish == nullptr) continue;
    for (const Record& entry : *fish) {
      Record copy = state_.rules().normalize_fish_dict(entry);
      if (rec::get_string(copy, "species_id") != species_id) continue;
      AquariumFishRuntime::ensure_fish_runtime_fields(copy, false, ctx_);
      if (FishEconomy::get_state(copy, now) == "adult") return true;
    }
  }
  return false;
}

bool SpeciesUnlockProgress::has_any_plant_in_slots() const {
  return std::any_of(state_.slot_data.begin(), state_.slot_data.end(), [](const auto& entry) {
    const Record* plants = list_of(entry.second, "plants");
    return plants != nullptr && !plants->empty();
  });
}

bool SpeciesUnlockProgress::can_start_unlock_timer(const std::string& species_id) const {
  const TimerRule* timer = find_timer(species_id);
  if (timer == nullptr || !is_fish_species_unlocked(timer->prerequisite)) return false;
  if (species_id == "fish_03_mosquito_tail") return has_any_fish_species_in_slots("fish_02_spoon_tail");
  if (species_id == "fish_04_puddle_pancake") {
    return has_adult_fish_species_in_slots("fish_03_mosquito_tail") && has_any_plant_in_slots();
  }
  // What remains here is fish_05_bubble_loach, since find_timer has turned away ids outside the
  // table. A row added to TIMERS without its own branch above would get these conditions. The
  // claimed purchase achievement counts even when the filter is in no place now.
  const bool filter = state_.has_equipment_anywhere("filter_small_02") ||
                      rec::get_bool(state_.claimed_achievements, "filter_small_02_purchased");
  const bool jar = std::any_of(state_.slot_data.begin(), state_.slot_data.end(),
                               [](const auto& entry) { return rec::get_string(entry.second, "aquarium_id") == "jar3l"; });
  return filter && jar;
}

Record* SpeciesUnlockProgress::closed_timer_record(const std::string& species_id) {
  if (find_timer(species_id) == nullptr) return nullptr;
  // Start and update read the flags with get and no default, so they depend on this step. It
  // assigns into the same member, which keeps references to progression_state valid.
  normalize_record();
  Record& record = state_.progression_state;
  if (is_fish_species_unlocked(species_id)) {
    record[k(species_id, "_unlocked")] = true;
    return nullptr;
  }
  return &record;
}

bool SpeciesUnlockProgress::start_unlock_timer(const std::string& species_id, bool save_after_start) {
  Record* closed = closed_timer_record(species_id);
  if (closed == nullptr) return false;
  Record& record = *closed;
  // The conditions are tried even for a running timer, so this call returns false once they no
  // longer hold. The timer itself goes on, because update_unlock_timer does not ask for them.
  if (!can_start_unlock_timer(species_id)) return false;
  if (record[k(species_id, "_unlock_started")].get<bool>()) return update_unlock_timer(species_id, save_after_start);
  const int64_t now = state_.now_unix();
  record[k(species_id, "_unlock_started")] = true;
  record[k(species_id, "_unlock_started_unix")] = now;
  // The opening time is stored as a moment, not as a countdown, so time passes while the game is
  // closed. With a duration of 3600, a start at 1000 opens from 4600 on.
  record[k(species_id, "_unlock_at_unix")] = now + ProgressionRecord::unlock_seconds(species_id);
  record[k(species_id, "_unlocked")] = false;
  if (save_after_start) state_.save_now();
  return true;
}

bool SpeciesUnlockProgress::update_unlock_timer(const std::string& species_id, bool save_after_update) {
  Record* closed = closed_timer_record(species_id);
  if (closed == nullptr) return false;
  Record& record = *closed;
  if (!record[k(species_id, "_unlock_started")].get<bool>()) return false;
  const int64_t unlock_at = record[k(species_id, "_unlock_at_unix")].get<int64_t>();
  // Zero means that no opening time is set. The moment itself counts as due: a time of 1000 waits
  // at 999 and opens at 1000.
  if (unlock_at == 0 || state_.now_unix() < unlock_at) return false;
  state_.unlocked_fish_species[species_id] = true;
  record[k(species_id, "_unlocked")] = true;
  queue(species_id);
  if (save_after_update) state_.save_now();
  return true;
}

Record SpeciesUnlockProgress::get_unlock_status(const std::string& species_id) {
  normalize_record();
  const Record& record = state_.progression_state;
  const int64_t now = state_.now_unix();
  const bool started = rec::get_bool(record, k(species_id, "_unlock_started"));
  const int64_t unlock_at = rec::get_int(record, k(species_id, "_unlock_at_unix"));
  const bool unlocked = is_fish_species_unlocked(species_id);
  Record status = Record::object();
  status["started"] = started;
  status["started_unix"] = rec::get_int(record, k(species_id, "_unlock_started_unix"));
  status["unlock_at_unix"] = unlock_at;
  status["unlocked"] = unlocked;
  // True between the passing of the opening time and the update that opens the species; this
  // method opens nothing itself.
  status["ready"] = started && !unlocked && unlock_at > 0 && unlock_at <= now;
  // With an opening time of 1060 this gives 60 at 1000 and 0 at 1100, where the difference would
  // be -40.
  status["seconds_left"] = started ? std::max<int64_t>(unlock_at - now, 0) : 0;
  if (species_id != "fish_03_mosquito_tail") status["requirements_met"] = can_start_unlock_timer(species_id);
  return status;
}

// A species is queued once at most, which matters because the rule and a repeated timer pass can
// both report it.
void SpeciesUnlockProgress::queue(const std::string& species_id) {
  auto& pending = state_.pending_fish_species_unlocks;
  if (std::find(pending.begin(), pending.end(), species_id) == pending.end()) pending.push_back(species_id);
}

bool SpeciesUnlockProgress::run_timer_pass() {
  bool any = false;
  for (const TimerRule& timer : TIMERS) {
    // The call stands left of the || so that it runs even when an earlier timer has already set
    // the result. The update after it finishes running timers whose start conditions have since
    // lapsed.
    any = start_unlock_timer(timer.species_id, false) || any;
    any = update_unlock_timer(timer.species_id, false) || any;
  }
  return any;
}

std::vector<std::string> SpeciesUnlockProgress::evaluate_fish_species_unlocks(bool save_after_eval) {
  const SpeciesUnlockResult result =
      FishSpeciesUnlockService::evaluate_unlocks(slot_map(), state_.claimed_achievements, state_.unlocked_fish_species,
                                                 state_.last_fish_species_unlock_day_index, state_.now_unix());
  std::vector<std::string> opened;
  for (const std::string& id : result.new_unlocks) {
    if (!id.empty() && std::find(opened.begin(), opened.end(), id) == opened.end()) opened.push_back(id);
  }
  const bool timers = run_timer_pass();
  // Species opened by a timer are not in the returned list; callers find them in the pending
  // queue.
  if (!result.changed) {
    if (save_after_eval && timers) state_.save_now();
    return {};
  }
  // This map was worked out before the first timer pass and replaces the whole current one, so a
  // species that pass opened can drop out. Its record still holds the start and the passed opening
  // time, and the second pass therefore opens it again. That pass also lets timers start whose
  // prerequisite the rule has just opened.
  state_.unlocked_fish_species = result.unlocked_species;
  state_.last_fish_species_unlock_day_index = result.last_unlock_day_index;
  run_timer_pass();
  for (const std::string& id : opened) queue(id);
  if (save_after_eval) state_.save_now();
  return opened;
}

std::vector<std::string> SpeciesUnlockProgress::peek_pending_fish_species_unlocks() const {
  return state_.pending_fish_species_unlocks;
}

void SpeciesUnlockProgress::mark_fish_species_unlock_popup_seen(const std::string& species_id, bool save_after_mark) {
  auto& pending = state_.pending_fish_species_unlocks;
  const auto found = std::find(pending.begin(), pending.end(), species_id);
  if (species_id.empty() || found == pending.end()) return;
  pending.erase(found);
  if (save_after_mark) state_.save_now();
}

std::vector<std::string> SpeciesUnlockProgress::consume_pending_fish_species_unlocks() {
  std::vector<std::string> out;
  // The swap empties the state's queue before the save, and an empty queue causes no save.
  out.swap(state_.pending_fish_species_unlocks);
  if (!out.empty()) state_.save_now();
  return out;
}

void SpeciesUnlockProgress::update_progression_day_from_real_time(bool save_after_set) {
  // Taken before normalizing, so that a repair made by the normalization alone also leads to a
  // save.
  const Record before = state_.progression_state;
  normalize_record();
  Record& record = state_.progression_state;
  const int64_t now = state_.now_unix();
  const std::string today = ProgressionRecord::day_key(now);
  const int64_t today_number = ProgressionRecord::day_number(today, now);
  const int64_t first_number = ProgressionRecord::day_number(rec::get_string(record, "first_play_day_key"), now);
  // The first day of play is day 1: with first number 100, today's 102 gives 3. A clock set back
  // to 99 would give 0 and is held at 1.
  const int64_t day_index = std::max<int64_t>(1, today_number - first_number + 1);
  record["last_seen_day_key"] = today;
  // The stored index only rises here, so setting the clock back does not close days already
  // reached.
  if (day_index > rec::get_int(record, "unlocked_day_index", 1)) record["unlocked_day_index"] = day_index;
  if (save_after_set && record != before) state_.save_now();
}

int64_t SpeciesUnlockProgress::get_progression_day_index() {
  update_progression_day_from_real_time(false);
  return rec::get_int(state_.progression_state, "unlocked_day_index", 1);
}

bool SpeciesUnlockProgress::is_progression_day_unlocked(int64_t day_index) {
  // Day 0 and negative days are treated as day 1, which is always open because the index is at
  // least 1.
  return std::max<int64_t>(1, day_index) <= get_progression_day_index();
}

}  // namespace aq
