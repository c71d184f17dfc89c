#pragma once
// A 2D affine transform (rotation, scale, shear and translation) mapping local points to a parent's.

#include "base/vector2.hpp"
#include "engine/core/rect2.hpp"

namespace aq {

struct Transform2D {
  // x' = a*x + c*y + tx, y' = b*x + d*y + ty
  double a = 1.0;
  double b = 0.0;
  double c = 0.0;
  double d = 1.0;
  double tx = 0.0;
  double ty = 0.0;

  static Transform2D translation(Vector2 offset);
  static Transform2D rotation(double radians);
  static Transform2D scaling(Vector2 factors);

  // The transform that applies `inner` first and then this one.
  Transform2D operator*(const Transform2D& inner) const;
  Vector2 xform(Vector2 point) const;
  // The axis-aligned box around a rectangle's four corners once transformed.
  Rect2 xform_bounds(const Rect2& rect) const;
  // The inverse; a degenerate transform (zero scale) gives the identity.
  Transform2D inverse() const;
  // True when the transform only moves and scales along the axes.
  bool is_axis_aligned() const { return b == 0.0 && c == 0.0; }
};

}  // namespace aq
