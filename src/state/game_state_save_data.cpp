// The save record: built from the game state before each save, applied back with a default
// for every key and the migrations of older saves.

#include <algorithm>

#include "base/log.hpp"
#include "base/saturating.hpp"
#include "state/aquarium_settings_service.hpp"
#include "state/game_state.hpp"
#include "state/save_readers.hpp"
#include "state/stored_residents.hpp"

namespace aq {

namespace {
// Only the room's places 0 to 3 are written, whatever a screen put into the map directly.
template <typename Value>
Record place_map_record(const std::map<int, Value>& map) {
  // Record keys are text, so place 2 is written under "2"; _read_slot_data_dict turns such keys
  // back into numbers on loading.
  Record out = Record::object();
  for (const auto& [id, value] : map) {
    if (GameState::is_place_id(id)) out[std::to_string(id)] = value;
  }
  return out;
}

bool is_legacy_poster(const std::string& decor_id) {
  for (const char* legacy : GameState::LEGACY_SHOP_POSTER_DECOR_IDS) {
    if (decor_id == legacy) return true;
  }
  return false;
}
}  // namespace

// Building the record also changes the state: the day and the species timers are brought up to
// date first, so the record holds their current values. These steps run with saving off, because
// this method is itself part of a save.
Record GameState::_make_save_data(bool force_progress_cursor_update) {
  update_progression_day_from_real_time(false);
  for (const char* species : TIMED_SPECIES_IDS) _update_species_unlock_timer(species, false);
  last_saved_unix = now_unix();
  // Until the first offline check is done, the cursor stays where it was unless forced. With a
  // cursor of 1000 and a save at 5000 before that check, "saved_unix" becomes 5000 but
  // "last_progress_unix" stays 1000, so the catch-up still covers the whole absence.
  if (force_progress_cursor_update || _initial_offline_progress_checked) last_progress_unix = last_saved_unix;
  // Keeps the written count between 1 and SLOT_COUNT, the same range that loading enforces.
  unlocked_room_slot_count = std::clamp<int64_t>(unlocked_room_slot_count, 1, SLOT_COUNT);

  Record out = Record::object();
  out["schema_version"] = SAVE_SCHEMA_VERSION;
  out["saved_unix"] = last_saved_unix;
  out["last_progress_unix"] = last_progress_unix;
  out["fish_coins"] = fish_coins;
  out["feed_stock"] = feed_stock;
  out["unlocked_room_slot_count"] = unlocked_room_slot_count;
  out["slot_states"] = place_map_record(slot_states);
  out["slot_aquarium_types"] = place_map_record(slot_aquarium_types);
  out["current_slot_id"] = current_slot_id;
  out["current_aquarium_type"] = current_aquarium_type;
  out["slot_data"] = place_map_record(slot_data);
  out["claimed_achievements"] = claimed_achievements;
  out["unlocked_decor"] = unlocked_decor;
  out["applied_room_decor"] = applied_room_decor;
  out["discovered_rare_fish"] = discovered_rare_fish;
  out["rare_fish_state"] = rare_fish_state;
  out["unlocked_fish_species"] = unlocked_fish_species;
  out["pending_fish_species_unlocks"] = SaveReaders::to_list(pending_fish_species_unlocks);
  out["last_fish_species_unlock_day_index"] = last_fish_species_unlock_day_index;
  out["timer_speedup_counts"] = timer_speedup_counts;
  out["first_residents_tutorial_done"] = first_residents_tutorial_done;
  out["first_events_tutorial_done"] = first_events_tutorial_done;
  out["first_cycle_complete_seen"] = first_cycle_complete_seen;
  out["first_day_guide"] = first_day_guide;
  out["achievement_notice_state"] = achievement_notice_state;
  out["progression_state"] = progression_state;
  out["app_settings"] = app_settings;
  return out;
}

// The order matters: later steps read what earlier ones filled in, such as the achievements for
// the guide and the progression state for the species. All steps that could save are told not to,
// so a half-loaded state is not written.
void GameState::_apply_save_data(const Record& data) {
  // Cleared before anything is read, because the steps below set it when they change old data;
  // clearing it later would lose their marks.
  _loaded_save_migration_changed = false;
  // A missing or non-positive version only causes a warning. Loading goes on, with defaults for
  // the keys that are absent.
  if (SaveReaders::read_int(data, "schema_version", 0) <= 0) {
    log::warn_line("Сейв без schema_version. Загружаю через дефолты v1.");
  }
  read_progress_fields(data);
  read_feed_stock(data);
  slot_states = SaveReaders::read_int_key_bool_dict(rec::get_object(data, "slot_states"));
  slot_aquarium_types = SaveReaders::read_int_key_string_dict(rec::get_object(data, "slot_aquarium_types"));
  slot_data = _read_slot_data_dict(rec::get_object(data, "slot_data"));
  // Read before the first-day guide, whose normalizer looks at the claimed achievements.
  claimed_achievements = SaveReaders::read_string_key_bool_dict(rec::get_object(data, "claimed_achievements"));
  read_decor_fields(data);
  read_species_fields(data);
  first_day_guide = _normalize_first_day_guide(rec::get_object(data, "first_day_guide"));
  achievement_notice_state = _normalize_achievement_notice_state(rec::get_object(data, "achievement_notice_state"));
  progression_state = _normalize_progression_state(rec::get_object(data, "progression_state"));
  for (const char* species : TIMED_SPECIES_IDS) {
    // The two records of an unlock are brought in line in one direction only: a true in the
    // progression state opens the species, while a false does not close one that the species map
    // already has.
    if (rec::get_bool(progression_state, std::string(species) + "_unlocked")) unlocked_fish_species[species] = true;
  }
  update_progression_day_from_real_time(false);
  app_settings = AquariumSettingsService::normalize_settings(rec::get_object(data, "app_settings"));
  apply_settings_to_services();
  // Settles the records of all places before the stored residents are normalized and the species
  // unlocks evaluated.
  refresh_places_after_load();
  if (StoredResidents::normalize_all(*this, rule_context())) _loaded_save_migration_changed = true;
  evaluate_fish_species_unlocks(false);
  advance_species_timers();
  update_rare_fish_lifecycle(now_unix(), false);
}

void GameState::read_progress_fields(const Record& data) {
  last_saved_unix = SaveReaders::read_int(data, "saved_unix", now_unix());
  // Falls back to the save time read just above, so the two lines must keep this order: a save
  // with "saved_unix" 5000 and no progress time resumes at 5000.
  last_progress_unix = SaveReaders::read_int(data, "last_progress_unix", last_saved_unix);
  fish_coins = SaveReaders::read_int(data, "fish_coins", STARTING_FISH_COINS);
  unlocked_room_slot_count =
      std::clamp<int64_t>(SaveReaders::read_int(data, "unlocked_room_slot_count", 1), 1, SLOT_COUNT);
  // The value -1 means no current place; refresh_places_after_load also turns ids outside the room
  // into it.
  current_slot_id = SaveReaders::read_int(data, "current_slot_id", -1);
  current_aquarium_type = rec::get_string(data, "current_aquarium_type");
}

// A stored stock wins; older saves kept a stock per place, which is summed into the one stock.
void GameState::read_feed_stock(const Record& data) {
  if (const Record* stored = rec::find(data, "feed_stock")) {
    if (const auto value = SaveReaders::to_int(*stored)) {
      // A negative stored stock becomes 0. A value that cannot be read as an integer does not
      // return here and goes on to the per-place sum below.
      feed_stock = std::max<int64_t>(*value, 0);
      return;
    }
  }
  const Record* slots = rec::find(data, "slot_data");
  // Damaged "slot_data" that is not an object gives the starting stock, whereas a save without the
  // key at all ends with 0.
  if (slots != nullptr && !slots->is_object()) {
    feed_stock = STARTING_FEED_STOCK;
    return;
  }
  feed_stock = slots != nullptr ? _migrate_feed_stock_from_slots(*slots) : 0;
}

int64_t GameState::_migrate_feed_stock_from_slots(const Record& slots) const {
  int64_t total = 0;
  if (!slots.is_object()) return total;
  for (const Record& slot : slots) {
    // Negative stocks count as 0 and the sum saturates where it would overflow: places holding 5,
    // -3 and 7 give 12.
    if (slot.is_object()) total = sat_add(total, std::max<int64_t>(SaveReaders::read_int(slot, "feed_stock", 0), 0));
  }
  return total;
}

// The owned decor is loaded first, since both migrations write into it. The hung posters are
// looked up in the saved map itself, because the normalized map no longer holds their old ids.
void GameState::read_decor_fields(const Record& data) {
  unlocked_decor = SaveReaders::read_string_key_bool_dict(rec::get_object(data, "unlocked_decor"));
  migrate_owned_legacy_posters();
  const Record saved_room_decor = rec::get_object(data, "applied_room_decor");
  migrate_hung_legacy_posters(saved_room_decor);
  applied_room_decor = _normalize_room_decor_map(saved_room_decor);
  discovered_rare_fish = SaveReaders::read_string_key_bool_dict(rec::get_object(data, "discovered_rare_fish"));
  rare_fish_state = _normalize_rare_fish_state(rec::get_object(data, "rare_fish_state"));
}

// Old poster ids leave the map whether they were owned or not, but only an owned one grants the
// pineapple-house poster. Several owned ones merge into that single poster.
void GameState::migrate_owned_legacy_posters() {
  bool owned_legacy = false;
  for (const char* legacy : LEGACY_SHOP_POSTER_DECOR_IDS) {
    if (!unlocked_decor.contains(legacy)) continue;
    owned_legacy = owned_legacy || unlocked_decor[legacy].get<bool>();
    unlocked_decor.erase(legacy);
    _loaded_save_migration_changed = true;
  }
  if (owned_legacy && !rec::get_bool(unlocked_decor, PINEAPPLE_HOUSE_POSTER_DECOR_ID)) {
    unlocked_decor[PINEAPPLE_HOUSE_POSTER_DECOR_ID] = true;
  }
}

// A poster that hung in the room counts as owned, even if its entry in the owned map was missing
// or false.
void GameState::migrate_hung_legacy_posters(const Record& saved_room_decor) {
  bool hung_legacy = false;
  for (auto it = saved_room_decor.begin(); it != saved_room_decor.end(); ++it) {
    // Covers both saved forms: the older one has the poster id as key with a true value, the newer
    // one has it as the string value under a placement.
    const bool key_true = is_legacy_poster(it.key()) && rec::as_bool(it.value()).value_or(false);
    hung_legacy = hung_legacy || key_true || (it.value().is_string() && is_legacy_poster(it.value().get<std::string>()));
  }
  if (!hung_legacy) return;
  unlocked_decor[PINEAPPLE_HOUSE_POSTER_DECOR_ID] = true;
  _loaded_save_migration_changed = true;
}

void GameState::read_species_fields(const Record& data) {
  unlocked_fish_species = SaveReaders::read_string_key_bool_dict(rec::get_object(data, "unlocked_fish_species"));
  // Must follow the line above, which replaces the whole map and would discard defaults added
  // earlier.
  _ensure_default_fish_species_unlocked();
  pending_fish_species_unlocks = SaveReaders::read_string_array(rec::get_array(data, "pending_fish_species_unlocks"));
  last_fish_species_unlock_day_index = SaveReaders::read_int(data, "last_fish_species_unlock_day_index", -1);
  timer_speedup_counts = SaveReaders::read_string_key_int_dict(rec::get_object(data, "timer_speedup_counts"));
  first_residents_tutorial_done = rec::get_bool(data, "first_residents_tutorial_done");
  first_events_tutorial_done = rec::get_bool(data, "first_events_tutorial_done");
  first_cycle_complete_seen = rec::get_bool(data, "first_cycle_complete_seen");
}

// Every place gets a normalized record, the mirrors follow the records, and the room opens far
// enough to hold every aquarium; the current place must be one of them.
void GameState::refresh_places_after_load() {
  for (int id = 0; id < SLOT_COUNT; ++id) {
    auto found = slot_data.find(id);
    // A place absent from the save gets an empty record, so afterwards each id from 0 to
    // SLOT_COUNT - 1 has one.
    slot_data[id] = found == slot_data.end() ? _make_empty_slot_data() : _normalize_slot_data(found->second);
    const std::string aquarium_id = rec::get_string(slot_data[id], "aquarium_id");
    slot_states[id] = !aquarium_id.empty();
    slot_aquarium_types[id] = aquarium_id;
    _unlock_room_slot_for_existing_aquarium(id, aquarium_id);
  }
  if (!is_place_id(current_slot_id)) current_slot_id = -1;
  // The place's own record overrides the type read from the save, so the two cannot disagree while
  // a place is chosen.
  if (current_slot_id >= 0) current_aquarium_type = rec::get_string(slot_data[static_cast<int>(current_slot_id)], "aquarium_id");
}

void GameState::advance_species_timers() {
  for (const char* species : TIMED_SPECIES_IDS) {
    // Starting comes before updating, so a timer that starts during this load is also updated in
    // the same pass.
    _start_species_unlock_timer(species, false);
    _update_species_unlock_timer(species, false);
  }
}

}  // namespace aq
