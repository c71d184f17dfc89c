/*
 * Follows the save file through starting, reloading, failing and resetting. load_or_create()
 * serves both the first start and each later room entry: on a fresh state it reads the file or
 * begins a new game, while on a state already in play it must not lose progress that the file
 * lacks. Time comes from the fake clock, so a test decides whether a load sees time pass, and
 * failed writes are provoked through a hook in the save service. File contents are compared before
 * and after to prove that a write did or did not happen.
 */
#include <sys/stat.h>

#include <cstdio>

#include "state/aquarium_settings_service.hpp"
#include "state/game_state_fixture.hpp"

namespace aq {
namespace {

using testing_support::GameStateTest;
using testing_support::list_folder;
using testing_support::read_file;

using GameStateStartup = GameStateTest;

TEST_F(GameStateStartup, first_start_creates_a_new_game_and_saves_at_once) {
  auto state = make_state();
  state->load_or_create();
  EXPECT_EQ(state->fish_coins, 55);
  EXPECT_EQ(state->feed_stock, 3);
  EXPECT_EQ(state->unlocked_room_slot_count, 1);
  EXPECT_EQ(state->unlocked_fish_species, Record::parse(R"({"kotfish": true})"));
  EXPECT_EQ(state->app_settings, AquariumSettingsService::get_default_settings());
  ASSERT_EQ(state->slot_data.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(state->has_aquarium(i));
  EXPECT_TRUE(state->consume_last_offline_summary().empty());
  const Record file = saved();
  // Counts the top-level members of the file, so adding or removing a saved field means changing
  // this number.
  EXPECT_EQ(file.size(), 27u);
  EXPECT_EQ(rec::get_int(file, "saved_unix"), START);
  EXPECT_EQ(rec::get_int(file, "last_progress_unix"), START);
  EXPECT_EQ(rec::get_int(file, "schema_version"), 1);
}

// Fills one place with known and unknown members, saves, and loads into a second state. Unknown
// keys on the place, the fish and the plant must survive, or data this code does not understand
// would be lost at the first save.
TEST_F(GameStateStartup, a_game_changed_and_saved_loads_back_the_same) {
  auto state = make_state();
  state->load_or_create();
  SlotRecord slot = state->get_slot_data(1);
  slot["aquarium_id"] = "jar3l";
  slot["equipment"] = Record::parse(R"(["lamp_basic"])");
  slot["mystery_key"] = "kept";
  slot["fish"] = Record::parse(R"([{"fish_uid": "f1", "species_id": "kotfish", "created_unix": 1700000000, "unknown_fish_key": [1, 2],
                                    "position_norm": {"__vector2": true, "x": 0.25, "y": 0.5}}])");
  slot["plants"] = Record::parse(R"([{"plant_uid": "p1", "created_unix": 1700000000, "unknown_plant_key": "x"}])");
  state->set_slot_data(1, slot, false);
  state->fish_coins = 12;
  state->claimed_achievements["first_sale_progress"] = true;
  state->increment_timer_speedup_count("fish:f1:growth");
  // The later loads happen at the same clock reading as the save, so no time passes that could
  // alter the residents.
  clock.advance(30);
  ASSERT_TRUE(state->save_now());

  auto again = make_state();
  again->load_or_create();
  EXPECT_EQ(again->fish_coins, 12);
  EXPECT_EQ(again->unlocked_room_slot_count, 2);
  EXPECT_TRUE(again->slot_states[1]);
  EXPECT_EQ(again->slot_aquarium_types[1], "jar3l");
  EXPECT_EQ(again->get_timer_speedup_count("fish:f1:growth"), 1);
  // Numbers come back as reals and members in key order; the values are the same.
  EXPECT_EQ(nlohmann::json::parse(again->get_slot_data(1).dump()), nlohmann::json::parse(state->get_slot_data(1).dump()));
  EXPECT_EQ(again->get_slot_data(1)["mystery_key"], "kept");
  EXPECT_EQ(again->get_slot_data(1)["fish"][0]["unknown_fish_key"], Record::parse("[1, 2]"));
  EXPECT_EQ(rec::get_vector2(again->get_slot_data(1)["fish"][0], "position_norm"), (Vector2{0.25, 0.5}));
  EXPECT_EQ(again->get_slot_data(1)["plants"][0]["unknown_plant_key"], "x");

