// While the bottle pours, the status panel keeps the picture of its still parts: each feeding
// step draws afresh only the satiety row's bar and percentage, and the screen shows what
// drawing every node directly shows.

#include <gtest/gtest.h>

#include "aquarium/panels/aquarium_status_panel.hpp"
#include "aquarium/panels/panel_action_button.hpp"
#include "aquarium/screen/care_tools.hpp"
#include "aquarium/screen/screen_play_driver.hpp"
#include "aquarium/screen/screen_test_world.hpp"
#include "engine/draw/cached_layer.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/label.hpp"
#include "rules/fish/fish_factory.hpp"
#include "support/layer_check.hpp"

namespace aq::screen_test {
namespace {

TEST(FeedingRedraw, a_feeding_step_draws_afresh_only_the_satiety_row_of_the_status_panel) {
  ScreenWorld world;
  ASSERT_TRUE(world.h.ok());
  ScreenPlayDriver play(world);
  world.state->first_residents_tutorial_done = true;
  world.state->first_events_tutorial_done = true;
  const RuleContext ctx = world.state->rule_context();
  Record fish = Record::array({FishFactory::create_fish(ctx, "kotfish", "male", ""),
                               FishFactory::create_fish(ctx, "kotfish", "female", "")});
  AquariumScene& scene = world.open("cup", {{"fish", fish}, {"water_state", 88}, {"hunger_value", 8.0}});
  world.dismiss_story_windows();
  ASSERT_TRUE(play.press_status_action("feed"));
  AquariumStatusPanel& panel = *scene.status_panel();
  auto& percent = *panel.content().get_node_as<Label>("Row_hunger/TitleLine/Percent");
  ASSERT_NE(cached_layer_of(percent), nullptr);
  const CachedLayer& still = *cached_layer_of(panel);
  const CachedLayer& row = *cached_layer_of(percent);

  // The bottle held over the water and shaken, each frame drawn, as the game's loop draws it.
  const Vector2 at = play.above_water();
  world.h.mouse_move(at);
  world.h.step();
  world.h.mouse_down(at);
  auto pour_frame = [&](int i) {
    world.h.mouse_move(at + Vector2{i % 2 == 0 ? 9.0 : -9.0, 0.0}, true);
    world.h.step();
    world.h.draw();
  };
  for (int i = 0; i < 10; ++i) pour_frame(i);
  ASSERT_TRUE(scene.care_tools().is_feeding());
  // Frames in which the percentage moved while the quick actions' texts stayed (a new hint on
  // the feed button is a change of the still parts), and how many of them drew those afresh.
  const PanelActionButton& feed = *panel.quick_action("feed");
  const uint64_t row_before = row.renders();
  int feeding_steps = 0, still_redrawn = 0;
  for (int i = 0; i < 240 && scene.care_tools().is_feeding(); ++i) {
    const std::string shown = percent.text(), hint = feed.hint_text();
    const uint64_t still_before = still.renders();
    pour_frame(i);
    if (percent.text() == shown || feed.hint_text() != hint) continue;
    ++feeding_steps;
    if (still.renders() != still_before) ++still_redrawn;
  }
  ASSERT_TRUE(scene.care_tools().is_feeding());
  EXPECT_GE(feeding_steps, 5);
  EXPECT_EQ(still_redrawn, 0) << "the panel's background, header, texts and buttons";
  EXPECT_GT(row.renders(), row_before);
  EXPECT_TRUE(world.h.save_png(capture_path("feeding_status_panel.png")));
  const test::LayerDifference layers = test::layer_difference(world.h);
  EXPECT_LE(layers.largest, test::LAYER_TOLERANCE) << layers;
  world.h.mouse_up(at);
}

}  // namespace
}  // namespace aq::screen_test
