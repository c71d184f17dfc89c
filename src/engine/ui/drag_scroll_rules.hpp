#pragma once
// The judgements of drag-to-scroll, apart from any widget: when a press has moved far enough to
// become a drag, and where a drag puts the list.

#include <cstdint>

#include "base/vector2.hpp"

namespace aq {

struct DragScrollRules {
  static constexpr double DEFAULT_DRAG_THRESHOLD = 12.0;
  static constexpr double TOUCH_SCROLLBAR_MIN_WIDTH = 28.0;
  static constexpr double SLIDER_VERTICAL_RATIO = 1.25;
  static constexpr double VERTICAL_ONLY_RATIO = 1.1;

  // Whether the offset since the press makes the gesture a drag, by the list's directions.
  static bool is_drag(Vector2 offset, double threshold, bool started_on_slider, bool scrolls_vertically,
                      bool scrolls_horizontally);
  // The list's scroll offset for a drag: the offset at the press less the pointer's move,
  // rounded to the nearest pixel, halves away from zero.
  static int dragged_scroll(int start_scroll, double pointer_move);
};

}  // namespace aq