  // Saving what was loaded and loading it again is a fixed point.
  const std::string first_cycle = SaveCodec::encode(again->_make_save_data());
  auto third = make_state();
  third->load_or_create();
  // The first load may change the form of the data, but a second one must change nothing more;
  // otherwise the file would drift with each start.
  EXPECT_EQ(SaveCodec::encode(third->_make_save_data()), first_cycle);
}

TEST_F(GameStateStartup, a_load_with_time_passed_saves_during_start_up) {
  // The state is gone at the end of this statement; only its file remains for the next one.
  make_state()->load_or_create();
  clock.advance(5);
  auto state = make_state();
  state->load_or_create();
  EXPECT_EQ(rec::get_int(saved(), "saved_unix"), START + 5);
  EXPECT_EQ(rec::get_int(saved(), "last_progress_unix"), START + 5);
  EXPECT_TRUE(state->_initial_offline_progress_checked);
}

// The second call on the same state is a room entry. One second has passed, so a write would show
// as a changed saved_unix.
TEST_F(GameStateStartup, a_room_entry_within_two_seconds_writes_nothing) {
  auto state = make_state();
  state->load_or_create();
  clock.advance(1);
  const std::string before = read_file(save_path());
  state->load_or_create();
  EXPECT_EQ(read_file(save_path()), before);
}

// The text breaks off in the middle, so it cannot be parsed. Its bytes are kept under a name
// ending in the clock's time, and the new game is written under the usual name, which makes two
// files.
TEST_F(GameStateStartup, an_unreadable_save_is_set_aside_before_a_new_game) {
  auto state = load("{\"fish_coins\": 900, ");
  EXPECT_EQ(state->fish_coins, 55);
  EXPECT_TRUE(log.warned("сейв повреждён"));
  const auto names = list_folder(folder.path());
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[1], "aquarium_save_v1.json.unreadable-1700000000");
  EXPECT_EQ(read_file(folder.file(names[1])), "{\"fish_coins\": 900, ");
}

// The same damage met during play: the file is set aside, but the 77 coins in memory are kept and
// written out in place of a new game's 55.
TEST_F(GameStateStartup, a_failed_reload_keeps_the_game_in_memory) {
  auto state = make_state();
  state->load_or_create();
  state->fish_coins = 77;
  ASSERT_TRUE(state->save_now());
  write_save("[not a save]");
  clock.advance(60);
  state->load_or_create();
  EXPECT_EQ(state->fish_coins, 77);
  EXPECT_EQ(rec::get_int(saved(), "fish_coins"), 77);
  EXPECT_EQ(list_folder(folder.path()).size(), 2u);
}

// A missing file means a new game only for a state that has not started one yet.
TEST_F(GameStateStartup, a_reload_without_the_file_keeps_the_game_in_memory) {
  auto state = make_state();
  state->load_or_create();
  state->fish_coins = 77;
  ASSERT_TRUE(state->save_now());
  ASSERT_EQ(std::remove(save_path().c_str()), 0);
  clock.advance(60);
  state->load_or_create();
  EXPECT_EQ(state->fish_coins, 77);
  EXPECT_EQ(rec::get_int(saved(), "fish_coins"), 77);
}

