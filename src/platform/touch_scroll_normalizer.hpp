#pragma once
// The drag-to-scroll attachment of a scrolling list: a child of the list that watches every
// input event before the controls, so the list scrolls when a finger or the mouse drags its
// content, also from a button or slider, while a short tap still presses the button.

#include "engine/core/node.hpp"
#include "engine/input/input_event.hpp"
#include "platform/touch_scroll_gesture.hpp"

namespace aq {

class Control;
class Scroll;

class TouchScrollNormalizer final : public Node {
public:
  // The list's attachment: an existing one gets this threshold, else a new one is added.
  static TouchScrollNormalizer* attach_to_scroll(Scroll* scroll,
                                                 double threshold = TouchScrollRules::DEFAULT_DRAG_THRESHOLD);

  explicit TouchScrollNormalizer(double threshold = TouchScrollRules::DEFAULT_DRAG_THRESHOLD);

  void set_drag_threshold(double threshold) { gesture_.set_threshold(threshold); }
  double drag_threshold() const { return gesture_.threshold(); }
  void set_debug_enabled(bool on) { debug_enabled_ = on; }
  const TouchScrollGesture& gesture() const { return gesture_; }

  void ready() override;

private:
  void configure_list(Scroll& scroll);
  void watch(InputEvent& event);
  void apply(const GestureStep& step, Scroll& scroll, InputEvent& event);
  PressTarget target_at(Scroll& scroll, Vector2 point) const;
  ScrollListView view_of(Scroll& scroll, Vector2 point) const;
  Scroll* scroll() const;
  void debug(const std::string& message) const;
  void debug_event(const InputEvent& event, bool in_scroll) const;

  TouchScrollGesture gesture_;
  bool debug_enabled_ = false;
  bool watching_ = false;
};

}  // namespace aq
