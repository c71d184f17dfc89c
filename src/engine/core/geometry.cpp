/*
 * Works on polygons given as vertex lists whose last point joins the first. Triangulation brings a
 * ring of vertex indices into positive winding, clips ears one at a time and fans what is left;
 * the convexity and containment tests rely on that winding.
 */
#include "engine/core/geometry.hpp"

#include <algorithm>
#include <cmath>

namespace aq::geometry {

bool point_in_polygon(Vector2 p, const std::vector<Vector2>& poly) {
  bool inside = false;
  const size_t n = poly.size();
  // For an empty polygon n - 1 wraps around, but the loop body never runs.
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vector2 a = poly[i];
    const Vector2 b = poly[j];
    // Flips for each edge crossed by a ray towards larger x. Testing both ends with the same
    // strict comparison counts a vertex the outline passes through once and skips level edges, so
    // the division never meets zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

std::vector<Vector2> arc_points(Vector2 center, double radius, double from_angle, double to_angle, int segments) {
  std::vector<Vector2> points;
  // Four segments give five points; zero or fewer still give the two ends.
  const int count = segments < 1 ? 1 : segments;
  points.reserve(static_cast<size_t>(count) + 1);
  for (int i = 0; i <= count; ++i) {
    const double angle = from_angle + (to_angle - from_angle) * i / count;
    points.push_back({center.x + std::cos(angle) * radius, center.y + std::sin(angle) * radius});
  }
  return points;
}

double signed_area(const std::vector<Vector2>& poly) {
  double area = 0.0;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) area += (poly[j].x * poly[i].y - poly[i].x * poly[j].y);
  return area * 0.5;
}

namespace {

double cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool inside_triangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

bool is_ear(const std::vector<Vector2>& poly, const std::vector<int>& ring, size_t i) {
  const size_t n = ring.size();
  const Vector2 a = poly[ring[(i + n - 1) % n]];
  const Vector2 b = poly[ring[i]];
  const Vector2 c = poly[ring[(i + 1) % n]];
  // A reflex or straight corner is not an ear.
  if (cross(a, b, c) <= 0) return false;
  for (size_t k = 0; k < n; ++k) {
    if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
    if (inside_triangle(poly[ring[k]], a, b, c)) return false;
  }
  return true;
}

}  // namespace

std::vector<int> triangulate(const std::vector<Vector2>& poly) {
  std::vector<int> out;
  if (poly.size() < 3) return out;
  std::vector<int> ring;
  for (size_t i = 0; i < poly.size(); ++i) ring.push_back(static_cast<int>(i));
  // is_ear expects a positive turn at convex corners, so a negative winding is walked backwards.
  if (signed_area(poly) < 0) std::reverse(ring.begin(), ring.end());
  size_t guard = ring.size() * ring.size();
  while (ring.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (size_t i = 0; i < ring.size(); ++i) {
      if (!is_ear(poly, ring, i)) continue;
      const size_t n = ring.size();
      out.insert(out.end(), {ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]});
      ring.erase(ring.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // degenerate input: fan the rest
  }
  // For the square (0,0), (2,0), (2,2), (0,2) the loop emits {3, 0, 1} and leaves 1, 2, 3 for this
  // last triangle.
  for (size_t i = 1; i + 1 < ring.size(); ++i) out.insert(out.end(), {ring[0], ring[i], ring[i + 1]});
  return out;
}

}  // namespace aq::geometry
