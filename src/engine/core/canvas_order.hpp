#pragma once
// The draw order of a tree: every visible node with its screen transform, colour, clip,
// layer and z, sorted so that drawing front to back follows layers, then z, then tree order.

#include <optional>
#include <vector>

#include "engine/core/node.hpp"
#include "engine/core/rect2.hpp"

namespace aq {

struct CanvasItem {
  Node* node = nullptr;
  DrawState state;
  std::optional<Rect2> clip;
  int layer = 0;
  int z = 0;
};

// Collects and sorts the visible, not-freed nodes under root.
std::vector<CanvasItem> collect_canvas_items(Node& root);

}  // namespace aq
