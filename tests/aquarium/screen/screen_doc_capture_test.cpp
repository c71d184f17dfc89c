// Captures of a played cup and a played jar for the project's documents: the cup as the bottle
// pours over its fed residents, the jar with five species among its plants and equipment.

#include <gtest/gtest.h>

#include "aquarium/screen/care_tools.hpp"
#include "aquarium/screen/screen_play_driver.hpp"
#include "aquarium/screen/screen_test_world.hpp"
#include "aquarium/views/aquarium_scene_visuals.hpp"
#include "aquarium/views/fish_view.hpp"
#include "engine/tree/cached_layer_order.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "support/layer_check.hpp"

namespace aq::screen_test {
namespace {

constexpr int64_t HOUR = 3600;

// A fish of that age, swimming from its own spot of the water (0..1 across and down).
Record grown(Record fish, int64_t now, int64_t age, Vector2 spot) {
  fish["created_unix"] = now - age;
  fish["position_norm"] = rec::from_vector2(spot);
  return fish;
}

// A plant planted three days ago, grown up by now.
Record grown_plant(const char* id, const RuleContext& ctx, int64_t now, double x, double y) {
  Record plant = AquariumPlantRuntime::create_plant(id, ctx, rec::from_vector2({x, y}));
  plant["created_unix"] = now - 72 * HOUR;
  return plant;
}

TEST(ScreenDocCapture, a_played_cup_as_the_bottle_pours) {
  ScreenWorld world;
  ASSERT_TRUE(world.h.ok());
  ScreenPlayDriver play(world);
  world.state->first_residents_tutorial_done = true;
  world.state->first_events_tutorial_done = true;
  const RuleContext ctx = world.state->rule_context();
  const int64_t now = world.clock.unix_now();
  Record fish = Record::array({grown(FishFactory::create_fish(ctx, "kotfish", "male", ""), now, 5 * HOUR, {0.25, 0.3}),
                               grown(FishFactory::create_fish(ctx, "kotfish", "female", ""), now, 5 * HOUR, {0.7, 0.55}),
                               grown(FishFactory::create_fish(ctx, "kotfish", "male", ""), now, 200, {0.4, 0.7})});
  Record plants = Record::array({grown_plant("basic_bush", ctx, now, 0.35, 0.9), grown_plant("lazy_grass", ctx, now, 0.66, 0.9)});
  AquariumScene& scene = world.open(
      "cup", {{"fish", fish}, {"plants", plants}, {"ground_id", "cat_litter_sand"}, {"water_state", 88}, {"hunger_value", 42.0}});
  world.dismiss_story_windows();
  ASSERT_TRUE(play.press_status_action("feed"));
  play.pour_until_done(1.4);
  ASSERT_TRUE(scene.care_tools().is_feeding());
  world.h.draw();
  EXPECT_TRUE(world.h.save_png(capture_path("aquarium_screen_cup.png")));
  const test::LayerDifference layers = test::layer_difference(world.h);
  EXPECT_LE(layers.largest, test::LAYER_TOLERANCE) << layers;
  EXPECT_EQ(node_drawn_between_layer_nodes(world.h.tree().root()), "");
  const test::LayerDifference resampled = test::resampled_difference(world.h);
  EXPECT_EQ(resampled.largest, 0) << resampled;
  EXPECT_EQ(scene.visuals().all_fish_views().size(), 3u);
}

// The jar with five species among its plants, its equipment and its coins, its story windows
// closed.
AquariumScene& open_played_jar(ScreenWorld& world) {
  world.state->first_residents_tutorial_done = true;
  world.state->first_events_tutorial_done = true;
  const RuleContext ctx = world.state->rule_context();
  const int64_t now = world.clock.unix_now();
  const char* species[] = {"kotfish", "fish_02_spoon_tail", "fish_03_mosquito_tail", "fish_04_puddle_pancake",
                           "fish_05_bubble_loach", "kotfish"};
  Record fish = Record::array();
  for (int i = 0; i < 6; ++i) {
    const Vector2 spot{0.2 + 0.6 * ((i * 37) % 6) / 5.0, 0.2 + 0.55 * i / 5.0};
    fish.push_back(grown(FishFactory::create_fish(ctx, species[i], i % 2 ? "female" : "male", ""), now, 10 * HOUR, spot));
  }
  Record plants = Record::array();
  const double spots[][2] = {{0.27, 0.9}, {0.42, 0.92}, {0.6, 0.92}, {0.74, 0.9}};
  const char* plant_ids[] = {"basic_bush", "lazy_grass", "bubble_weed", "unsure_moss"};
  for (int i = 0; i < 4; ++i) {
    plants.push_back(grown_plant(plant_ids[i], ctx, now, spots[i][0], spots[i][1]));
  }
  AquariumScene& scene = world.open(
      "jar3l", {{"fish", fish},
                {"plants", plants},
                {"ground_id", "pebbles_brown"},
                {"water_state", 93},
                {"hunger_value", 86.0},
                {"equipment", Record::array({"filter_small_02", "lamp_basic", "aerator_basic"})}});
  world.state->fish_coins = 386;
  world.dismiss_story_windows();
  return scene;
}

TEST(ScreenDocCapture, a_played_jar_with_five_species) {
  ScreenWorld world;
  ASSERT_TRUE(world.h.ok());
  AquariumScene& scene = open_played_jar(world);
  world.h.draw();
  EXPECT_TRUE(world.h.save_png(capture_path("aquarium_screen_jar.png")));
  const test::LayerDifference layers = test::layer_difference(world.h);
  EXPECT_LE(layers.largest, test::LAYER_TOLERANCE) << layers;
  EXPECT_EQ(node_drawn_between_layer_nodes(world.h.tree().root()), "");
  const test::LayerDifference resampled = test::resampled_difference(world.h);
  EXPECT_EQ(resampled.largest, 0) << resampled;
  EXPECT_EQ(scene.visuals().all_fish_views().size(), 6u);
}

// The same jar drawn by OpenGL, as the desktop and the web draw it (where this machine has it
// without a display): its layers, the status rows inside the status panel too, show what
// drawing its nodes directly shows.
TEST(ScreenDocCapture, the_played_jar_drawn_by_opengl_shows_its_layers_as_its_nodes) {
  ScreenWorld world(HeadlessRenderer::OpenGL);
  if (!world.h.ok()) GTEST_SKIP() << "no OpenGL renderer without a display on this machine";
  open_played_jar(world);
  const test::LayerDifference layers = test::layer_difference(world.h);
  EXPECT_LE(layers.largest, test::LAYER_TOLERANCE) << layers;
}

}  // namespace
}  // namespace aq::screen_test
