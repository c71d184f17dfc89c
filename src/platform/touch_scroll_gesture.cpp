/*
 * Turns touch and mouse events into scroll answers, following one pointer at a time. A press goes
 * to begin, which records the starting point and scroll; moves go to update and the release to
 * finish, which returns to rest. Events of other fingers leave the followed gesture alone.
 */
#include "platform/touch_scroll_gesture.hpp"

namespace aq {

// The last touch's time and place are kept on purpose: mouse presses emulated from it can still
// arrive after the gesture has ended.
void TouchScrollGesture::reset() {
  pointer_ = Pointer::None;
  touch_index_ = -1;
  start_position_ = {};
  start_scroll_horizontal_ = 0;
  start_scroll_vertical_ = 0;
  dragging_ = false;
  started_on_slider_ = false;
  start_button_ = false;
}

void TouchScrollGesture::begin(Pointer pointer, int index, Vector2 position, const ScrollListView& list,
                               const TargetLookup& target) {
  pointer_ = pointer;
  touch_index_ = index;
  start_position_ = position;
  start_scroll_horizontal_ = list.scroll_horizontal;
  start_scroll_vertical_ = list.scroll_vertical;
  scrolls_vertically_ = list.scrolls_vertically;
  scrolls_horizontally_ = list.scrolls_horizontally;
  dragging_ = false;
  // An empty lookup counts as neither slider nor button.
  const PressTarget under = target ? target() : PressTarget{};
  started_on_slider_ = under.on_slider;
  start_button_ = under.on_button;
}

GestureStep TouchScrollGesture::update(Vector2 position) {
  GestureStep step;
  const Vector2 offset = position - start_position_;
  if (!dragging_) {
    // Checked only until the drag starts; afterwards the list follows the pointer even back to
    // where it began.
    if (!TouchScrollRules::is_drag(offset, threshold_, started_on_slider_, scrolls_vertically_, scrolls_horizontally_)) {
      return step;
    }
    dragging_ = true;
    step.release_start_button = start_button_;
  }
  // Counted from the scroll at the press and the whole offset, not from the previous event, so
  // rounding does not add up.
  if (scrolls_vertically_) step.scroll_vertical = TouchScrollRules::dragged_scroll(start_scroll_vertical_, offset.y);
  if (scrolls_horizontally_) {
    step.scroll_horizontal = TouchScrollRules::dragged_scroll(start_scroll_horizontal_, offset.x);
  }
  step.consume = true;
  return step;
}

// Reads the flags before reset clears them. A tap that did not become a drag gets an empty step,
// so its release still reaches the button.
GestureStep TouchScrollGesture::finish() {
  GestureStep step;
  if (dragging_) {
    step.release_start_button = start_button_;
    step.consume = true;
  }
  reset();
  return step;
}

GestureStep TouchScrollGesture::touch(int index, bool pressed, Vector2 position, int64_t now_ms,
                                      const ScrollListView& list, const TargetLookup& target) {
  // Noted for every finger and for releases too, since mouse_button compares against the latest
  // touch.
  touch_seen_ = true;
  last_touch_position_ = position;
  last_touch_ms_ = now_ms;
  if (pressed) {
    if (pointer_ == Pointer::None && list.inside) begin(Pointer::Touch, index, position, list, target);
    // The press is not consumed, so the control beneath still receives it.
    return {};
  }
  if (pointer_ == Pointer::Touch && index == touch_index_) return finish();
  return {};
}

GestureStep TouchScrollGesture::touch_drag(int index, Vector2 position, int64_t now_ms) {
  touch_seen_ = true;
  last_touch_position_ = position;
  last_touch_ms_ = now_ms;
  if (pointer_ == Pointer::Touch && index == touch_index_) return update(position);
  return {};
}

GestureStep TouchScrollGesture::mouse_button(bool left, bool pressed, Vector2 position, int64_t now_ms,
                                             const ScrollListView& list, const TargetLookup& target) {
  if (!left) return {};
  if (pressed) {
    const bool emulated = TouchScrollRules::is_emulated_mouse_press(touch_seen_, now_ms, last_touch_ms_, position,
                                                                    last_touch_position_);
    // Index -1 marks the mouse, which has no finger number.
    if (pointer_ == Pointer::None && !emulated && list.inside) begin(Pointer::Mouse, -1, position, list, target);
    return {};
  }
  if (pointer_ == Pointer::Mouse) return finish();
  return {};
}

GestureStep TouchScrollGesture::mouse_motion(Vector2 position, bool left_held) {
  if (pointer_ != Pointer::Mouse) return {};
  // The release was missed, so the gesture is dropped without scrolling or releasing the button.
  if (!left_held) {
    reset();
    return {};
  }
  return update(position);
}

}  // namespace aq
