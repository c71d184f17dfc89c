/*
 * Builds, combines, applies and inverts 2D affine transforms as plain values. Products apply the
 * right-hand operand first, so a parent's transform goes on the left of its child's.
 */
#include "engine/core/transform2d.hpp"

#include <algorithm>
#include <cmath>

namespace aq {

Transform2D Transform2D::translation(Vector2 offset) { return {1.0, 0.0, 0.0, 1.0, offset.x, offset.y}; }

Transform2D Transform2D::rotation(double radians) {
  const double cs = std::cos(radians);
  const double sn = std::sin(radians);
  return {cs, sn, -sn, cs, 0.0, 0.0};
}

Transform2D Transform2D::scaling(Vector2 factors) { return {factors.x, 0.0, 0.0, factors.y, 0.0, 0.0}; }

Transform2D Transform2D::operator*(const Transform2D& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
          a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Vector2 Transform2D::xform(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

Rect2 Transform2D::xform_bounds(const Rect2& rect) const {
  const Vector2 corners[4] = {xform(rect.position), xform({rect.right(), rect.top()}), xform({rect.left(), rect.bottom()}),
                              xform({rect.right(), rect.bottom()})};
  double l = corners[0].x, r = corners[0].x, top = corners[0].y, btm = corners[0].y;
  // Rotation or a negative scale can make any corner the extreme one, so all four are compared;
  // the resulting size is never negative.
  for (const Vector2& p : corners) {
    l = std::min(l, p.x);
    r = std::max(r, p.x);
    top = std::min(top, p.y);
    btm = std::max(btm, p.y);
  }
  return {{l, top}, {r - l, btm - top}};
}

Transform2D Transform2D::inverse() const {
  const double det = a * d - b * c;
  // A uniform scale of 1e-7 has determinant 1e-14, so it yields the identity instead of huge
  // quotients.
  if (std::abs(det) < 1e-12) return {};
  const double ia = d / det;
  const double ib = -b / det;
  const double ic = -c / det;
  const double id = a / det;
  // The offset is undone through the inverted axes: scale 2 with tx 10 gives ia 0.5 and tx -5.
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace aq
