#pragma once
// The one persistent model of the game, registered as "Game_State": every value the save file
// keeps, the operations that change them, and the only writer of the save file.
//
// Operations that change persistent state take a trailing save-after flag; the fields are
// public because screens read many of them directly and write a few, saving afterwards.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/clock.hpp"
#include "base/developer_gate.hpp"
#include "base/random_source.hpp"
#include "base/record.hpp"
#include "base/service.hpp"
#include "rules/aquarium/game_state_view.hpp"
#include "rules/rule_context.hpp"
#include "state/aquarium_save_service.hpp"
#include "state/game_state_constants.hpp"
#include "state/operation_result.hpp"
#include "state/slot_record_normalizer.hpp"
#include "state/state_rules.hpp"

namespace aq {

class GameState : public GameStateView {
public:

  static constexpr int64_t STARTING_UNLOCKED_ROOM_SLOT_COUNT = 1;
  static constexpr int64_t STARTING_FISH_COINS = 55;
  static constexpr int64_t STARTING_FEED_STOCK = 3;
  static constexpr double AQUARIUM_RESALE_MULT = 0.5;
  static constexpr int64_t OFFLINE_REAPPLY_MIN_SECONDS = 2;
  static constexpr int64_t OFFLINE_MAX_SECONDS = 604800;
  static constexpr int64_t FISH_03_UNLOCK_SECONDS = 86400;
  static constexpr int64_t FISH_04_UNLOCK_SECONDS = 43200;
  static constexpr int64_t DEBUG_FISH_04_UNLOCK_SECONDS = 60;
  static constexpr int64_t FISH_05_UNLOCK_SECONDS = 86400;
  static constexpr int64_t DEBUG_FISH_05_UNLOCK_SECONDS = 60;
  static constexpr const char* PINEAPPLE_HOUSE_POSTER_DECOR_ID = "poster_04_pineapple_house_01";
  static constexpr const char* LEGACY_SHOP_POSTER_DECOR_IDS[] = {"poster_shop_01", "poster_shark_01"};
  // The species whose unlock timers the start-up and the save builder advance, in order.
  static constexpr const char* TIMED_SPECIES_IDS[] = {"fish_03_mosquito_tail", "fish_04_puddle_pancake",
                                                      "fish_05_bubble_loach"};

  // What the game state is built over; whatever is given must outlive it. A missing clock is
  // the system clock, a missing random source a seeded one, a missing folder the per-user
  // data folder, and missing rules the life rules over that clock and random source.
  struct Setup {
    const Clock* clock = nullptr;
    RandomSource* random = nullptr;
    std::string data_folder;
    const StateRules* rules = nullptr;
  };

  explicit GameState(const Setup& setup);

  // ---- persistent fields, in save order ----
  std::map<int, bool> slot_states;
  std::map<int, std::string> slot_aquarium_types;
  int64_t current_slot_id = -1;
  std::string current_aquarium_type;
  int64_t fish_coins = STARTING_FISH_COINS;
  int64_t feed_stock = STARTING_FEED_STOCK;
  std::map<int, SlotRecord> slot_data;
  int64_t unlocked_room_slot_count = STARTING_UNLOCKED_ROOM_SLOT_COUNT;
  Record claimed_achievements = Record::object();
  Record unlocked_decor = Record::object();
  Record applied_room_decor = Record::object();
  Record discovered_rare_fish = Record::object();
  Record rare_fish_state = Record::object();
  Record unlocked_fish_species = Record::object();
  std::vector<std::string> pending_fish_species_unlocks;
  int64_t last_fish_species_unlock_day_index = -1;
  Record timer_speedup_counts = Record::object();
  bool first_residents_tutorial_done = false;
  bool first_events_tutorial_done = false;
  bool first_cycle_complete_seen = false;
  Record first_day_guide = Record::object();
  Record achievement_notice_state = Record::object();
  Record progression_state = Record::object();
  int64_t last_saved_unix = 0;
  int64_t last_progress_unix = 0;
  Record app_settings = Record::object();
  // ---- not saved ----
  Record last_offline_summary = Record::object();
  bool _initial_offline_progress_checked = false;
  bool _loaded_save_migration_changed = false;
  // Whether the developer tools may act; every tool of the state and the screens asks it.
  DeveloperGate developer_gate;

