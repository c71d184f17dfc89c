#include "engine/ui/drag_scroll_rules.hpp"

#include <cmath>

#include "base/rounding.hpp"

namespace aq {

bool DragScrollRules::is_drag(Vector2 offset, double threshold, bool started_on_slider, bool scrolls_vertically,
                               bool scrolls_horizontally) {
  const double ax = std::fabs(offset.x);
  const double ay = std::fabs(offset.y);
  if (started_on_slider) return scrolls_vertically && ay >= threshold && ay > SLIDER_VERTICAL_RATIO * ax;
  if (scrolls_vertically && !scrolls_horizontally) return ay >= threshold && ay > VERTICAL_ONLY_RATIO * ax;
  if (scrolls_horizontally && !scrolls_vertically) return ax >= threshold && ax > VERTICAL_ONLY_RATIO * ay;
  return std::hypot(offset.x, offset.y) >= threshold;
}

bool DragScrollRules::is_emulated_mouse_press(bool touch_seen, int64_t now_ms, int64_t last_touch_ms, Vector2 press,
                                               Vector2 last_touch) {
  if (!touch_seen) return false;
  if (now_ms - last_touch_ms > SYNTHETIC_MOUSE_SUPPRESS_MS) return false;
  const Vector2 apart = press - last_touch;
  return std::hypot(apart.x, apart.y) <= SYNTHETIC_MOUSE_DISTANCE;
}

int DragScrollRules::dragged_scroll(int start_scroll, double pointer_move) {
  return static_cast<int>(start_scroll - round_half_away(pointer_move));
}

}  // namespace aq
