// The progress steps that start-up, loading and saving run, in the order they run them.
//
// The catch-up's timing (when it runs, the cursor, the summary it keeps) is complete here; the
// work each step does on the places, goals, species, rare guest and guide is supplied by the
// progress operations built on top of this file. Until then each step keeps the saved records
// as they are, so a load followed by a save loses nothing.

#include "base/log.hpp"
#include "state/game_state.hpp"
#include "state/time_service.hpp"

namespace aq {

namespace {
const char* bool_text(bool value) { return value ? "true" : "false"; }

bool is_legacy_poster(const std::string& decor_id) {
  for (const char* legacy : GameState::LEGACY_SHOP_POSTER_DECOR_IDS) {
    if (decor_id == legacy) return true;
  }
  return false;
}

// Copies a saved sub-record, or an empty record when it is not one.
Record object_or_empty(const Record& value) { return value.is_object() ? value : Record::object(); }

constexpr const char* SUMMARY_COUNT_KEYS[] = {"hunger_changed_slots", "water_changed_slots", "stress_changed_fish",
                                              "aged_fish",            "grown_plants",        "new_plants",
                                              "newborn_count",        "processed_slots"};
}  // namespace

bool GameState::backfill_claimed_decor_rewards(bool save_after_set) {
  // Owning the decor rewards of claimed goals needs the goal catalog; nothing is owned yet.
  (void)save_after_set;
  return false;
}

int64_t GameState::_get_offline_progress_cursor_unix() const {
  return last_progress_unix > 0 ? last_progress_unix : last_saved_unix;
}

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
  if (!rec::get_bool(summary, "changed") || rec::get_int(summary, "elapsed_seconds") <= 60) return false;
  for (const char* key : SUMMARY_COUNT_KEYS) {
    if (std::string(key) != "processed_slots" && rec::get_int(summary, key) > 0) return true;
  }
  return false;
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
  const int64_t now = now_unix();
  const int64_t cursor = _get_offline_progress_cursor_unix();
  if (_initial_offline_progress_checked && cursor > 0 && now - cursor < OFFLINE_REAPPLY_MIN_SECONDS) {
    return _make_offline_time_summary(cursor, now);
  }
  // The places' decay, ageing, growth and breeding over the span come from the offline rules.
  const Record summary = _make_offline_time_summary(cursor, now);
  log::info("OfflineProgress", _format_offline_progress_debug_line(summary));
  if (_should_store_last_offline_summary(summary)) last_offline_summary = summary;
  _initial_offline_progress_checked = true;
  if (rec::get_int(summary, "elapsed_seconds") > 0 && !rec::get_bool(summary, "clock_went_back")) {
    last_progress_unix = now;
    evaluate_fish_species_unlocks(false);
    for (const char* species : TIMED_SPECIES_IDS) _update_species_unlock_timer(species, false);
    save_now(true);
  }
  return summary;
}

void GameState::_apply_offline_progress_after_load() { apply_offline_progress_from_last_save(); }

Record GameState::consume_last_offline_summary() {
  Record held = last_offline_summary;
  last_offline_summary = Record::object();
  return held;
}

Record GameState::get_last_offline_summary() const { return last_offline_summary; }

Record GameState::evaluate_fish_species_unlocks(bool save_after_eval) {
  // The species unlock rule opens nothing until it is wired in.
  (void)save_after_eval;
  return Record::array();
}

bool GameState::_start_species_unlock_timer(const std::string& species_id, bool save_after_start) {
  (void)species_id;
  (void)save_after_start;
  return false;
}

bool GameState::_update_species_unlock_timer(const std::string& species_id, bool save_after_update) {
  (void)species_id;
  (void)save_after_update;
  return false;
}

Record GameState::update_rare_fish_lifecycle(int64_t now, bool save_after_update) {
  (void)now;
  (void)save_after_update;
  return Record::array();
}

void GameState::update_progression_day_from_real_time(bool save_after_set) { (void)save_after_set; }

void GameState::_ensure_default_fish_species_unlocked() {
  const Record defaults = rules_.get_default_unlocked_species();
  for (auto it = defaults.begin(); it != defaults.end(); ++it) {
    if (!rec::get_bool(unlocked_fish_species, it.key())) unlocked_fish_species[it.key()] = true;
  }
}

Record GameState::_make_default_progression_state() const { return Record::object(); }
Record GameState::_normalize_progression_state(const Record& value) const { return object_or_empty(value); }
Record GameState::_make_default_first_day_guide() const { return Record::object(); }
Record GameState::_normalize_first_day_guide(const Record& value) const { return object_or_empty(value); }
Record GameState::_make_default_achievement_notice_state() const { return Record::object(); }
Record GameState::_normalize_achievement_notice_state(const Record& value) const { return object_or_empty(value); }
Record GameState::_normalize_rare_fish_state(const Record& value) const { return object_or_empty(value); }

// Placement id -> decor id; a legacy shop poster is replaced by the pineapple-house poster.
Record GameState::_normalize_room_decor_map(const Record& value) {
  Record out = Record::object();
  if (!value.is_object()) return out;
  for (auto it = value.begin(); it != value.end(); ++it) {
    std::string decor_id = it.value().is_string() ? it.value().get<std::string>() : "";
    if (it.key().empty() || decor_id.empty()) continue;
    if (is_legacy_poster(decor_id)) {
      decor_id = PINEAPPLE_HOUSE_POSTER_DECOR_ID;
      _loaded_save_migration_changed = true;
    }
    out[it.key()] = decor_id;
  }
  return out;
}

}  // namespace aq
