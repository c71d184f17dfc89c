#pragma once
// A polyline node of a given width, open or closed; arc_points (core/geometry) gives smoothed arcs.

#include <vector>

#include "base/color.hpp"
#include "engine/core/node2d.hpp"

namespace aq {

class Line : public Node2D {
public:
  using Node2D::Node2D;

  void set_points(std::vector<Vector2> points) { assign_drawn(points_, std::move(points)); }
  const std::vector<Vector2>& points() const { return points_; }
  void set_width(double width) { assign_drawn(width_, width); }
  void set_color(Color color) { assign_drawn(color_, color); }
  void set_closed(bool closed) { assign_drawn(closed_, closed); }

  void draw(Renderer& renderer, const DrawState& state) override;

private:
  std::vector<Vector2> points_;
  double width_ = 2.0;
  Color color_;
  bool closed_ = false;
};

}  // namespace aq