TEST_F(GameStateStartup, a_reload_after_a_failed_save_keeps_the_newer_game_in_memory) {
  auto state = make_state();
  state->load_or_create();
  // Returning false from the hook makes the save fail before the new file replaces the old one, so
  // the disk still holds the game with 55 coins.
  state->save_service().set_before_replace([] { return false; });
  state->fish_coins = 12;
  EXPECT_FALSE(state->save_now());
  // An empty function removes the hook, so the next save can succeed.
  state->save_service().set_before_replace({});
  clock.advance(60);
  state->load_or_create();
  EXPECT_EQ(state->fish_coins, 12);
  EXPECT_EQ(rec::get_int(saved(), "fish_coins"), 12);
  // Once the game is written again, a reload reads the file as usual.
  write_save(R"({"schema_version": 1, "fish_coins": 40})");
  state->load_or_create();
  EXPECT_EQ(state->fish_coins, 40);
}

// No file ever exists here, so the second load could be mistaken for a first start, which would
// bring back 55 coins.
TEST_F(GameStateStartup, saving_that_never_succeeds_does_not_restart_the_game_at_each_room_entry) {
  auto state = make_state();
  state->save_service().set_before_replace([] { return false; });
  state->load_or_create();
  state->fish_coins = 9;
  state->load_or_create();
  EXPECT_EQ(state->fish_coins, 9);
}

// A failed save must not move the times forward: the file still carries the old ones, and the 100
// seconds since then are not recorded anywhere.
TEST_F(GameStateStartup, a_failed_save_reports_false_and_leaves_the_game_as_it_was) {
  auto state = make_state();
  state->load_or_create();
  const int64_t saved_before = state->last_saved_unix;
  const std::string file_before = read_file(save_path());
  state->save_service().set_before_replace([] { return false; });
  clock.advance(100);
  state->fish_coins = 5;
  EXPECT_FALSE(state->save_now());
  EXPECT_EQ(state->last_saved_unix, saved_before);
  // Comparing with the saved time works because a new game stamps both times with the same clock
  // reading.
  EXPECT_EQ(state->last_progress_unix, saved_before);
  EXPECT_EQ(state->fish_coins, 5);
  EXPECT_EQ(read_file(save_path()), file_before);
  EXPECT_TRUE(log.warned("не удалось записать файл сейва"));
}

TEST_F(GameStateStartup, reset_with_saving_leaves_a_new_game_on_disk) {
  auto state = make_state();
  state->load_or_create();
  state->fish_coins = 999;
  // Moves the language away from its default, so the "auto" found afterwards shows that the reset
  // covers settings too.
  state->set_app_settings({{"language_id", "en"}}, true);
  state->reset_progress_for_debug(true);
  EXPECT_EQ(rec::get_int(saved(), "fish_coins"), 55);
  EXPECT_EQ(saved()["app_settings"]["language_id"], "auto");
}

// Works in the opposite direction to a load: with no place records left, the mirrors are the
// source. Place 2 gets its aquarium back, and the others become empty records.
TEST_F(GameStateStartup, reset_if_needed_rebuilds_places_from_the_mirrors) {
  auto state = make_state();
  state->slot_data.clear();
  state->slot_states[2] = true;
  state->slot_aquarium_types[2] = "cup";
  state->reset_if_needed();
  ASSERT_EQ(state->slot_data.size(), 4u);
  EXPECT_EQ(state->slot_data[2]["aquarium_id"], "cup");
  EXPECT_TRUE(state->slot_data[2]["opened"].get<bool>());
  EXPECT_EQ(state->slot_data[0]["aquarium_id"], "");
}

}  // namespace
}  // namespace aq

namespace aq {
namespace {

using GameStateComeUp = testing_support::GameStateTest;

TEST_F(GameStateComeUp, checks_colour_texts_at_the_end_of_the_frame_then_loads) {
  std::vector<std::function<void()>> deferred;
  auto state = make_state();
  state->come_up([&](std::function<void()> task) { deferred.push_back(std::move(task)); });
  // Holds before a deferred task has run, so the load does not wait for the colour check. That
  // check is queued in debug builds only.
  EXPECT_TRUE(state->save_service().has_save());
  EXPECT_EQ(deferred.size(), log::is_debug_build() ? 1u : 0u);
  // The tasks run here while the state they were queued by still exists.
  for (auto& task : deferred) task();
}

}  // namespace
}  // namespace aq