  // ---- start-up, saving, new game ----
  // Runs a task at the end of the current frame (the engine's deferred call).
  using DeferToFrameEnd = std::function<void(std::function<void()>)>;
  // Once at application start: in a debug build the colour catalog is checked (its texts at
  // the end of the frame, when the translations are up), then the game is loaded or created.
  void come_up(const DeferToFrameEnd& defer_to_frame_end = {});
  void load_or_create();
  // Writes the game; false, with a warning and the game in memory as it was, on failure.
  bool save_now(bool force_progress_cursor_update = false);
  void reset_progress_for_debug(bool save_after_reset = true);
  void reset_if_needed();

  // ---- settings ----
  Record get_app_settings() const;
  void set_app_settings(const Record& settings, bool save_after_set = true);
  std::string get_effective_language_id() const;
  void _apply_localization_settings() const;
  std::string _l10n_t(const std::string& key, const std::string& fallback) const;

  // ---- places ----
  SlotRecord _make_empty_slot_data(int64_t starting_feed_stock = 0) const;
  // The live record of a place 0..3, created when missing; any other id gets a fresh empty
  // record that is not stored, so the game only ever keeps places 0 to 3.
  SlotRecord& get_slot_data(int64_t slot_id);
  // A copy of the place's record for readers that only look; an empty record when it has none.
  Record get_slot_data(int64_t slot_id) const override;
  std::string get_slot_aquarium_id(int64_t slot_id);
  bool has_aquarium(int64_t slot_id);
  bool has_equipment_anywhere(const std::string& equipment_id) const;
  void set_slot_data(int64_t slot_id, const SlotRecord& data, bool save_after_set = true) override;
  // Stores the place's live record with these top-level members replaced, exactly as
  // set_slot_data would store it so changed; the fish and plant lists, which the normalizer
  // keeps as they are, are moved rather than copied (unless the fields replace them).
  void set_slot_fields(int64_t slot_id, const Record& fields, bool save_after_set = true);
  SlotRecord _normalize_slot_data(const SlotRecord& data);
  Record _normalize_aquarium_decor_list(const Record& value) const;
  void _unlock_room_slot_for_existing_aquarium(int64_t slot_id, const std::string& aquarium_id);
  // What storing a normalized record does besides: the place's mirrors, the room's width, the save.
  void store_normalized_slot(int64_t slot_id, SlotRecord normalized, bool save_after_set);
  static bool is_place_id(int64_t slot_id) { return slot_id >= 0 && slot_id < SLOT_COUNT; }

  // ---- timer speed-up counters ----
  int64_t get_timer_speedup_count(const std::string& timer_key) const;
  int64_t increment_timer_speedup_count(const std::string& timer_key, bool save_after_set = false);
  void clear_timer_speedup_count(const std::string& timer_key, bool save_after_clear = false);
  void clear_timer_speedup_counts_for_subject(const std::string& subject_prefix, bool save_after_clear = false);
  void clear_inactive_timer_speedup_counts(const std::vector<std::string>& active_timer_keys,
                                           bool save_after_clear = false);
  void _clear_slot_timer_speedup_counts(const SlotRecord& data);

  // ---- save data ----
  Record _make_save_data(bool force_progress_cursor_update = false);
  void _apply_save_data(const Record& save_data);
  int64_t _migrate_feed_stock_from_slots(const Record& slots) const;
  std::map<int, SlotRecord> _read_slot_data_dict(const Record& value);

