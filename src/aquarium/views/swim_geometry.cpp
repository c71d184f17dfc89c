/*
 * Measures polygons and vectors and picks points by them. Normalized points are mapped through the
 * bounding box, not the outline, so even a clamped one can land outside a slanted polygon, whereas
 * draw_inside tests its candidates against the outline itself.
 */
#include "aquarium/views/swim_geometry.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/geometry.hpp"

namespace aq::views {

double length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

double distance(Vector2 a, Vector2 b) { return length(a - b); }

Vector2 move_toward(Vector2 from, Vector2 to, double max_step) {
  const Vector2 gap = to - from;
  const double d = length(gap);
  // Returning the target itself prevents overshoot, and the second test keeps a zero distance from
  // the division when the step is negative. For a gap of (3, 4) and a step of 2, the move is (1.2,
  // 1.6).
  if (d <= max_step || d <= 1e-12) return to;
  return from + gap * (max_step / d);
}

bool is_finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

Box bounding_box(const Polygon2& polygon) {
  if (polygon.empty()) return {};
  // Starts from a vertex and not from zeros, which would stretch the box to the origin.
  Box box{polygon[0].x, polygon[0].y, polygon[0].x, polygon[0].y};
  for (const Vector2& p : polygon) {
    box.min_x = std::min(box.min_x, p.x);
    box.min_y = std::min(box.min_y, p.y);
    box.max_x = std::max(box.max_x, p.x);
    box.max_y = std::max(box.max_y, p.y);
  }
  return box;
}

Vector2 polygon_center(const Polygon2& polygon) {
  if (polygon.empty()) return {};
  Vector2 sum;
  for (const Vector2& p : polygon) sum = sum + p;
  return sum * (1.0 / static_cast<double>(polygon.size()));
}

bool inside(const Polygon2& polygon, Vector2 point) {
  return polygon.size() >= 3 && geometry::point_in_polygon(point, polygon);
}

Vector2 point_from_norm_unclamped(const Polygon2& polygon, Vector2 norm) {
  if (polygon.size() < 3) return {};
  const Box box = bounding_box(polygon);
  // With a box from x 10 to 30, a norm of 0.25 gives 15 and 1.5 gives 40, beyond the box.
  return {box.min_x + box.width() * norm.x, box.min_y + box.height() * norm.y};
}

Vector2 point_from_norm(const Polygon2& polygon, Vector2 norm) {
  return point_from_norm_unclamped(polygon, {std::clamp(norm.x, 0.0, 1.0), std::clamp(norm.y, 0.0, 1.0)});
}

std::optional<Vector2> draw_inside(const Polygon2& polygon, RandomSource& random, double x0, double x1, double y0,
                                   double y1, int tries) {
  if (polygon.size() < 3) return std::nullopt;
  for (int i = 0; i < tries; ++i) {
    // Braces evaluate left to right, so x is drawn before y and a seeded sequence repeats exactly.
    const Vector2 candidate{random.randf_range(x0, x1), random.randf_range(y0, y1)};
    if (inside(polygon, candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace aq::views
