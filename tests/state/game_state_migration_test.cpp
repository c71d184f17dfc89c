/*
 * Loads hand-written save texts and checks what the game makes of old, contradictory or damaged
 * fields. Each test hands JSON to load(), which writes it as the save file, builds a state and
 * runs load_or_create(); the outcome is read from the state and, where a repair must reach the
 * disk, from the file through saved(). Tests that load several times reuse one folder, so each
 * text overwrites the one before.
 */
#include <algorithm>

#include "state/game_state_fixture.hpp"

namespace aq {
namespace {

using SaveMigration = testing_support::GameStateTest;

// Each place's stock is cut to a whole number and floored at zero before adding: 2 + 3 + 0 + 1 =
// 6. Place 9 still counts although the room ends at place 3.
TEST_F(SaveMigration, per_place_feed_stocks_sum_into_the_global_stock) {
  auto state = load(R"({"schema_version": 1, "slot_data": {"0": {"feed_stock": 2}, "1": {"feed_stock": 3},
                        "2": {"feed_stock": -4}, "9": {"feed_stock": 1.5}}})");
  EXPECT_EQ(state->feed_stock, 6);
  // The places must read zero afterwards, or the same food could be added again at the next load.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(state->get_slot_data(i)["feed_stock"], 0);
}

// Without any places the stock is 0, while places of the wrong kind give the 3 of a new game. A
// stored stock is floored at zero and loses its fraction.
TEST_F(SaveMigration, feed_stock_defaults_depend_on_the_places) {
  EXPECT_EQ(load(R"({"schema_version": 1, "fish_coins": 3})")->feed_stock, 0);
  EXPECT_EQ(load(R"({"schema_version": 1, "slot_data": [1, 2]})")->feed_stock, 3);
  EXPECT_EQ(load(R"({"schema_version": 1, "feed_stock": -8})")->feed_stock, 0);
  EXPECT_EQ(load(R"({"schema_version": 1, "feed_stock": 9.9})")->feed_stock, 9);
}

// An aquarium in place 2 needs 2 + 1 = 3 opened places. The saved time equals the fixture's clock,
// so no elapsed time explains the write; the migration flag does.
TEST_F(SaveMigration, an_aquarium_beyond_the_opened_places_opens_them_and_saves) {
  auto state = load(R"({"schema_version": 1, "saved_unix": 1700000000, "unlocked_room_slot_count": 1,
                        "slot_data": {"2": {"aquarium_id": "cup"}}})");
  EXPECT_EQ(state->unlocked_room_slot_count, 3);
  EXPECT_TRUE(state->_loaded_save_migration_changed);
  EXPECT_EQ(rec::get_int(saved(), "unlocked_room_slot_count"), 3);
}

// Place 7 lies outside 0 to 3, so no place is current. For place 1 the record's "cup" wins over
// the separately stored "jar3l".
TEST_F(SaveMigration, the_current_place_must_exist_and_names_its_aquarium) {
  EXPECT_EQ(load(R"({"schema_version": 1, "current_slot_id": 7})")->current_slot_id, -1);
  auto state = load(R"({"schema_version": 1, "current_slot_id": 1, "current_aquarium_type": "jar3l",
                        "unlocked_room_slot_count": 2, "slot_data": {"1": {"aquarium_id": "cup"}}})");
  EXPECT_EQ(state->current_slot_id, 1);
  EXPECT_EQ(state->current_aquarium_type, "cup");
}

// States and types are derived from the place records, so mirror entries without an aquarium
// behind them are lost. The dropped keys do not widen the room either: counting place 4 would have
// opened five.
TEST_F(SaveMigration, mirrors_follow_the_records_and_foreign_place_keys_are_dropped) {
  auto state = load(R"({"schema_version": 1, "slot_states": {"0": true, "3": true},
                        "slot_aquarium_types": {"3": "jar3l"},
                        "slot_data": {"-1": {"aquarium_id": "cup"}, "4": {"aquarium_id": "cup"}, "x": {}}})");
  EXPECT_FALSE(state->slot_states[0]);
  EXPECT_FALSE(state->slot_states[3]);
  EXPECT_EQ(state->slot_aquarium_types[3], "");
  EXPECT_EQ(state->slot_data.size(), 4u);
  EXPECT_EQ(state->unlocked_room_slot_count, 1);
}

