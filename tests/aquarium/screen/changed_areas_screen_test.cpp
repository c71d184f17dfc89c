// The aquarium left alone with each window a player may leave open over it: the loop's frames draw
// only the areas where the fish and the bubbles move, and what they show is exactly what drawing
// the whole screen shows; the cached layers still show what drawing their nodes directly shows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aquarium/screen/scene_windows.hpp"
#include "aquarium/screen/screen_play_driver.hpp"
#include "aquarium/screen/screen_test_world.hpp"
#include "aquarium/screen/speedup_flow.hpp"
#include "aquarium/timers/aquarium_event_timers_panel.hpp"
#include "aquarium/timers/aquarium_speedup_offer_popup.hpp"
#include "aquarium/timers/timers_test_world.hpp"
#include "notices/fish_accountant_popup.hpp"
#include "support/layer_check.hpp"

namespace aq::screen_test {
namespace {

using timers_test::fish;

constexpr int64_t HOUR = 3600;
constexpr uint64_t WHOLE_SCREEN = 1280 * 720;

// A jar with swimming fish, two of them dead (the accountant greets the player), a pregnant
// female (the events panel has a timer to speed up) and an aerator's bubbles.
Record lived_in_jar() {
  Record list = Record::array({fish("old1", "male", 400 * HOUR), fish("old2", "female", 400 * HOUR),
                               fish("mum", "female", 5 * HOUR, {{"pregnancy_finish_unix", ScreenWorld::NOW + 2 * HOUR}}),
                               fish("dad", "male", 5 * HOUR), fish("kid", "male", 120), fish("kid2", "female", 600)});
  return {{"fish", list},
          {"ground_id", "pebbles_brown"},
          {"water_state", 80},
          {"hunger_value", 70.0},
          {"equipment", Record::array({"filter_small_02", "lamp_basic", "aerator_basic"})}};
}

struct ChangedAreasOverTheJar : ::testing::Test {
  ScreenWorld world;
  ScreenPlayDriver play{world};

  void SetUp() override {
    ASSERT_TRUE(world.h.ok());
    world.state->fish_coins = 1234;
    world.state->first_residents_tutorial_done = true;
    world.state->first_events_tutorial_done = true;
    world.open("jar3l", lived_in_jar());
    world.dismiss_story_windows();
  }

  // A second and a half of the loop's frames as the window rests: most drawn frames draw only
  // small areas, and each third frame's areas show exactly what drawing that frame whole shows.
  void watch(const std::string& view) {
    SCOPED_TRACE(view);
    world.wait(1.0);  // the window has opened
    int in_areas = 0;
    for (int frame = 0; frame < 90; ++frame) {
      const int presented = world.h.presented_frames();
      world.h.run_frames(1);
      if (world.h.presented_frames() == presented) continue;
      if (world.h.tree().drawn_areas() && world.h.tree().pixels_drawn() < WHOLE_SCREEN / 4) ++in_areas;
      if (frame % 3 == 2) {
        ASSERT_TRUE(world.h.drawn_areas_match_whole_frame()) << "frame " << frame;
      }
    }
    EXPECT_GE(in_areas, 75) << "the fish swim in small areas of the screen";
    const test::LayerDifference layers = test::layer_difference(world.h);
    EXPECT_LE(layers.largest, test::LAYER_TOLERANCE) << layers;
  }
  void close() {
    ASSERT_TRUE(play.press(play.find_named("UI", "CloseButton")));
    world.wait(1.0);
  }
};

TEST_F(ChangedAreasOverTheJar, every_window_an_idle_player_leaves_open_shows_the_fish_moving_as_a_whole_frame_does) {
  auto* accountant = world.scene()->get_node_as<FishAccountantPopup>("UI/FishAccountantPopup");
  ASSERT_TRUE(accountant != nullptr && accountant->is_visible_in_tree()) << "the accountant greets the player";
  watch("accountant");
  accountant->close_popup();
  watch("no window");

  ASSERT_TRUE(play.press_top_button("UI/EventsButton"));
  watch("events");
  ASSERT_TRUE(play.press(play.find_named(world.scene()->windows().events_panel(), "SpeedupButton")));
  watch("speedup_offer");
  ASSERT_TRUE(play.press(play.find_named(world.scene()->speedups().popup(), "CancelButton")));
  ASSERT_TRUE(play.press_top_button("UI/EventsButton"));
  world.wait(1.0);

  ASSERT_TRUE(play.press_actions_panel("fish"));
  watch("fish shop");
  close();
  ASSERT_TRUE(play.press_top_button("UI/ResidentsButton"));
  watch("residents");
  close();
  ASSERT_TRUE(world.click("UI/AchievementsButton"));
  watch("goals");
  close();
  world.state->unlocked_fish_species["fish_02_spoon_tail"] = true;
  world.scene()->queue_fish_unlock_popup("fish_02_spoon_tail");
  watch("species notice");
}

}  // namespace
}  // namespace aq::screen_test
