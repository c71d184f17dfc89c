#pragma once
// A filled polygon node (placeholders, trapezoids, squares), convex or not, with an optional outline.

#include <vector>

#include "base/color.hpp"
#include "engine/core/node2d.hpp"

namespace aq {

class Polygon : public Node2D {
public:
  using Node2D::Node2D;

  void set_points(std::vector<Vector2> points) { assign_drawn(points_, std::move(points)); }
  const std::vector<Vector2>& points() const { return points_; }
  void set_color(Color color) { assign_drawn(color_, color); }
  void set_outline(Color color, double width) {
    assign_drawn(outline_color_, color);
    assign_drawn(outline_width_, width);
  }
  // True when a screen point falls inside the polygon.
  bool has_screen_point(Vector2 screen) const;

  void draw(Renderer& renderer, const DrawState& state) override;

private:
  std::vector<Vector2> points_;
  Color color_;
  Color outline_color_;
  double outline_width_ = 0.0;
};

}  // namespace aq
