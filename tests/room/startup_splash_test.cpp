/*
 * Checks the start-up screen and the white fade that carries it into the room. The splash fixture
 * opens the splash and runs one frame, then moves time forward and reads opacities and the current
 * scene. The fade tests call the transition service directly, once with two requests in a row and
 * once with a scene that does not exist.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/color_rect.hpp"
#include "engine/ui/label.hpp"
#include "support/log_capture.hpp"
#include "room/room_test_support.hpp"
#include "room/startup_splash.hpp"

namespace aq::room_test {
namespace {

struct SplashScreen : ::testing::Test {
  RoomWorld world;
  void SetUp() override {
    ASSERT_TRUE(world.h.ok());
    world.start_game();
    ASSERT_TRUE(world.h.tree().change_scene(STARTUP_SPLASH_LAYOUT).ok);
    world.h.step();
  }
  SceneTransition& transition() { return *world.services.get<SceneTransition>(SceneTransition::SERVICE_NAME); }
  const std::string& scene() { return world.h.tree().current_scene_name(); }
};

TEST_F(SplashScreen, shows_the_brand_label_and_hides_the_aquarium_label) {
  auto* brand = world.screen()->get_node_as<Label>("Content/TirelGameLabel");
  ASSERT_NE(brand, nullptr);
  EXPECT_EQ(brand->text(), "Tirel Game");
  EXPECT_DOUBLE_EQ(brand->modulate().a, 0.0);
  EXPECT_FALSE(world.screen()->get_node("Content/AquariumLabel")->is_visible());
}

TEST_F(SplashScreen, fades_the_logo_in_after_its_delay) {
  Node* logo = world.screen()->get_node("Content/Logo");
  world.wait_seconds(0.2);
  // 0.2 seconds is still inside the delay; 1.25 seconds in total is past both the delay and the
  // fade.
  EXPECT_DOUBLE_EQ(logo->modulate().a, 0.0);
  world.wait_seconds(0.25 + 0.8);
  EXPECT_NEAR(logo->modulate().a, 1.0, 1e-9);
}

TEST_F(SplashScreen, reaches_the_room_under_the_white_after_three_and_a_half_seconds) {
  // Stops just short of the change at 3.5 seconds; the next 0.2 seconds step over it, while the
  // white is still nearly opaque.
  world.wait_seconds(3.45);
  EXPECT_EQ(scene(), STARTUP_SPLASH_LAYOUT);
  EXPECT_FALSE(transition().is_transitioning());
  world.wait_seconds(0.2);
  EXPECT_EQ(scene(), "scenes/rooms/room_scene_01");
  ASSERT_TRUE(transition().is_transitioning());
  ColorRect* white = transition().overlay();
  EXPECT_TRUE(white->is_visible());
  EXPECT_GT(white->modulate().a, 0.8);
  // Long enough for the white to fade away, after which the overlay is hidden and not just
  // transparent.
  world.wait_seconds(0.9);
  EXPECT_FALSE(transition().is_transitioning());
  EXPECT_FALSE(white->is_visible());
}

TEST(SceneTransitionFade, keeps_full_white_for_two_frames_then_fades_and_ignores_a_second_call) {
  RoomWorld world;
  world.start_game();
  auto& transition = *world.services.get<SceneTransition>(SceneTransition::SERVICE_NAME);
  int done = 0;
  transition.change_scene_with_white_fade("scenes/rooms/room_scene_01", 0.5, [&done] { ++done; });
  // Asks for another scene while the first change is under way. The shared counter stands at 1
  // right after this call and reaches 2 when the fade is over, and the scene stays the one asked
  // for first.
  transition.change_scene_with_white_fade(STARTUP_SPLASH_LAYOUT, 0.5, [&done] { ++done; });
  EXPECT_EQ(done, 1);
  world.h.step();
  EXPECT_DOUBLE_EQ(transition.overlay()->modulate().a, 1.0);
  world.h.step();
  EXPECT_GT(transition.overlay()->modulate().a, 0.9);
  world.wait_seconds(0.6);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(world.h.tree().current_scene_name(), "scenes/rooms/room_scene_01");
}

TEST(SceneTransitionFade, a_failed_change_hides_the_white_clears_the_mark_and_says_why) {
  RoomWorld world;
  auto& transition = *world.services.get<SceneTransition>(SceneTransition::SERVICE_NAME);
  // The reason is taken from the tree itself, so the expected log line follows its wording. This
  // happens before the capture starts.
  const std::string why = world.h.tree().change_scene("scenes/missing").error;
  bool done = false;
  test::LogCapture log;
  transition.change_scene_with_white_fade("scenes/missing", 0.5, [&done] { done = true; });
  // A failed change still calls back, so a caller waiting for the end is not left hanging.
  EXPECT_TRUE(done);
  EXPECT_FALSE(transition.is_transitioning());
  EXPECT_FALSE(transition.overlay()->is_visible());
  const std::string wanted = "Failed to change scene to scenes/missing: " + why;
  EXPECT_NE(std::find(log.lines().begin(), log.lines().end(), wanted), log.lines().end());
}

}  // namespace
}  // namespace aq::room_test
