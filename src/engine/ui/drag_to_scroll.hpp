#pragma once
// Lets a finger or a held mouse drag a scroll container: past a 12 px threshold, with the
// vertical movement more than 1.1 times the horizontal, the drag scrolls and cancels the
// press of the button under the pointer, so the button does not fire.

#include "engine/core/node.hpp"
#include "engine/input/input_event.hpp"

namespace aq {

class Scroll;

class DragToScroll : public Node {
public:
  static constexpr double DEFAULT_THRESHOLD = 12.0;
  static constexpr double VERTICAL_DOMINANCE = 1.1;

  explicit DragToScroll(double threshold = DEFAULT_THRESHOLD) : Node("DragToScroll"), threshold_(threshold) {}

  // Adds the attachment under the scroll (once); returns the one that serves it.
  static DragToScroll& attach(Scroll& scroll, double threshold = DEFAULT_THRESHOLD);

  bool is_dragging() const { return dragging_; }

  void ready() override;

private:
  void watch(InputEvent& event);
  Scroll* scroll() const;

  double threshold_;
  bool tracking_ = false;
  bool dragging_ = false;
  bool touch_ = false;
  int64_t finger_ = 0;
  Vector2 start_;
  double start_offset_ = 0.0;
};

}  // namespace aq
