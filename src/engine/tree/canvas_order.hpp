#pragma once
// The draw order of a tree: every visible node with its screen transform, colour, clip,
// layer and z, sorted so that drawing front to back follows layers, then z, then tree order.

#include <optional>
#include <vector>

#include "engine/core/node.hpp"
#include "engine/core/rect2.hpp"
#include "engine/draw/cached_layer.hpp"

namespace aq {

struct CanvasItem {
  Node* node = nullptr;
  DrawState state;
  std::optional<Rect2> clip;
  int layer = 0;
  int z = 0;
  // A cached layer stands for the subtrees of every node drawn into it: their placements (what
  // their parents give them) and their own items, as plain nodes in draw order.
  CachedLayer* cached = nullptr;
  std::vector<LayerPlacement> placements;
  std::vector<CanvasItem> contents;
};

// How cached layers are collected: off draws every node directly.
struct LayerCollection {
  bool enabled = true;
  Vector2 scale{1, 1};
  uint64_t generation = 0;
};

// Collects and sorts the visible, not-freed nodes under root.
std::vector<CanvasItem> collect_canvas_items(Node& root, const LayerCollection& layers = {false});
// The same order kept to the controls alone (no cached layers): what pointer hits are tested
// against.
std::vector<CanvasItem> collect_canvas_controls(Node& root);

}  // namespace aq
