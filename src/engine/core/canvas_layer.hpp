#pragma once
// A drawing layer with its own order number: everything under it draws above lower layers.

#include "engine/core/node.hpp"

namespace aq {

class CanvasLayer : public Node {
public:
  explicit CanvasLayer(std::string name = {}, int layer = 1) : Node(std::move(name)), layer_(layer) {}

  void set_layer(int layer) { assign_drawn(layer_, layer); }
  int layer() const { return layer_; }
  void set_offset(Vector2 offset) { assign_drawn(offset_, offset); }
  Vector2 offset() const { return offset_; }

  bool is_canvas_layer() const override { return true; }
  Transform2D local_transform() const override { return Transform2D::translation(offset_); }

private:
  int layer_;
  Vector2 offset_;
};

}  // namespace aq
