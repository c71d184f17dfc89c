/*
 * Flattens a node tree into a draw list. A depth-first walk hands transform, colour, clip, layer
 * and z down from parent to child and records an item for each node it visits; a hidden node ends
 * the walk for its whole subtree. The final sort is stable, so equal items keep tree order.
 */
#include "engine/core/canvas_order.hpp"

#include <algorithm>

#include "engine/core/canvas_layer.hpp"
#include "engine/core/color_ops.hpp"
#include "engine/ui/control.hpp"

namespace aq {

namespace {

struct Context {
  Transform2D transform;
  Color modulate;
  std::optional<Rect2> clip;
  int layer = 0;
  int z = 0;
};

// The screen-space bounding box of a control's rectangle.
Rect2 screen_bounds(const Transform2D& t, Vector2 size) {
  // All four corners are needed because a transform may turn or flip the rectangle: size (10, 4)
  // under an x scale of -1 gives a box at (-10, 0) of size (10, 4).
  const Vector2 corners[4] = {t.xform({0, 0}), t.xform({size.x, 0}), t.xform({0, size.y}), t.xform(size)};
  double l = corners[0].x, r = corners[0].x, top = corners[0].y, btm = corners[0].y;
  for (const auto& p : corners) {
    l = std::min(l, p.x);
    r = std::max(r, p.x);
    top = std::min(top, p.y);
    btm = std::max(btm, p.y);
  }
  return {{l, top}, {r - l, btm - top}};
}

void visit(Node& node, const Context& parent, std::vector<CanvasItem>& out) {
  if (!node.is_visible()) return;
  Context ctx = parent;
  if (node.is_canvas_layer()) {
    // Nothing is inherited across a canvas layer, not even the clip.
    ctx = Context{};
    ctx.layer = static_cast<CanvasLayer&>(node).layer();
    ctx.transform = node.local_transform();
  } else {
    ctx.transform = parent.transform * node.local_transform();
    ctx.modulate = multiply(parent.modulate, node.modulate());
    // With a parent z of 2, a z_index of 3 gives 5 when relative and 3 when absolute.
    ctx.z = node.is_z_relative() ? parent.z + node.z_index() : node.z_index();
  }
  // Pushed before the clip narrows, so a control's own rectangle limits only its descendants.
  out.push_back({&node, {ctx.transform, multiply(ctx.modulate, node.self_modulate())}, ctx.clip, ctx.layer, ctx.z});
  if (auto* control = dynamic_cast<Control*>(&node); control && control->clips_contents()) {
    const Rect2 bounds = screen_bounds(ctx.transform, control->size());
    ctx.clip = ctx.clip ? ctx.clip->intersection(bounds) : bounds;
  }
  for (const auto& child : node.children()) {
    if (!child->is_queued_self()) visit(*child, ctx, out);
  }
}

}  // namespace

std::vector<CanvasItem> collect_canvas_items(Node& root) {
  std::vector<CanvasItem> items;
  items.reserve(256);
  visit(root, Context{}, items);
  std::stable_sort(items.begin(), items.end(), [](const CanvasItem& a, const CanvasItem& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.z < b.z;
  });
  return items;
}

}  // namespace aq
