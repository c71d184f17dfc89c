// A new game played on the fake clock through real presses, drags and time: the cup placed from
// the room, two fish bought, a portion poured, the water scrubbed, a pair and its fry, a sale in
// the residents list, a ground and a plant, and back to the room; each step read from the save.

#include <gtest/gtest.h>

#include "aquarium/residents/residents_popup.hpp"
#include "aquarium/screen/care_tools.hpp"
#include "aquarium/screen/screen_play_driver.hpp"
#include "aquarium/screen/screen_test_world.hpp"
#include "aquarium/screen/settings_and_report.hpp"
#include "engine/tree/scene_tree.hpp"
#include "notices/offline_report_popup.hpp"
#include "room/room_scene.hpp"

namespace aq::screen_test {
namespace {

constexpr const char* CUP_CARD = "UI/AquariumSelectPopup/Window/Margin/Box/List/Cards/Card_cup";

size_t saved_fish(const ScreenWorld& world) { return rec::get_array(world.saved_place(), "fish").size(); }

TEST(ScreenPlayThrough, a_new_game_is_played_from_the_room_into_the_cup_and_back) {
  ScreenWorld world;
  ScreenPlayDriver play(world);
  // The first tutorials, which lead the way into the residents list and the events panel, are
  // played by their own tests; here the player has already seen them.
  world.state->first_residents_tutorial_done = true;
  world.state->first_events_tutorial_done = true;
  world.state->save_now();
  world.h.tree().change_scene(ROOM_LAYOUT);
  world.wait(0.5);

  // The cup, chosen for the empty place.
  ASSERT_TRUE(play.press("Slots/Slot0"));
  world.wait(0.5);
  ASSERT_TRUE(play.press(CUP_CARD));
  world.wait(0.5);
  ASSERT_EQ(world.h.tree().current_scene_name(), AQUARIUM_LAYOUT);
  world.wait(1.0);
  EXPECT_EQ(rec::get_string(world.saved_place(), "aquarium_id"), "cup");

  // Two fish from the shop's buttons.
  ASSERT_TRUE(play.press_actions_panel("fish"));
  world.wait(0.5);
  // The shop rebuilds its cards after a sale, so each press looks its button up afresh.
  ASSERT_TRUE(play.press(play.find_named(play.find_named("UI/FishSelectPopup", "Card_kotfish"), "Male")));
  world.wait(0.5);
  ASSERT_TRUE(play.press(play.find_named(play.find_named("UI/FishSelectPopup", "Card_kotfish"), "Female")));
  world.wait(0.5);
  EXPECT_EQ(saved_fish(world), 2u);
  ASSERT_TRUE(play.press(play.find_named("UI/FishSelectPopup", "CloseButton")));
  world.wait(0.5);

  // A portion poured by shaking the bottle over the water until the fish are fed.
  const int64_t stock = world.state->get_feed_stock();
  const double fed_target = rec::get_real(world.saved_place(), "hunger_value", 100.0) >= 100.0 ? 110.0 : 100.0;
  ASSERT_TRUE(play.press_status_action("feed"));
  ASSERT_TRUE(world.scene()->care_tools().is_feeding());
  play.pour_until_done(30.0);
  EXPECT_FALSE(world.scene()->care_tools().is_feeding());
  EXPECT_DOUBLE_EQ(rec::get_real(world.saved_place(), "hunger_value"), fed_target);
  EXPECT_FALSE(rec::get_bool(world.saved_place(), "feeding_portion_active", true));
  EXPECT_EQ(world.state->get_feed_stock(), stock - 1);

  // Half a day away: the return's catch-up clouds the water; the sponge scrubs it clean.
  world.scene()->on_platform_pause("platform");
  world.clock.advance(12 * 3600);
  world.scene()->on_platform_resume("platform");
  world.wait(1.0);
  OfflineReportPopup* report = world.scene()->settings_and_report().offline_report();
  ASSERT_NE(report, nullptr);
  ASSERT_TRUE(report->is_visible_in_tree());  // what happened while away, closed by the player
  ASSERT_TRUE(play.press(play.find_named(report, "CloseButton")));
  world.wait(0.5);
  const double cloudy = rec::get_real(world.saved_place(), "water_state");
  EXPECT_LT(cloudy, 100.0);
  ASSERT_TRUE(play.press_status_action("clean"));
  ASSERT_TRUE(world.scene()->care_tools().is_cleaning());
  play.scrub_until_done(30.0);
  EXPECT_FALSE(world.scene()->care_tools().is_cleaning());
  EXPECT_DOUBLE_EQ(rec::get_real(world.saved_place(), "water_state"), 100.0);

  // The grown pair is started; a few minutes later a fry is born.
  ASSERT_TRUE(play.press_status_action("breed"));
  world.wait(6.0);
  world.clock.advance(10 * 60);
  world.wait(2.0);
  EXPECT_EQ(saved_fish(world), 3u);

  // One fish sold from the residents list.
  const int64_t coins_before_sale = world.state->fish_coins;
  ASSERT_EQ(coins_before_sale, GameState::STARTING_FISH_COINS);  // both fish were free
  ASSERT_TRUE(play.press_top_button("UI/ResidentsButton"));
  world.wait(0.5);
  ASSERT_TRUE(play.press(play.find_named("UI/ResidentsPopup", "ActionButton")));
  world.wait(0.5);
  EXPECT_EQ(saved_fish(world), 2u);
  const int64_t coins_after_sale = world.state->fish_coins;
  EXPECT_GE(coins_after_sale, coins_before_sale);
  EXPECT_EQ(rec::get_int(world.saved_game(), "fish_coins"), coins_after_sale);
  EXPECT_EQ(world.place()["fish"].size(), 2u);
  ASSERT_TRUE(play.press(play.find_named("UI/ResidentsPopup", "CloseButton")));
  world.wait(0.5);

  // A ground, then a plant on it.
  ASSERT_TRUE(play.press_actions_panel("ground"));
  world.wait(0.5);
  ASSERT_TRUE(play.press(play.find_named("UI/GroundSelectPopup", "Card_cat_litter_sand")));
  world.wait(0.5);
  EXPECT_EQ(rec::get_string(world.saved_place(), "ground_id"), "cat_litter_sand");
  play.press(play.find_named("UI/GroundSelectPopup", "CloseButton"));
  world.wait(0.5);
  ASSERT_TRUE(play.press_actions_panel("plants"));
  world.wait(0.5);
  ASSERT_TRUE(play.press(play.find_named("UI/PlantsSelectPopup", "Card_basic_bush")));
  world.wait(0.5);
  const Record plants = rec::get_array(world.saved_place(), "plants");
  ASSERT_EQ(plants.size(), 1u);
  EXPECT_EQ(rec::get_string(plants[0], "plant_id"), "basic_bush");
  play.press(play.find_named("UI/PlantsSelectPopup", "CloseButton"));
  world.wait(0.5);
  EXPECT_EQ(rec::get_int(world.saved_game(), "fish_coins"), coins_after_sale - 20 - 18);  // the sand and the bush

  // Back to the room: the place keeps everything it was given.
  ASSERT_TRUE(play.press_top_button("UI/BackButton"));
  world.wait(1.0);
  EXPECT_EQ(world.h.tree().current_scene_name(), ROOM_LAYOUT);
  const Record kept = world.saved_place();
  EXPECT_EQ(rec::get_string(kept, "aquarium_id"), "cup");
  EXPECT_EQ(rec::get_array(kept, "fish").size(), 2u);
  EXPECT_EQ(rec::get_array(kept, "plants").size(), 1u);
}

}  // namespace
}  // namespace aq::screen_test
