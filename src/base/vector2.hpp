#pragma once
// A 2D vector of reals, as positions and sizes are kept in records and on screen.

namespace aq {

struct Vector2 {
  double x = 0.0;
  double y = 0.0;

  friend bool operator==(const Vector2&, const Vector2&) = default;
  Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  Vector2 operator*(double k) const { return {x * k, y * k}; }
};

}  // namespace aq
