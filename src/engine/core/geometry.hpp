#pragma once
// Small geometry helpers the screens share: point in polygon and arc outlines.

#include <vector>

#include "base/vector2.hpp"

namespace aq::geometry {

// True when the point lies inside the closed polygon (even-odd rule).
bool point_in_polygon(Vector2 point, const std::vector<Vector2>& polygon);

// Points along a circular arc from one angle to another (radians), both ends included.
std::vector<Vector2> arc_points(Vector2 center, double radius, double from_angle, double to_angle, int segments);

// Signed area (positive for counter-clockwise in a y-down screen means clockwise on screen).
double signed_area(const std::vector<Vector2>& polygon);

// Triangle indices for a simple polygon (ear clipping); convex and concave both work.
std::vector<int> triangulate(const std::vector<Vector2>& polygon);

}  // namespace aq::geometry
