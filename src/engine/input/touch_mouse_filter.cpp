/*
 * Compares a mouse event with the latest touch alone, both limits included.
 */
#include "engine/input/touch_mouse_filter.hpp"

#include <cmath>

namespace aq {

bool TouchMouseFilter::is_synthetic(Vector2 position, uint32_t timestamp_ms) const {
  if (!last_) return false;
  // Ruling out earlier timestamps first keeps the unsigned subtraction from wrapping round.
  if (timestamp_ms < last_->timestamp_ms || timestamp_ms - last_->timestamp_ms > WINDOW_MS) return false;
  const double dx = position.x - last_->position.x;
  const double dy = position.y - last_->position.y;
  return std::sqrt(dx * dx + dy * dy) <= RADIUS_PX;
}

}  // namespace aq
