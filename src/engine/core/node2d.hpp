#pragma once
// A node placed in 2D: position, scale (non-uniform, negative mirrors), rotation and a pivot.

#include "engine/core/node.hpp"

namespace aq {

class Node2D : public Node {
public:
  using Node::Node;

  void set_position(Vector2 p) { assign_drawn(position_, p); }
  Vector2 position() const { return position_; }
  void set_scale(Vector2 s) { assign_drawn(scale_, s); }
  Vector2 scale() const { return scale_; }
  void set_rotation(double radians) { assign_drawn(rotation_, radians); }
  double rotation() const { return rotation_; }
  // The point, in local units, that rotation and scale turn around.
  void set_pivot(Vector2 p) { assign_drawn(pivot_, p); }
  Vector2 pivot() const { return pivot_; }

  // The position in screen coordinates, and placing the node at a screen point.
  Vector2 global_position() const { return to_global({0.0, 0.0}); }
  void set_global_position(Vector2 screen);

  Transform2D local_transform() const override;

private:
  Vector2 position_;
  Vector2 scale_{1.0, 1.0};
  Vector2 pivot_;
  double rotation_ = 0.0;
};

}  // namespace aq
