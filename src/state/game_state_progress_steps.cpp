// The progress steps that start-up, loading and saving run, in the order they run them: the
// decor backfill, the offline catch-up and its summary, species unlocks and their timers, the
// rare guest's leaving, the calendar days, and the normalizers of the progress sub-records.

#include <algorithm>

#include "base/log.hpp"
#include "state/decor_catalog.hpp"
#include "state/decor_placement.hpp"
#include "state/first_day_guide.hpp"
#include "state/game_state.hpp"
#include "state/offline_progress_service.hpp"
#include "state/progression_record.hpp"
#include "state/rare_guest_state.hpp"
#include "state/save_readers.hpp"
#include "state/species_unlock_progress.hpp"
#include "state/time_service.hpp"

namespace aq {

namespace {
const char* bool_text(bool value) { return value ? "true" : "false"; }

// An id counts as legacy only on an exact match with one of the listed ids; the room map
// normalizer below relies on this to rename old posters.
bool is_legacy_poster(const std::string& decor_id) {
  for (const char* legacy : GameState::LEGACY_SHOP_POSTER_DECOR_IDS) {
    if (decor_id == legacy) return true;
  }
  return false;
}

// Counters that each fresh summary starts at 0. All but "processed_slots" also decide whether a
// summary is worth holding, so a key added here joins that test as well.
constexpr const char* SUMMARY_COUNT_KEYS[] = {"hunger_changed_slots", "water_changed_slots", "stress_changed_fish",
                                              "aged_fish",            "grown_plants",        "new_plants",
                                              "newborn_count",        "processed_slots"};
}  // namespace

bool GameState::backfill_claimed_decor_rewards(bool save_after_set) {
  return DecorPlacement(*this).backfill_claimed_decor_rewards(save_after_set);
}

// A progress time of 0 or below counts as not set, and the time of the last save stands in: with
// last_progress_unix 0 and last_saved_unix 5000 the catch-up starts at 5000.
int64_t GameState::_get_offline_progress_cursor_unix() const {
  return last_progress_unix > 0 ? last_progress_unix : last_saved_unix;
}

// Both "from_unix" and "last_saved_unix" carry the cursor, which may be the progress time and not
// the moment of the save. The summary starts unchanged with zero counts, so one that nobody fills
// in fails the test for holding it.
Record GameState::_make_offline_time_summary(int64_t cursor_unix, int64_t now) const {
  const ElapsedInfo span = TimeService::get_elapsed_seconds(cursor_unix, now, OFFLINE_MAX_SECONDS);
  Record summary = Record::object();
  summary["changed"] = false;
  summary["from_unix"] = cursor_unix;
  summary["last_saved_unix"] = cursor_unix;
  summary["now_unix"] = now;
  summary["elapsed_seconds"] = span.elapsed_seconds;
  summary["elapsed_text"] = TimeService::format_elapsed_text(span.elapsed_seconds);
  summary["was_clamped"] = span.was_clamped;
  summary["clock_went_back"] = span.clock_went_back;
  summary["from_debug_text"] = TimeService::get_unix_debug_text(cursor_unix);
  summary["last_saved_debug_text"] = TimeService::get_unix_debug_text(cursor_unix);
  summary["now_debug_text"] = TimeService::get_unix_debug_text(now);
  for (const char* key : SUMMARY_COUNT_KEYS) summary[key] = 0;
  summary["slot_debug"] = Record::array();
  summary["message"] = "";
  return summary;
}

bool GameState::_should_store_last_offline_summary(const Record& summary) const {
  // An absence of 60 seconds or less is not held even when something changed; 61 seconds is the
  // shortest that can pass.
  if (!rec::get_bool(summary, "changed") || rec::get_int(summary, "elapsed_seconds") <= 60) return false;
  for (const char* key : SUMMARY_COUNT_KEYS) {
    // Having gone through a place is no news by itself, so one processed place with all other
    // counters at 0 does not qualify.
    if (std::string(key) != "processed_slots" && rec::get_int(summary, key) > 0) return true;
  }
  return false;
}

// A summary that fails the test leaves the one held before in place, so a short absence does not
// wipe a report that is still waiting to be consumed.
void GameState::hold_offline_summary_if_noticeable(const Record& summary) {
  if (_should_store_last_offline_summary(summary)) last_offline_summary = summary;
}

std::string GameState::_format_offline_progress_debug_line(const Record& summary) const {
  return "last=" + rec::get_string(summary, "last_saved_debug_text", "n/a") + " (" +
         std::to_string(rec::get_int(summary, "last_saved_unix")) + ") now=" + rec::get_string(summary, "now_debug_text") +
         " (" + std::to_string(rec::get_int(summary, "now_unix")) + ") elapsed=" +
         rec::get_string(summary, "elapsed_text") + " (" + std::to_string(rec::get_int(summary, "elapsed_seconds")) +
         " sec) clamped=" + bool_text(rec::get_bool(summary, "was_clamped")) +
         " clock_back=" + bool_text(rec::get_bool(summary, "clock_went_back"));
}

Record GameState::apply_offline_progress_from_last_save() {
  return OfflineProgressService::catch_up_from_last_save(*this, rule_context());
}

void GameState::_apply_offline_progress_after_load() { apply_offline_progress_from_last_save(); }

// Hands the held summary over once: the field is reset to an empty object, so a second call
// returns an empty object until a new summary is held. The getter below leaves it in place.
Record GameState::consume_last_offline_summary() {
  Record held = last_offline_summary;
  last_offline_summary = Record::object();
  return held;
}

Record GameState::get_last_offline_summary() const { return last_offline_summary; }

// The save flag is passed on, so a caller in the middle of loading can give false and leave the
// saving to a later step.
Record GameState::evaluate_fish_species_unlocks(bool save_after_eval) {
  return SaveReaders::to_list(SpeciesUnlockProgress(*this, rule_context()).evaluate_fish_species_unlocks(save_after_eval));
}

bool GameState::_start_species_unlock_timer(const std::string& species_id, bool save_after_start) {
  return SpeciesUnlockProgress(*this, rule_context()).start_unlock_timer(species_id, save_after_start);
}

bool GameState::_update_species_unlock_timer(const std::string& species_id, bool save_after_update) {
  return SpeciesUnlockProgress(*this, rule_context()).update_unlock_timer(species_id, save_after_update);
}

Record GameState::update_rare_fish_lifecycle(int64_t now, bool save_after_update) {
  return SaveReaders::to_list(RareGuestState(*this, rule_context()).update_rare_fish_lifecycle(now, save_after_update));
}

void GameState::update_progression_day_from_real_time(bool save_after_set) {
  SpeciesUnlockProgress(*this, rule_context()).update_progression_day_from_real_time(save_after_set);
}

// Adds to the map and takes nothing away: a default species that is missing or stored as false
// becomes true, while other entries keep their value.
void GameState::_ensure_default_fish_species_unlocked() {
  const Record defaults = rules_.get_default_unlocked_species();
  for (auto it = defaults.begin(); it != defaults.end(); ++it) {
    if (!rec::get_bool(unlocked_fish_species, it.key())) unlocked_fish_species[it.key()] = true;
  }
}

Record GameState::_make_default_progression_state() const { return ProgressionRecord::make_default(now_unix()); }
Record GameState::_normalize_progression_state(const Record& value) const {
  return ProgressionRecord::normalize(value, now_unix());
}
Record GameState::_make_default_first_day_guide() const { return FirstDayGuide::make_default_guide(); }
// Reads claimed_achievements as it stands now, so loading has to fill that map before it
// normalizes the guide.
Record GameState::_normalize_first_day_guide(const Record& value) const {
  return FirstDayGuide::normalize_guide(value, claimed_achievements);
}
Record GameState::_make_default_achievement_notice_state() const { return FirstDayGuide::make_default_notice_state(); }
Record GameState::_normalize_achievement_notice_state(const Record& value) const {
  return FirstDayGuide::normalize_notice_state(value);
}
Record GameState::_normalize_rare_fish_state(const Record& value) const { return RareGuestState::normalize_state(value); }

// Placement id -> decor id, rebuilt from the saved map: an older form maps a decor id to true and
// means its default placement; a former shop poster reads as the pineapple-house poster; an
// item stays only at a placement of its own group, and the later entry wins.
Record GameState::_normalize_room_decor_map(const Record& value) {
  Record out = Record::object();
  // Anything but an object yields an empty map, which means a room without hung decor.
  if (!value.is_object()) return out;
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (it.key().empty()) continue;
    // Only a stored true marks the older form. A false is neither that form nor a string, so the
    // next check drops it.
    const bool older_form = it.value().is_boolean() && it.value().get<bool>();
    if (!older_form && !it.value().is_string()) continue;
    std::string decor_id = older_form ? it.key() : it.value().get<std::string>();
    if (is_legacy_poster(decor_id)) {
      decor_id = PINEAPPLE_HOUSE_POSTER_DECOR_ID;
      // Marks the load as migrated, since the rebuilt map now differs from the saved one.
      _loaded_save_migration_changed = true;
    }
    // Has to come before the lookup by id below, which needs a known item.
    if (!DecorCatalog::has(decor_id)) continue;
    const Record& item = DecorCatalog::items().at(decor_id);
    // In the older form the key named the decor, so it cannot serve as the placement; in the newer
    // form the key is the placement.
    const std::string placement = older_form ? rec::get_string(item, "default_placement_id") : it.key();
    const auto& allowed = DecorPlacement::room_placements(rec::get_string(item, "placement_group"));
    if (std::find(allowed.begin(), allowed.end(), placement) == allowed.end()) continue;
    // One decor item hangs at one placement at most: if placements "a" and "b" both name the same
    // item and "b" comes later, "a" is removed. The iterator continues from what erase returns,
    // because the erased one is no longer valid.
    for (auto held = out.begin(); held != out.end();) {
      held = held.value() == decor_id ? out.erase(held) : std::next(held);
    }
    out[placement] = decor_id;
  }
  return out;
}

}  // namespace aq