  // ---- progress steps that start-up and saving call ----
  bool backfill_claimed_decor_rewards(bool save_after_set = false);
  Record apply_offline_progress_from_last_save();
  void _apply_offline_progress_after_load();
  Record consume_last_offline_summary();
  Record get_last_offline_summary() const;
  int64_t _get_offline_progress_cursor_unix() const;
  Record _make_offline_time_summary(int64_t cursor_unix, int64_t now_unix) const;
  bool _should_store_last_offline_summary(const Record& summary) const;
  std::string _format_offline_progress_debug_line(const Record& summary) const;
  // Holds the summary for the offline report when it shows something the player would notice.
  void hold_offline_summary_if_noticeable(const Record& summary);
  // The run's first catch-up has happened, so a catch-up soon after the cursor is skipped.
  void mark_initial_offline_progress_checked() { _initial_offline_progress_checked = true; }
  // Time up to now has been applied.
  void move_progress_cursor_to_now() { last_progress_unix = now_unix(); }
  Record evaluate_fish_species_unlocks(bool save_after_eval = true);
  bool _start_species_unlock_timer(const std::string& species_id, bool save_after_start = true);
  bool _update_species_unlock_timer(const std::string& species_id, bool save_after_update = true);
  Record update_rare_fish_lifecycle(int64_t now_unix, bool save_after_update = true);
  void update_progression_day_from_real_time(bool save_after_set = true);
  void _ensure_default_fish_species_unlocked();
  Record _make_default_progression_state() const;
  Record _normalize_progression_state(const Record& value) const;
  Record _make_default_first_day_guide() const;
  Record _normalize_first_day_guide(const Record& value) const;
  Record _make_default_achievement_notice_state() const;
  Record _normalize_achievement_notice_state(const Record& value) const;
  Record _normalize_room_decor_map(const Record& value);
  Record _normalize_rare_fish_state(const Record& value) const;

