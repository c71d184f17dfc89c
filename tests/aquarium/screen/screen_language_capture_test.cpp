// The aquarium screen with each of its panels and windows open, in every language: every text
// translated and inside its box, the cached layers drawn as their nodes and in their place, and a
// capture of each view.

#include <gtest/gtest.h>

#include <functional>

#include "aquarium/screen/scene_windows.hpp"
#include "aquarium/screen/screen_play_driver.hpp"
#include "aquarium/screen/screen_test_world.hpp"
#include "aquarium/screen/speedup_flow.hpp"
#include "aquarium/timers/aquarium_event_timers_panel.hpp"
#include "aquarium/timers/aquarium_speedup_offer_popup.hpp"
#include "aquarium/timers/timers_test_world.hpp"
#include "engine/tree/cached_layer_order.hpp"
#include "engine/tree/scene_tree.hpp"
#include "support/layer_check.hpp"

namespace aq::screen_test {
namespace {

using timers_test::fish;

// Builds one furnished cup for a language and walks a single screen through its panels and windows
// in a fixed order, checking and capturing each stop. The look lambda holds the checks, close puts
// a window away, and ScreenPlayDriver makes the presses, so each view relies on the previous one
// having been left properly. Failed checks inside look still let the walk go on to the next view.
constexpr int64_t HOUR = 3600;

// A cup lived in: a pregnant female, her mate and a fry, a bush on sand, cloudy water.
Record lived_in_cup() {
  // The pregnancy has two hours left at the start, so it is still running when the test looks for
  // a SpeedupButton in the events panel.
  Record list = Record::array({fish("mum", "female", 5 * HOUR, {{"pregnancy_finish_unix", ScreenWorld::NOW + 2 * HOUR}}),
                               fish("dad", "male", 5 * HOUR), fish("kid", "male", 120)});
  Record plants = Record::array({Record{{"plant_id", "basic_bush"}, {"plant_uid", "p1"}, {"stage", 1},
                                        {"planted_unix", ScreenWorld::NOW - 600}}});
  return {{"fish", list}, {"plants", plants}, {"ground_id", "cat_litter_sand"}, {"water_state", 62}, {"hunger_value", 48.0}};
}

class ScreenInEveryLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(ScreenInEveryLanguage, every_panel_and_window_shows_translated_texts_that_fit) {
  const std::string language = GetParam();
  ScreenWorld world;
  ASSERT_TRUE(world.h.ok());
  ScreenPlayDriver play(world);
  // The settings are edited as a local copy and handed back before the screen opens, so its texts
  // are built in the chosen language from the start.
  Record settings = world.state->get_app_settings();
  settings["language_id"] = language;
  world.state->set_app_settings(settings, false);
  world.state->fish_coins = 1234;
  world.state->first_residents_tutorial_done = true;
  world.state->first_events_tutorial_done = true;
  AquariumScene& scene = world.open("cup", lived_in_cup());
  ASSERT_EQ(world.l10n->current_language_id(), language);
  world.dismiss_story_windows();

  auto look = [&](const std::string& view) {
    // The second of waiting lets a window finish opening before anything is measured. View and
    // language both go into the capture's name, as in aquarium_screen_events_ru.png, so no view
    // overwrites another.
    world.wait(1.0);
    world.h.draw();
    SCOPED_TRACE(view);
    test::check_texts(world.h.tree().root(), language);
    EXPECT_TRUE(world.h.save_png(capture_path("aquarium_screen_" + view + "_" + language + ".png")));
    const test::LayerDifference layers = test::layer_difference(world.h);
    EXPECT_LE(layers.largest, test::LAYER_TOLERANCE) << layers;
    EXPECT_EQ(node_drawn_between_layer_nodes(world.h.tree().root()), "");
  };
  // Takes the first shown CloseButton under UI, so it is meant for moments when a single window is
  // up.
  auto close = [&] {
    ASSERT_TRUE(play.press(play.find_named("UI", "CloseButton")));
    world.wait(1.0);
  };

  look("panels");
  ASSERT_TRUE(play.press_top_button("UI/EventsButton"));
  look("events");
  ASSERT_TRUE(play.press(play.find_named(scene.windows().events_panel(), "SpeedupButton")));
  look("speedup_offer");
  ASSERT_TRUE(play.press(play.find_named(scene.speedups().popup(), "CancelButton")));
  // A second press on the same button closes the events panel, which would otherwise still be open
  // in the shop views.
  ASSERT_TRUE(play.press_top_button("UI/EventsButton"));
  world.wait(1.0);
  for (const char* shop : {"fish", "plants", "ground", "equipment", "decor", "care"}) {
    ASSERT_TRUE(play.press_actions_panel(shop)) << shop;
    look(std::string("shop_") + shop);
    close();
  }
  // The loop has already closed the care menu, so it is opened again to reach the inspection card
  // inside it.
  ASSERT_TRUE(play.press_actions_panel("care"));
  world.wait(1.0);
  ASSERT_TRUE(play.press(play.find_named("UI/CarePopup", "Card_inspect")));
  look("inspection");
  close();
  ASSERT_TRUE(play.press_top_button("UI/ResidentsButton"));
  look("residents");
  close();
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenInEveryLanguage, ::testing::Values("ru", "en", "es", "tr"));

}  // namespace
}  // namespace aq::screen_test
