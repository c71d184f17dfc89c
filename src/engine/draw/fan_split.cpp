#include "engine/draw/fan_split.hpp"

#include <algorithm>
#include <cmath>

namespace aq {

namespace {

// How far SDL's drawing can stray from the fan's exact outline, in pixels: it cuts vertices to
// whole pixels and fills the pixels whose centres the triangles hold.
constexpr double STRAY = 2.0;

// The rectangle within the clip, or none when nothing of it is left.
std::optional<SDL_Rect> within(const SDL_Rect& rect, const std::optional<SDL_Rect>& clip) {
  if (rect.w <= 0 || rect.h <= 0) return std::nullopt;
  if (!clip) return rect;
  SDL_Rect out;
  if (SDL_IntersectRect(&rect, &*clip, &out) == SDL_FALSE) return std::nullopt;
  return out;
}

// True when the triangle and the rectangle share a point: no edge of the triangle, nor side of
// the rectangle, has the other wholly beyond it.
bool meets(const Vector2 (&corners)[3], const Rect2& r) {
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
  const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
  if (right < r.left() || left > r.right() || bottom < r.top() || top > r.bottom()) return false;
  const Vector2 box[4] = {r.position, {r.right(), r.top()}, {r.right(), r.bottom()}, {r.left(), r.bottom()}};
  for (int e = 0; e < 3; ++e) {
    const Vector2 a = corners[e], b = corners[(e + 1) % 3], opposite = corners[(e + 2) % 3];
    const Vector2 normal{a.y - b.y, b.x - a.x};
    auto side = [&](Vector2 p) { return normal.x * (p.x - a.x) + normal.y * (p.y - a.y); };
    const double inward = side(opposite);
    if (inward == 0.0) continue;
    if (std::all_of(box, box + 4, [&](Vector2 p) { return side(p) * inward < 0.0; })) return false;
  }
  return true;
}

// The fan's triangles that meet the part, a stray's width around it.
std::vector<int> triangles_reaching(Vector2 center, const std::vector<Vector2>& ring, const SDL_Rect& part) {
  const Rect2 reach = Rect2{{double(part.x), double(part.y)}, {double(part.w), double(part.h)}}.grown(STRAY);
  std::vector<int> reaching;
  const size_t n = ring.size();
  for (size_t i = 0; i < n; ++i) {
    const Vector2 triangle[3] = {center, ring[i], ring[(i + 1) % n]};
    if (meets(triangle, reach)) reaching.push_back(static_cast<int>(i));
  }
  return reaching;
}

Rect2 bounds_of(const std::vector<Vector2>& points) {
  const auto [left, right] = std::minmax_element(points.begin(), points.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
  const auto [top, bottom] = std::minmax_element(points.begin(), points.end(), [](Vector2 a, Vector2 b) { return a.y < b.y; });
  return {{left->x, top->y}, {right->x - left->x, bottom->y - top->y}};
}

}  // namespace

std::optional<FanSplit> split_fan(Vector2 center, const std::vector<Vector2>& ring, Rect2 inside,
                                  const std::optional<SDL_Rect>& clip) {
  if (ring.empty()) return std::nullopt;
  // Stray pixels in from the inside's edges and from the bounds', so rounding cannot reach a pixel
  // the fan leaves out; in rows within the inside the fan reaches across the whole bounds, in
  // columns within it the whole way down (the corners are rounded only beyond the inside).
  const Rect2 bounds = bounds_of(ring);
  const int x0 = static_cast<int>(std::ceil(inside.left() + STRAY));
  const int y0 = static_cast<int>(std::ceil(inside.top() + STRAY));
  const int x1 = static_cast<int>(std::floor(inside.right() - STRAY));
  const int y1 = static_cast<int>(std::floor(inside.bottom() - STRAY));
  if (x1 - x0 < FanSplit::MIN_INNER_SIDE || y1 - y0 < FanSplit::MIN_INNER_SIDE) return std::nullopt;
  const int xl = std::min(x0, static_cast<int>(std::ceil(bounds.left() + STRAY)));
  const int yt = std::min(y0, static_cast<int>(std::ceil(bounds.top() + STRAY)));
  const int xr = std::max(x1, static_cast<int>(std::floor(bounds.right() - STRAY)));
  const int yb = std::max(y1, static_cast<int>(std::floor(bounds.bottom() - STRAY)));
  // A pixel out from the bounds, so the frame holds every pixel the fan can touch.
  const int l = std::min(xl, static_cast<int>(std::floor(bounds.left())) - 1);
  const int t = std::min(yt, static_cast<int>(std::floor(bounds.top())) - 1);
  const int r = std::max(xr, static_cast<int>(std::ceil(bounds.right())) + 1);
  const int b = std::max(yb, static_cast<int>(std::ceil(bounds.bottom())) + 1);
  // The four corners, the four edges between them, then the cross inside.
  const SDL_Rect frame[8] = {{l, t, x0 - l, y0 - t},       {x1, t, r - x1, y0 - t},      {l, y1, x0 - l, b - y1},
                             {x1, y1, r - x1, b - y1},     {x0, t, x1 - x0, yt - t},     {x0, yb, x1 - x0, b - yb},
                             {l, y0, xl - l, y1 - y0},     {xr, y0, r - xr, y1 - y0}};
  const SDL_Rect inner[3] = {{xl, y0, xr - xl, y1 - y0}, {x0, yt, x1 - x0, y0 - yt}, {x0, y1, x1 - x0, yb - y1}};
  FanSplit split;
  for (const SDL_Rect& piece : frame) {
    const auto kept = within(piece, clip);
    if (!kept) continue;
    std::vector<int> triangles = triangles_reaching(center, ring, *kept);
    if (!triangles.empty()) split.frame.push_back({*kept, std::move(triangles)});
  }
  for (const SDL_Rect& piece : inner) {
    if (const auto kept = within(piece, clip)) split.inner.push_back(*kept);
  }
  return split;
}

}  // namespace aq
