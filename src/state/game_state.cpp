/*
 * Brings the game up from its save, keeps it in memory and writes it back. Construction settles
 * the clock, random source and rules and fills in defaults; come_up then loads, which ends in a
 * loaded game, a new one, or the one already in memory. A loaded game gets missing goal rewards
 * and offline progress before it is saved again. A failed save is remembered, and a later load
 * then prefers memory over the file. Settings pass through normalization and are pushed on to the
 * audio and localization services.
 */
#include "state/game_state.hpp"

#include "base/log.hpp"
#include "base/service_registry.hpp"
#include "base/text_lookup.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "state/aquarium_settings_service.hpp"
#include "state/data_folder.hpp"
#include "state/language_sources.hpp"
#include "state/life_state_rules.hpp"
#include "state/time_service.hpp"

namespace aq {

namespace {
constexpr const char* TAG = "GameState";

// The fallback clock is static because the constructor keeps a reference to it for the life of the
// GameState.
const Clock& clock_or_system(const Clock* clock) {
  static const SystemClock SYSTEM_CLOCK;
  return clock != nullptr ? *clock : SYSTEM_CLOCK;
}

// Returns null when the setup brings its own random source. Otherwise the seed is the clock's time
// in seconds, so two states created with the same clock reading get the same seed.
std::unique_ptr<RandomSource> own_random_unless(const GameState::Setup& setup) {
  if (setup.random != nullptr) return nullptr;
  return std::make_unique<SeededRandom>(static_cast<uint64_t>(clock_or_system(setup.clock).unix_now()));
}

const char* bool_text(bool value) { return value ? "true" : "false"; }
}  // namespace

// Members are initialized in the order the class declares them, not the order written here.
// own_random_ must come before own_rules_, which dereferences it, and own_rules_ and clock_ before
// rules_ and save_, which use them; keep that when moving declarations.
GameState::GameState(const Setup& setup)
    : own_random_(own_random_unless(setup)),
      own_rules_(setup.rules != nullptr ? nullptr
                                        : std::make_unique<LifeStateRules>(
                                              clock_or_system(setup.clock),
                                              setup.random != nullptr ? *setup.random : *own_random_)),
      clock_(clock_or_system(setup.clock)),
      rules_(setup.rules != nullptr ? *setup.rules : *own_rules_),
      save_(setup.data_folder.empty() ? DataFolder::resolve() : setup.data_folder, clock_) {
  random_ = setup.random != nullptr ? setup.random : own_random_.get();
  // The folder is made sure of before a load or save touches it.
  DataFolder::ensure_exists(save_.data_folder());
  unlocked_fish_species = rules_.get_default_unlocked_species();
  for (int i = 0; i < SLOT_COUNT; ++i) slot_states[i] = false;
  first_day_guide = _make_default_first_day_guide();
  achievement_notice_state = _make_default_achievement_notice_state();
  progression_state = _make_default_progression_state();
  app_settings = AquariumSettingsService::get_default_settings();
}

int64_t GameState::now_unix() const { return TimeService::get_unix_now(clock_); }

// Color checks run in debug builds alone, and the localization one is skipped when no deferral
// function is given. Loading happens in either case.
void GameState::come_up(const DeferToFrameEnd& defer_to_frame_end) {
  if (log::is_debug_build()) {
    FishColorCatalog::debug_validate_colors();
    if (defer_to_frame_end) defer_to_frame_end([] { FishColorCatalog::debug_validate_color_localization(); });
  }
  load_or_create();
}

void GameState::load_or_create() {
  const SaveLoadResult loaded = save_.load_game();
  // An empty load starts a new game just when none is in memory yet. After a failed save the file
  // may be older than memory, so even a readable file is set aside here.
  if (game_in_memory_ && (loaded.data.empty() || last_save_failed_)) {
    keep_game_in_memory();
    return;
  }
  if (loaded.data.empty()) {
    start_new_game();
    _initial_offline_progress_checked = true;
    game_in_memory_ = true;
    save_now();
    return;
  }
  _apply_save_data(loaded.data);
  // The replaced values were copied aside; the game as loaded is written back once, so the next
  // load finds nothing to replace.
  if (!loaded.replaced_keys.empty()) _loaded_save_migration_changed = true;
  game_in_memory_ = true;
  if (log::is_debug_build()) {
    log::debug("DecorBackfillCheck",
               std::string("claimed_fish04=") + bool_text(rec::get_bool(claimed_achievements, "unlock_fish_04_puddle_pancake")) +
                   " unlocked_poster=" + bool_text(rec::get_bool(unlocked_decor, "poster_puddle_pancake_01")));
  }
  // Needs the claimed achievements applied above. Saving is off because the single save below also
  // covers offline progress and migration.
  const bool backfilled = backfill_claimed_decor_rewards(false);
  _apply_offline_progress_after_load();
  if (backfilled || _loaded_save_migration_changed) {
    if (log::is_debug_build()) {
      log::debug("DecorBackfill", std::string("changed=true migrated=") + bool_text(_loaded_save_migration_changed) +
                                      " unlocked_decor=" + unlocked_decor.dump());
    }
    save_now();
  }
}

// The file holds nothing, or an older game than the one in memory (the last save failed):
// reading it would throw the player's game away, so the game in memory stays, is caught up as a
// reload would catch it up, and is written back.
void GameState::keep_game_in_memory() {
  log::warn(TAG, "the save file does not hold the game in memory; the game in memory is kept and written back");
  _apply_offline_progress_after_load();
  save_now();
}

// Returns whether the write succeeded. Both time marks are noted before the save data is built and
// restored on failure, so memory does not claim a save that did not happen: if last_progress_unix
// went from 1000 to 1600 for this save, a failure puts 1000 back.
bool GameState::save_now(bool force_progress_cursor_update) {
  const int64_t saved_before = last_saved_unix;
  const int64_t progress_before = last_progress_unix;
  const Record data = _make_save_data(force_progress_cursor_update);
  last_save_failed_ = !save_.save_game(data);
  if (!last_save_failed_) return true;
  last_saved_unix = saved_before;
  last_progress_unix = progress_before;
  log::warn(TAG, "the game was not saved; it stays in memory and the next save tries again");
  return false;
}

// Resets memory without saving or setting game_in_memory_; the callers do that themselves.
void GameState::start_new_game() {
  slot_states.clear();
  slot_aquarium_types.clear();
  slot_data.clear();
  for (Record* map : {&claimed_achievements, &unlocked_decor, &applied_room_decor, &discovered_rare_fish,
                      &rare_fish_state, &timer_speedup_counts}) {
    *map = Record::object();
  }
  // Runs after the loop has emptied the record, so normalization builds the rare fish state from
  // nothing.
  rare_fish_state = _normalize_rare_fish_state(rare_fish_state);
  unlocked_fish_species = rules_.get_default_unlocked_species();
  pending_fish_species_unlocks.clear();
  last_fish_species_unlock_day_index = -1;
  first_residents_tutorial_done = first_events_tutorial_done = first_cycle_complete_seen = false;
  first_day_guide = _make_default_first_day_guide();
  achievement_notice_state = _make_default_achievement_notice_state();
  progression_state = _make_default_progression_state();
  unlocked_room_slot_count = STARTING_UNLOCKED_ROOM_SLOT_COUNT;
  // Both marks get the same reading, so the new game starts with no time already elapsed between
  // them.
  last_saved_unix = last_progress_unix = now_unix();
  _initial_offline_progress_checked = true;
  app_settings = AquariumSettingsService::get_default_settings();
  last_offline_summary = Record::object();
  // Must follow the settings reset, or the services would keep the previous game's settings.
  apply_settings_to_services();
  for (int i = 0; i < SLOT_COUNT; ++i) {
    slot_states[i] = false;
    slot_data[i] = _make_empty_slot_data();
  }
  current_slot_id = -1;
  current_aquarium_type.clear();
  fish_coins = STARTING_FISH_COINS;
  feed_stock = STARTING_FEED_STOCK;
}

// Without saving, the method returns before the file is touched, so the old game stays on disk
// until a later save.
void GameState::reset_progress_for_debug(bool save_after_reset) {
  start_new_game();
  game_in_memory_ = true;
  if (!save_after_reset) return;
  save_.reset_save_file();
  save_now();
}

// Rebuilds slot data from the opened flags and aquarium types, and acts just when slot_data is
// wholly empty, so existing slots are not overwritten. A slot flagged open with type "x" becomes
// opened with aquarium_id "x"; one flagged open without a type stays empty.
void GameState::reset_if_needed() {
  if (!slot_data.empty()) return;
  for (int i = 0; i < SLOT_COUNT; ++i) {
    SlotRecord slot = _make_empty_slot_data();
    const auto type = slot_aquarium_types.find(i);
    if (slot_states[i] && type != slot_aquarium_types.end() && !type->second.empty()) {
      slot["opened"] = true;
      slot["aquarium_id"] = type->second;
    }
    slot_data[i] = slot;
  }
}

Record GameState::get_app_settings() const { return AquariumSettingsService::normalize_settings(app_settings); }

// Normalizes before storing, so the services and the save see the same values. The settings take
// effect at once even when saving is off.
void GameState::set_app_settings(const Record& settings, bool save_after_set) {
  app_settings = AquariumSettingsService::normalize_settings(settings);
  apply_settings_to_services();
  if (save_after_set) save_now();
}

std::string GameState::get_effective_language_id() const {
  return AquariumSettingsService::get_effective_language_id(app_settings);
}

void GameState::apply_settings_to_services() const {
  AquariumSettingsService::apply_audio_settings(app_settings);
  _apply_localization_settings();
}

// Without a registered receiver this does nothing, and the settings remain stored in app_settings.
void GameState::_apply_localization_settings() const {
  if (auto* receiver = find_service<SettingsReceiver>("Aqua_L10n")) receiver->apply_settings(app_settings);
}

// The fallback text is returned for an empty key and when no lookup service is registered.
std::string GameState::_l10n_t(const std::string& key, const std::string& fallback) const {
  if (key.empty()) return fallback;
  if (auto* lookup = find_service<TextLookup>("Aqua_L10n")) return lookup->t(key, fallback);
  return fallback;
}

}  // namespace aq
