#pragma once
// A circle node, filled or as a ring of a given width.

#include "base/color.hpp"
#include "engine/core/node2d.hpp"

namespace aq {

class Circle : public Node2D {
public:
  explicit Circle(std::string name = {}, double radius = 8.0, Color color = {}) : Node2D(std::move(name)), radius_(radius), color_(color) {}

  void set_radius(double radius) { assign_drawn(radius_, radius); }
  double radius() const { return radius_; }
  void set_color(Color color) { assign_drawn(color_, color); }
  // A positive width draws a ring instead of a disc.
  void set_ring_width(double width) { assign_drawn(ring_width_, width); }

  void draw(Renderer& renderer, const DrawState& state) override;

private:
  double radius_;
  Color color_;
  double ring_width_ = 0.0;
};

}  // namespace aq
