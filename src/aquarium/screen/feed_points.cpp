/*
 * Two stateless helpers that build new point lists and leave their input untouched.
 */
#include "aquarium/screen/feed_points.hpp"

#include <cmath>
#include <cstdlib>

namespace aq {

std::vector<Vector2> personal_feed_points(const std::vector<Vector2>& points, int fish_index) {
  std::vector<Vector2> result;
  if (points.empty()) return result;
  const int i = std::abs(fish_index);
  // Fish 5 gets 5 mod 3 = 2, so 24 to the right, and 5 mod 2 = 1, so 36 down; with three points
  // its list starts at the third.
  const Vector2 offset{((i % 3) - 1) * PERSONAL_FEED_OFFSET_X, PERSONAL_FEED_OFFSET_Y + (i % 2) * PERSONAL_FEED_OFFSET_Y};
  const size_t n = points.size();
  result.reserve(n);
  for (size_t p = 0; p < n; ++p) {
    const Vector2& source = points[(p + static_cast<size_t>(i)) % n];
    result.push_back({source.x + offset.x, source.y + offset.y});
  }
  return result;
}

std::vector<Vector2> expand_polygon_from_center(const std::vector<Vector2>& polygon, double grow) {
  // Checked before the vertex count, so a two-point polygon with no growth comes back as it is.
  if (grow <= 0.0) return polygon;
  if (polygon.size() < 3) return {};
  Vector2 centre{0, 0};
  for (const Vector2& v : polygon) {
    centre.x += v.x;
    centre.y += v.y;
  }
  centre.x /= static_cast<double>(polygon.size());
  centre.y /= static_cast<double>(polygon.size());
  std::vector<Vector2> grown;
  grown.reserve(polygon.size());
  for (const Vector2& v : polygon) {
    const double dx = v.x - centre.x;
    const double dy = v.y - centre.y;
    const double length = std::hypot(dx, dy);
    // A vertex on the centre has no direction to move in, and dividing by its length would blow
    // up.
    if (length <= 0.001) {
      grown.push_back(v);
      continue;
    }
    grown.push_back({v.x + dx / length * grow, v.y + dy / length * grow});
  }
  return grown;
}

}  // namespace aq
