#pragma once
// The drag-to-scroll attachment of a scrolling list: a child of the list that watches every
// input event before the controls, so the list scrolls when a finger or the held left mouse
// button drags its content, also from a button or slider, while a short tap still presses the
// button. Past the threshold (12 px by default, inclusive) with the vertical movement more than
// 1.1 times the horizontal, the drag scrolls and cancels the press under the pointer. One
// pointer at a time per list, and one attachment per list.

#include <string>

#include "engine/core/node.hpp"
#include "engine/input/input_event.hpp"
#include "engine/ui/drag_scroll_gesture.hpp"

namespace aq {

class Scroll;

class DragToScroll : public Node {
public:
  static constexpr double DEFAULT_THRESHOLD = DragScrollRules::DEFAULT_DRAG_THRESHOLD;
  static constexpr double VERTICAL_DOMINANCE = DragScrollRules::VERTICAL_ONLY_RATIO;

  explicit DragToScroll(double threshold = DEFAULT_THRESHOLD, std::string name = "DragToScroll");

  // The list's attachment: an existing one (of any kind) gets this threshold, else a new one is added.
  static DragToScroll& attach(Scroll& scroll, double threshold = DEFAULT_THRESHOLD);
  // The attachment among the list's children, or null.
  static DragToScroll* of(const Scroll& scroll);

  void set_drag_threshold(double threshold) { gesture_.set_threshold(threshold); }
  double drag_threshold() const { return gesture_.threshold(); }
  bool is_dragging() const { return gesture_.is_dragging(); }
  const DragScrollGesture& gesture() const { return gesture_; }
  // Logs every pointer event it sees and the gesture's steps, tagged with the attachment's name.
  void set_debug_enabled(bool on) { debug_enabled_ = on; }

  void ready() override;
  // Stops serving the list and frees itself at the end of the frame.
  void retire();

protected:
  // Lets the pointer through to the list's rows and widens the scroll bar for fingers.
  void configure_list(Scroll& scroll);
  // Whether the lists should get a scroll bar wide enough for a finger.
  virtual bool touch_capable() const;

private:
  void watch(InputEvent& event);
  GestureStep step_for(const InputEvent& event, Scroll& list, int64_t now);
  void apply(const GestureStep& step, Scroll& list, InputEvent& event);
  PressTarget target_at(Scroll& list, Vector2 point) const;
  ScrollListView view_of(Scroll& list, Vector2 point) const;
  Scroll* scroll() const;
  void debug(const std::string& message) const;
  void debug_event(const InputEvent& event, bool in_scroll) const;
  void debug_steps(DragScrollGesture::Pointer before, bool was_dragging, Vector2 at) const;

  DragScrollGesture gesture_;
  bool debug_enabled_ = false;
  bool watching_ = false;
  bool retired_ = false;
};

}  // namespace aq
