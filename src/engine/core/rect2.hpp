#pragma once
// An axis-aligned rectangle given by its top-left corner and size.

#include <algorithm>

#include "base/vector2.hpp"

namespace aq {

struct Rect2 {
  Vector2 position;
  Vector2 size;

  double left() const { return position.x; }
  double top() const { return position.y; }
  double right() const { return position.x + size.x; }
  double bottom() const { return position.y + size.y; }
  Vector2 center() const { return {position.x + size.x * 0.5, position.y + size.y * 0.5}; }

  bool has_point(Vector2 p) const { return p.x >= left() && p.x < right() && p.y >= top() && p.y < bottom(); }

  // The overlap of two rectangles, empty (zero size) when they do not meet.
  Rect2 intersection(const Rect2& o) const {
    const double l = std::max(left(), o.left());
    const double t = std::max(top(), o.top());
    const double r = std::min(right(), o.right());
    const double btm = std::min(bottom(), o.bottom());
    return {{l, t}, {std::max(0.0, r - l), std::max(0.0, btm - t)}};
  }

  Rect2 grown(double by) const { return {{position.x - by, position.y - by}, {size.x + 2 * by, size.y + 2 * by}}; }

  friend bool operator==(const Rect2&, const Rect2&) = default;
};

}  // namespace aq
