/*
 * Checks when a button fires under mouse, touch and direct presses, in a headless tree. Each test
 * starts from the screen built in SetUp, sends input through the harness and reads the counter
 * raised by the button's signal.
 */
#include <gtest/gtest.h>

#include "engine/headless/headless.hpp"
#include "engine/ui/button.hpp"

namespace aq {
namespace {

// A screen with one button at (100,100)-(300,160) that counts its presses.
struct ButtonScreen : ::testing::Test {
  Headless h;
  Button* button = nullptr;
  int fired = 0;

  void SetUp() override {
    ASSERT_TRUE(h.ok());
    auto screen = std::make_unique<Node>("Screen");
    button = &screen->add<Button>("Ok", "Готово");
    button->set_rect({{100, 100}, {200, 60}});
    button->pressed.connect([this] { ++fired; });
    h.tree().set_scene(std::move(screen), "test");
    h.step();
  }
};

TEST_F(ButtonScreen, a_mouse_click_fires_once_on_release) {
  h.mouse_down({150, 130});
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(button->is_pressing());
  h.mouse_up({150, 130});
  EXPECT_EQ(fired, 1);
}

TEST_F(ButtonScreen, a_release_outside_the_button_does_not_fire) {
  h.mouse_down({150, 130});
  h.mouse_up({400, 400});
  EXPECT_EQ(fired, 0);
}

TEST_F(ButtonScreen, a_tap_fires_once_and_the_synthetic_mouse_click_after_it_is_ignored) {
  h.tap({150, 130});
  EXPECT_EQ(fired, 1);
  // The count stays at 1 because the click is marked as made from a touch, whatever its place or
  // time.
  h.synthetic_mouse_click({150, 130});
  EXPECT_EQ(fired, 1);
}

TEST_F(ButtonScreen, the_web_rule_ignores_a_mouse_click_near_a_recent_touch_only) {
  h.tree().input_translator().set_time_distance_rule(true);
  h.tap({150, 130});
  // The click lies about 11 px from the tap, so both limits are met.
  h.click({160, 135});  // within 24 px and 700 ms: the browser's echo
  EXPECT_EQ(fired, 1);
  h.advance_seconds(0.8);
  h.click({160, 135});  // later: a real click
  EXPECT_EQ(fired, 2);
  h.tap({150, 130});
  // About 102 px away, so distance alone makes it real; the tap brought the count to 3 and this
  // click makes it 4.
  h.click({250, 150});  // far from the touch: a real click
  EXPECT_EQ(fired, 4);
}

TEST_F(ButtonScreen, a_disabled_button_does_not_fire) {
  button->set_disabled(true);
  h.click({150, 130});
  h.tap({150, 130});
  EXPECT_EQ(fired, 0);
  button->set_disabled(false);
  h.click({150, 130});
  EXPECT_EQ(fired, 1);
}

TEST_F(ButtonScreen, a_freed_button_gets_no_input_even_before_the_frame_ends) {
  // The node is only marked here and leaves the tree at the next step, so input sent in between
  // must already pass it by.
  button->queue_free();
  h.click({150, 130});
  EXPECT_EQ(fired, 0);
  h.step();
  EXPECT_EQ(h.find("Ok"), nullptr);
  h.click({150, 130});
  EXPECT_EQ(fired, 0);
}

TEST_F(ButtonScreen, a_button_freed_while_held_does_not_fire_on_release) {
  h.mouse_down({150, 130});
  button->queue_free();
  // The press began on a live button, so the release must check again that it is still there.
  h.mouse_up({150, 130});
  EXPECT_EQ(fired, 0);
}

TEST_F(ButtonScreen, the_harness_presses_a_node_by_path) {
  EXPECT_TRUE(h.press("Ok"));
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(h.press("Missing"));
}

}  // namespace
}  // namespace aq
