/*
 * Decides from an offset and the list's directions whether a press has become a drag, and turns
 * pointer movement into a scroll offset.
 */
#include "engine/ui/drag_scroll_rules.hpp"

#include <cmath>

#include "base/rounding.hpp"

namespace aq {

bool DragScrollRules::is_drag(Vector2 offset, double threshold, bool started_on_slider, bool scrolls_vertically,
                               bool scrolls_horizontally) {
  const double ax = std::fabs(offset.x);
  const double ay = std::fabs(offset.y);
  // A slider needs a steeper move: (10, 12) fails, as 12 is not above 12.5.
  if (started_on_slider) return scrolls_vertically && ay >= threshold && ay > SLIDER_VERTICAL_RATIO * ax;
  if (scrolls_vertically && !scrolls_horizontally) return ay >= threshold && ay > VERTICAL_ONLY_RATIO * ax;
  if (scrolls_horizontally && !scrolls_vertically) return ax >= threshold && ax > VERTICAL_ONLY_RATIO * ay;
  return std::hypot(offset.x, offset.y) >= threshold;
}

int DragScrollRules::dragged_scroll(int start_scroll, double pointer_move) {
  // The pointer moves opposite to the offset: from 100, a move of 2.5 gives 97.
  return static_cast<int>(start_scroll - round_half_away(pointer_move));
}

}  // namespace aq