  // ---- game progress: places, purchases, decor, species, rare guest, first-day guide ----
  // The clock and random source the life rules read for this game.
  RuleContext rule_context() const { return RuleContext{clock_, *random_}; }
  bool is_room_slot_unlocked(int64_t slot_id);
  int64_t get_unlocked_room_slot_count();
  int64_t get_next_locked_room_slot_id();
  bool unlock_next_room_slot(bool save_after_set = true);
  OperationResult buy_next_room_slot(int64_t price, bool save_after_set = true);
  void set_slot_aquarium(int64_t slot_id, const std::string& aquarium_id);
  OperationResult upgrade_slot_aquarium(int64_t slot_id, const std::string& target_aquarium_id,
                                        bool save_after_set = true);
  Record preview_clear_aquarium_slot(int64_t slot_id);
  Record clear_aquarium_slot_residents(int64_t slot_id, bool save_after_set = true);
  Record preview_sell_aquarium_slot(int64_t slot_id);
  Record sell_aquarium_slot(int64_t slot_id, bool save_after_set = true);
  int64_t get_feed_stock();
  void add_feed(int64_t amount, bool save_after_set = true);
  bool can_consume_feed(int64_t amount = 1);
  bool consume_feed(int64_t amount = 1, bool save_after_set = true);
  OperationResult buy_equipment_for_slot(int64_t slot_id, const std::string& equipment_id, int64_t price,
                                         bool save_after_set = true);
  OperationResult buy_or_install_ground_for_slot(int64_t slot_id, const std::string& ground_id, int64_t price,
                                                 bool save_after_set = true);
  int64_t get_first_occupied_slot_id();
  bool is_decor_unlocked(const std::string& decor_id);
  bool has_decor(const std::string& decor_id);
  bool can_buy_decor(const std::string& decor_id);
  bool buy_decor(const std::string& decor_id);
  bool is_room_decor_applied(const std::string& decor_id);
  std::string get_room_decor_at(const std::string& placement_id);
  std::string get_room_decor_placement_for_item(const std::string& decor_id);
  Record get_applied_room_decor_map() const { return applied_room_decor; }
  OperationResult apply_room_decor_to_placement(const std::string& decor_id, const std::string& placement_id = "",
                                                bool save_after_set = true);
  OperationResult replace_room_decor_at(const std::string& placement_id, const std::string& decor_id,
                                        bool save_after_set = true);
  OperationResult remove_room_decor_from_placement(const std::string& placement_id, bool save_after_set = true);
  void set_room_decor_applied(const std::string& decor_id, bool applied, bool save_after_set = true);
  bool is_aquarium_decor_applied_to_slot(int64_t slot_id, const std::string& decor_id);
  std::string get_aquarium_decor_placement_for_slot(int64_t slot_id, const std::string& decor_id);
  int64_t get_decor_applied_slot_id(const std::string& decor_id);
  bool is_decor_applied_anywhere(const std::string& decor_id);
  OperationResult apply_aquarium_decor_to_slot(int64_t slot_id, const std::string& decor_id,
                                               const std::string& placement_id = "", bool save_after_set = true);
  OperationResult remove_aquarium_decor_from_slot(int64_t slot_id, const std::string& decor_id,
                                                  bool save_after_set = true);
  bool is_fish_species_unlocked(const std::string& species_id);
  std::string get_fish_species_locked_reason_key(const std::string& species_id);
  bool start_fish_03_mosquito_tail_unlock_timer(bool save_after_start = true);
  bool update_fish_03_mosquito_tail_unlock_timer(bool save_after_update = true);
  Record get_fish_03_mosquito_tail_unlock_status();
  bool start_fish_04_puddle_pancake_unlock_timer(bool save_after_start = true);
  bool update_fish_04_puddle_pancake_unlock_timer(bool save_after_update = true);
  Record get_fish_04_puddle_pancake_unlock_status();
  bool start_fish_05_bubble_loach_unlock_timer(bool save_after_start = true);
  bool update_fish_05_bubble_loach_unlock_timer(bool save_after_update = true);
  Record get_fish_05_bubble_loach_unlock_status();
  std::vector<std::string> peek_pending_fish_species_unlocks() const { return pending_fish_species_unlocks; }
  void mark_fish_species_unlock_popup_seen(const std::string& species_id, bool save_after_mark = true);
  std::vector<std::string> consume_pending_fish_species_unlocks();
  int64_t get_progression_day_index();
  bool is_progression_day_unlocked(int64_t day_index);
  Record get_rare_fish_entry(const std::string& rare_id);
  bool has_rare_fish_active(const std::string& rare_id);
  bool has_rare_fish_gone(const std::string& rare_id);
  bool has_rare_fish_story(const std::string& rare_id);
  int64_t get_rare_fish_leaves_at(const std::string& rare_id);
  std::string get_rare_fish_slot_id(const std::string& rare_id);
  bool can_offer_rare_fish(const std::string& rare_id);
  bool is_rare_fish_offer_ready(const std::string& rare_id);
  bool is_rare_fish_pending(const std::string& rare_id);
  std::vector<Record> get_active_rare_fish_for_slot(int64_t slot_id);
  std::vector<Record> get_rare_fish_collection_items();
  // The same rare-guest queries under the names older callers know them by.
  bool is_rare_fish_active(const std::string& rare_id) { return has_rare_fish_active(rare_id); }
  bool has_rare_fish_dead(const std::string& rare_id) { return has_rare_fish_gone(rare_id); }
  bool is_rare_fish_gone(const std::string& rare_id) { return has_rare_fish_gone(rare_id); }
  bool has_rare_fish_obituary(const std::string& rare_id) { return has_rare_fish_story(rare_id); }
  std::vector<Record> get_rare_fish_memorial_items() { return get_rare_fish_collection_items(); }
  bool start_rare_fish_offer(const std::string& rare_id, bool save_after_start = true);
  bool start_rare_fish_offer_if_trigger_met(const std::string& rare_id, bool save_after_start = true);
  void mark_rare_fish_offer_shown(const std::string& rare_id, bool save_after_mark = true);
  void decline_rare_fish_offer(const std::string& rare_id, bool save_after_decline = true);
  bool accept_rare_fish_offer(const std::string& rare_id, const std::string& slot_id, bool save_after_accept = true);
  bool place_rare_fish_in_slot(const std::string& rare_id, const std::string& slot_id, bool save_after_place = true);
  bool move_rare_fish_to_slot(const std::string& rare_id, const std::string& slot_id, bool save_after_move = true);
  bool remove_rare_fish_from_slot(const std::string& rare_id, const std::string& slot_id,
                                  bool save_after_remove = true);
  void ensure_first_day_guide_slot(int64_t slot_id, bool save_after_set = true);
  int64_t get_first_day_guide_slot_id();
  void mark_first_day_goal_dismissed(const std::string& goal_id, bool save_after_set = true);
  bool can_show_first_day_goal(const std::string& goal_id);
  void complete_first_day_guide(bool save_after_set = true);
  bool is_first_cycle_complete_ready();
  void mark_first_cycle_complete_seen(bool save_after_set = true);
  Record apply_offline_progress_debug_seconds(int64_t seconds);
  // Developer tools of the unlock timers and the rare guest; they do nothing unless the gate is a debug build.
  void debug_finish_fish_03_mosquito_tail_unlock_timer(bool save_after = true);
  void debug_finish_fish_03_unlock_timer(bool save_after = true) { debug_finish_fish_03_mosquito_tail_unlock_timer(save_after); }
  void debug_finish_fish_04_puddle_pancake_unlock_timer(bool save_after = true);
  void debug_finish_fish_05_bubble_loach_unlock_timer(bool save_after = true);
  void debug_set_fish_03_unlock_timer_short(bool save_after = true);
  void debug_set_fish_04_unlock_timer_short(bool save_after = true);
  void debug_set_fish_05_unlock_timer_short(bool save_after = true);
  void debug_reset_fish_03_mosquito_tail_unlock(bool save_after = true);
  void debug_reset_fish_03_unlock_for_test(bool save_after = true) { debug_reset_fish_03_mosquito_tail_unlock(save_after); }
  void debug_reset_fish_04_puddle_pancake_unlock(bool save_after = true);
  void debug_reset_fish_05_bubble_loach_unlock(bool save_after = true);
  void debug_offer_rare_fish_now(const std::string& rare_id);
  void debug_kill_rare_fish(const std::string& rare_id);
  void debug_reset_rare_fish(const std::string& rare_id);

  // ---- what the state runs over ----
  int64_t now_unix() const;
  const Clock& clock() const { return clock_; }
  const StateRules& rules() const { return rules_; }
  AquariumSaveService& save_service() { return save_; }

private:
  void apply_settings_to_services() const;
  void start_new_game();
  void keep_game_in_memory();
  void read_progress_fields(const Record& data);
  void read_feed_stock(const Record& data);
  void read_decor_fields(const Record& data);
  void read_species_fields(const Record& data);
  void refresh_places_after_load();
  void migrate_owned_legacy_posters();
  void migrate_hung_legacy_posters(const Record& saved_room_decor);
  void advance_species_timers();
  void warn_once_about_invalid_slot(int64_t slot_id) const;

  std::unique_ptr<RandomSource> own_random_;
  RandomSource* random_ = nullptr;
  std::unique_ptr<StateRules> own_rules_;
  const Clock& clock_;
  const StateRules& rules_;
  AquariumSaveService save_;
  // A game has been loaded or created in this run, so a failed reload keeps it.
  bool game_in_memory_ = false;
  // The last write failed: the file, if any, holds an older game than memory.
  bool last_save_failed_ = false;
  SlotRecord scratch_slot_ = Record::object();
};

}  // namespace aq
