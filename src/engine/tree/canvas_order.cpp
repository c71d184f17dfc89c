#include "engine/tree/canvas_order.hpp"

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

CanvasItem make_item(Node& node, DrawState state, const std::optional<Rect2>& clip, const Context& ctx) {
  CanvasItem item;
  item.node = &node;
  item.state = state;
  item.clip = clip;
  item.layer = ctx.layer;
  item.z = ctx.z;
  return item;
}

void sort_items(std::vector<CanvasItem>& items) {
  std::stable_sort(items.begin(), items.end(), [](const CanvasItem& a, const CanvasItem& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.z < b.z;
  });
}

// A node under a cached layer that is not drawn into its picture, with what its parents give it.
struct Escaped {
  Node* node;
  Context parent;
};

// Gathers the items; a cached layer becomes one item (at its first node's place) holding the
// subtrees of every node drawn into it, as plain nodes. A canvas layer or another cached layer
// under a cached layer is not drawn into the picture: it is gathered at the top level right
// after it (a canvas layer on its own layer, a cached layer with its own picture, so that a
// small part that changes often is drawn afresh without the still parts around it).
struct Collector {
  const LayerCollection* layers;
  std::vector<CanvasItem>& out;
  std::vector<std::pair<CachedLayer*, size_t>> layer_items;
  std::vector<Escaped>* escaped = nullptr;  // set while gathering the contents of a cached layer
  CachedLayer* within = nullptr;            // the layer whose contents are being gathered
  bool controls_only = false;               // other nodes are walked through but not gathered

  void add_layer(Node& node, const Context& parent, const Context& ctx) {
    CachedLayer* cached = cached_layer_of(node);
    auto found = std::find_if(layer_items.begin(), layer_items.end(), [&](const auto& l) { return l.first == cached; });
    if (found == layer_items.end()) {
      CanvasItem item = make_item(node, {ctx.transform, ctx.modulate}, std::nullopt, ctx);
      item.cached = cached;
      out.push_back(std::move(item));
      found = layer_items.insert(layer_items.end(), {cached, out.size() - 1});
    }
    CanvasItem& item = out[found->second];
    item.placements.push_back({parent.transform, parent.modulate, parent.clip, layers->scale, layers->generation});
    std::vector<Escaped> apart;
    Collector inner{nullptr, item.contents, {}, &apart, cached};
    inner.visit(node, parent);
    for (const Escaped& e : apart) visit(*e.node, e.parent);
  }

  bool drawn_apart(const Node& node) const {
    return node.is_canvas_layer() || (node.is_cached_layer() && cached_layer_of(node) != within);
  }

  void visit(Node& node, const Context& parent) {
    if (!node.is_visible()) return;
    if (escaped != nullptr && drawn_apart(node)) {
      escaped->push_back({&node, parent});
      return;
    }
    Context ctx = parent;
    if (node.is_canvas_layer()) {
      ctx = Context{};
      ctx.layer = static_cast<CanvasLayer&>(node).layer();
      ctx.transform = node.local_transform();
    } else {
      ctx.transform = parent.transform * node.local_transform();
      ctx.modulate = multiply(parent.modulate, node.modulate());
      ctx.z = node.is_z_relative() ? parent.z + node.z_index() : node.z_index();
    }
    if (layers != nullptr && node.is_cached_layer()) {
      add_layer(node, parent, ctx);
      return;
    }
    auto* control = dynamic_cast<Control*>(&node);
    if (!controls_only || control != nullptr) {
      out.push_back(make_item(node, {ctx.transform, multiply(ctx.modulate, node.self_modulate())}, ctx.clip, ctx));
    }
    if (control != nullptr && control->clips_contents()) {
      const Rect2 bounds = ctx.transform.xform_bounds({{0, 0}, control->size()});
      ctx.clip = ctx.clip ? ctx.clip->intersection(bounds) : bounds;
    }
    for (const auto& child : node.children()) {
      if (!child->is_queued_self()) visit(*child, ctx);
    }
  }
};

}  // namespace

std::vector<CanvasItem> collect_canvas_controls(Node& root) {
  std::vector<CanvasItem> items;
  items.reserve(128);
  Collector collector{nullptr, items, {}};
  collector.controls_only = true;
  collector.visit(root, Context{});
  sort_items(items);
  return items;
}

std::vector<CanvasItem> collect_canvas_items(Node& root, const LayerCollection& layers) {
  std::vector<CanvasItem> items;
  items.reserve(256);
  Collector collector{layers.enabled ? &layers : nullptr, items, {}};
  collector.visit(root, Context{});
  for (const auto& [cached, index] : collector.layer_items) sort_items(items[index].contents);
  sort_items(items);
  return items;
}

}  // namespace aq