// An owned old poster turns into the new one. An entry of false disappears without granting it,
// yet still counts as a change. A hung poster proves ownership, and a decor value that is not text
// is dropped.
TEST_F(SaveMigration, legacy_shop_posters_become_the_pineapple_house_poster) {
  auto owned = load(R"({"schema_version": 1, "unlocked_decor": {"poster_shop_01": true, "lamp": true}})");
  EXPECT_EQ(owned->unlocked_decor, Record::parse(R"({"lamp": true, "poster_04_pineapple_house_01": true})"));

  auto not_owned = load(R"({"schema_version": 1, "unlocked_decor": {"poster_shark_01": false}})");
  EXPECT_TRUE(not_owned->unlocked_decor.empty());
  EXPECT_TRUE(not_owned->_loaded_save_migration_changed);

  auto hung = load(R"({"schema_version": 1, "applied_room_decor": {"room_poster_left": "poster_shark_01", "bad": 3}})");
  EXPECT_TRUE(rec::get_bool(hung->unlocked_decor, "poster_04_pineapple_house_01"));
  EXPECT_EQ(hung->applied_room_decor, Record::parse(R"({"room_poster_left": "poster_04_pineapple_house_01"})"));
}

// 2.7 is cut to 2; zero, negative and non-numeric counts go, and so does the empty key despite its
// valid count.
TEST_F(SaveMigration, speedup_counts_keep_only_positive_whole_counts) {
  auto state = load(R"({"schema_version": 1, "timer_speedup_counts": {"a": 0, "b": 2.7, "c": -1, "": 4, "d": "x"}})");
  EXPECT_EQ(state->timer_speedup_counts, Record::parse(R"({"b": 2})"));
}

// Either source can open a species, and the starting kotfish is open even when the save says
// false.
TEST_F(SaveMigration, species_opened_by_the_progression_record_are_open) {
  auto state = load(R"({"schema_version": 1, "unlocked_fish_species": {"kotfish": false},
                        "progression_state": {"fish_04_puddle_pancake_unlocked": true}})");
  EXPECT_TRUE(rec::get_bool(state->unlocked_fish_species, "fish_04_puddle_pancake"));
  EXPECT_TRUE(rec::get_bool(state->unlocked_fish_species, "kotfish"));
}

TEST_F(SaveMigration, a_save_without_schema_version_warns_and_loads) {
  auto state = load(R"({"fish_coins": 21})");
  EXPECT_EQ(std::count(log.warnings.begin(), log.warnings.end(), "Сейв без schema_version. Загружаю через дефолты v1."), 1);
  EXPECT_EQ(state->fish_coins, 21);
}

TEST_F(SaveMigration, legacy_grounds_in_a_place_are_written_back) {
  auto state = load(R"({"schema_version": 1, "slot_data": {"0": {"aquarium_id": "cup", "ground_id": "mixed_color"}}})");
  EXPECT_EQ(state->get_slot_data(0)["ground_id"], "pebbles_brown");
  EXPECT_EQ(saved()["slot_data"]["0"]["ground_id"], "pebbles_brown");
}

// With no time stored, the clock supplies it. With only saved_unix, progress counts from there,
// here 60 seconds before the clock.
TEST_F(SaveMigration, times_fall_back_in_their_order) {
  auto no_times = load(R"({"schema_version": 1})");
  EXPECT_EQ(no_times->last_saved_unix, START);
  clock.set(START + 100);
  auto only_saved = load(R"({"schema_version": 1, "saved_unix": 1700000040})");
  // The catch-up then moves both to now and saves.
  EXPECT_EQ(only_saved->last_progress_unix, START + 100);
  EXPECT_EQ(rec::get_int(saved(), "saved_unix"), START + 100);
}

// 1e300 is a valid double but too large for a 64-bit integer, and 1e999 exceeds even a double.
// Such values are replaced by the default, not clamped to the nearest limit: hunger of -1e999
// becomes 100, not 0.
TEST_F(SaveMigration, numbers_out_of_range_fall_back_to_their_defaults) {
  auto state = load(R"({"schema_version": 1, "fish_coins": 1e300, "feed_stock": 1e999, "current_slot_id": -1e20,
                        "unlocked_room_slot_count": 1e999, "last_fish_species_unlock_day_index": 1e30,
                        "app_settings": {"music_volume": 1e999},
                        "slot_data": {"0": {"water_state": 1e999, "hunger_value": -1e999}}})");
  EXPECT_EQ(state->fish_coins, 55);
  EXPECT_EQ(state->feed_stock, 0);
  EXPECT_EQ(state->current_slot_id, -1);
  EXPECT_EQ(state->unlocked_room_slot_count, 1);
  EXPECT_EQ(state->last_fish_species_unlock_day_index, -1);
  EXPECT_DOUBLE_EQ(state->app_settings["music_volume"].get<double>(), 0.8);
  EXPECT_DOUBLE_EQ(state->get_slot_data(0)["water_state"].get<double>(), 100.0);
  EXPECT_DOUBLE_EQ(state->get_slot_data(0)["hunger_value"].get<double>(), 100.0);
}

}  // namespace
}  // namespace aq
