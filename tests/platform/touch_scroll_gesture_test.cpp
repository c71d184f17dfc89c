/*
 * Feeds the scroll gesture touches, mouse events and times directly, with no widgets involved.
 * Each call returns a step saying whether to consume the event, whether to release the pressed
 * button and where to scroll. A press fixes the start point and the owning pointer, and later
 * moves are judged against them, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "platform/touch_scroll_gesture.hpp"

namespace aq {
namespace {

// Starts 100 px down and scrolls only vertically, which is why the drags below expect offsets
// counted from 100.
const ScrollListView LIST{true, true, false, 0, 100};
const ScrollListView OUTSIDE{false, true, false, 0, 100};
// Passed as a callable that describes what lies under the press: a button here, a slider in the
// next one.
const auto ON_BUTTON = [] { return PressTarget{false, true}; };
const auto ON_SLIDER = [] { return PressTarget{true, false}; };

TEST(TouchScrollGesture, a_short_tap_lets_the_button_fire) {
  TouchScrollGesture gesture;
  gesture.touch(0, true, {50, 50}, 0, LIST, ON_BUTTON);
  EXPECT_FALSE(gesture.touch_drag(0, {55, 58}, 10).consume);
  const GestureStep release = gesture.touch(0, false, {55, 58}, 20, LIST, ON_BUTTON);
  EXPECT_FALSE(release.consume);
  EXPECT_FALSE(release.release_start_button);
  EXPECT_EQ(gesture.pointer(), TouchScrollGesture::Pointer::None);
}

TEST(TouchScrollGesture, twelve_pixels_down_scroll_by_twelve_and_swallow_the_release) {
  TouchScrollGesture gesture;
  gesture.mouse_button(true, true, {50, 50}, 5000, LIST, ON_BUTTON);
  const GestureStep drag = gesture.mouse_motion({50, 62}, true);
  EXPECT_TRUE(drag.consume);
  EXPECT_TRUE(drag.release_start_button);
  // The content follows the pointer: 12 px down from an offset of 100 gives 100 - 12 = 88.
  EXPECT_EQ(drag.scroll_vertical, 88);
  EXPECT_FALSE(drag.scroll_horizontal.has_value());
  const GestureStep release = gesture.mouse_button(true, false, {50, 62}, 5100, LIST, ON_BUTTON);
  EXPECT_TRUE(release.consume);
  EXPECT_TRUE(release.release_start_button);
}

TEST(TouchScrollGesture, a_slider_keeps_sideways_moves_and_gives_up_steep_ones) {
  TouchScrollGesture gesture;
  gesture.touch(0, true, {0, 0}, 0, LIST, ON_SLIDER);
  EXPECT_FALSE(gesture.touch_drag(0, {30, 2}, 10).consume);
  // The move is measured from the press, 5 across and 13 down, so it is steep. From the previous
  // point it would be 25 back and 11 down, still mostly sideways.
  EXPECT_TRUE(gesture.touch_drag(0, {5, 13}, 20).consume);
}

TEST(TouchScrollGesture, a_second_finger_changes_nothing) {
  TouchScrollGesture gesture;
  gesture.touch(0, true, {0, 0}, 0, LIST, ON_BUTTON);
  gesture.touch(1, true, {10, 10}, 5, LIST, ON_BUTTON);
  EXPECT_FALSE(gesture.touch_drag(1, {10, 60}, 6).consume);
  gesture.touch(1, false, {10, 60}, 7, LIST, ON_BUTTON);
  EXPECT_EQ(gesture.pointer(), TouchScrollGesture::Pointer::Touch);
  // Finger 0 still owns the gesture, and its 20 px move gives 100 - 20 = 80; finger 1's 50 px move
  // left no trace.
  EXPECT_EQ(gesture.touch_drag(0, {0, 20}, 8).scroll_vertical, 80);
}

TEST(TouchScrollGesture, mouse_presses_that_copy_a_recent_touch_are_ignored) {
  TouchScrollGesture gesture;
  // The touch begins no gesture because it is outside the list, yet its place and time are still
  // remembered. A mouse press 10 px away and 300 ms later is taken as its copy; at 800 ms it
  // counts as a real press.
  gesture.touch(0, true, {100, 100}, 1000, OUTSIDE, ON_BUTTON);
  gesture.touch(0, false, {100, 100}, 1000, OUTSIDE, ON_BUTTON);
  gesture.mouse_button(true, true, {110, 100}, 1300, LIST, ON_BUTTON);
  EXPECT_EQ(gesture.pointer(), TouchScrollGesture::Pointer::None);
  gesture.mouse_button(true, true, {110, 100}, 1800, LIST, ON_BUTTON);
  EXPECT_EQ(gesture.pointer(), TouchScrollGesture::Pointer::Mouse);
}

TEST(TouchScrollGesture, presses_outside_begin_nothing_and_a_released_button_ends_the_mouse_gesture) {
  TouchScrollGesture gesture;
  gesture.mouse_button(true, true, {0, 0}, 0, OUTSIDE, ON_BUTTON);
  EXPECT_EQ(gesture.pointer(), TouchScrollGesture::Pointer::None);
  gesture.mouse_button(true, true, {0, 0}, 0, LIST, ON_BUTTON);
  // The false says the button is no longer held, so the 40 px move ends the gesture instead of
  // becoming a drag.
  const GestureStep motion = gesture.mouse_motion({0, 40}, false);
  EXPECT_FALSE(motion.consume);
  EXPECT_EQ(gesture.pointer(), TouchScrollGesture::Pointer::None);
}

TEST(TouchScrollGesture, a_list_scrolling_neither_way_still_swallows_a_drag) {
  TouchScrollGesture gesture;
  gesture.mouse_button(true, true, {0, 0}, 0, ScrollListView{true, false, false, 0, 0}, ON_BUTTON);
  const GestureStep drag = gesture.mouse_motion({9, 9}, true);
  EXPECT_TRUE(drag.consume);
  EXPECT_TRUE(drag.release_start_button);
  EXPECT_FALSE(drag.scroll_vertical.has_value());
}

}  // namespace
}  // namespace aq
