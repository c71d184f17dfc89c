#pragma once
// Geometry of an aquarium's swim area in the pivot's units: its bounding box, points from
// normalized points, the vertex average, the inside test and bounded random draws, shared by
// the renderer, the fish views and the care tools.

#include <optional>
#include <vector>

#include "base/random_source.hpp"
#include "base/vector2.hpp"

namespace aq::views {

using Polygon2 = std::vector<Vector2>;

struct Box {
  double min_x = 0.0;
  double min_y = 0.0;
  double max_x = 0.0;
  double max_y = 0.0;
  double width() const { return max_x - min_x; }
  double height() const { return max_y - min_y; }
  Vector2 center() const { return {(min_x + max_x) * 0.5, (min_y + max_y) * 0.5}; }
};

double length(Vector2 v);
double distance(Vector2 a, Vector2 b);
// Moves `from` toward `to` by at most `max_step` (as a 2D distance).
Vector2 move_toward(Vector2 from, Vector2 to, double max_step);
bool is_finite(Vector2 v);

// The box of the vertices; all zero for an empty polygon.
Box bounding_box(const Polygon2& polygon);
// The plain mean of the vertices; the origin for an empty polygon.
Vector2 polygon_center(const Polygon2& polygon);
// True when the polygon has at least three points and holds the point.
bool inside(const Polygon2& polygon, Vector2 point);
// The point of the box at a normalized point, clamped to 0..1 or not; the origin for a polygon
// of fewer than three points.
Vector2 point_from_norm(const Polygon2& polygon, Vector2 norm);
Vector2 point_from_norm_unclamped(const Polygon2& polygon, Vector2 norm);

// Up to `tries` uniform draws in the area x0..x1, y0..y1; the first that lies inside the
// polygon, or nothing when every draw missed.
std::optional<Vector2> draw_inside(const Polygon2& polygon, RandomSource& random, double x0, double x1, double y0,
                                   double y1, int tries);

}  // namespace aq::views
