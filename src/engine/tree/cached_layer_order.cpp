#include "engine/tree/cached_layer_order.hpp"

#include <map>
#include <vector>

#include "engine/tree/canvas_order.hpp"

namespace aq {

namespace {

// The nodes drawn into each layer's picture, keyed by node.
using LayerOfNode = std::map<const Node*, const CanvasItem*>;

LayerOfNode layer_members(const std::vector<CanvasItem>& layered) {
  LayerOfNode members;
  for (const CanvasItem& item : layered) {
    if (item.cached == nullptr) continue;
    for (const CanvasItem& content : item.contents) members[content.node] = &item;
  }
  return members;
}

// True when the node lies in the subtree of a node of that layer's picture (a canvas layer or a
// layer of its own inside it, drawn apart on purpose).
bool under_layer(const Node& node, const CanvasItem& layer, const LayerOfNode& members) {
  for (const Node* above = node.parent(); above != nullptr; above = above->parent()) {
    auto found = members.find(above);
    if (found != members.end() && found->second == &layer) return true;
  }
  return false;
}

std::string describe(const CanvasItem& outside, const Node& before, const Node& after, const CanvasItem& layer) {
  return outside.node->path() + " (z " + std::to_string(outside.z) + ") draws between " + before.path() + " and " +
         after.path() + " of the cached layer at " + layer.node->path();
}

}  // namespace

std::string node_drawn_between_layer_nodes(Node& root) {
  const std::vector<CanvasItem> layered = collect_canvas_items(root, LayerCollection{true});
  const LayerOfNode members = layer_members(layered);
  const std::vector<CanvasItem> direct = collect_canvas_items(root);
  // The last node of each layer drawn so far, walking the direct order; a node drawing
  // something of its own while another layer is open is an offender once that layer draws again.
  std::map<const CanvasItem*, const Node*> last_member;
  std::map<const CanvasItem*, const CanvasItem*> first_outside;
  for (const CanvasItem& item : direct) {
    auto member = members.find(item.node);
    const CanvasItem* own = member != members.end() ? member->second : nullptr;
    if (own != nullptr) {
      auto outside = first_outside.find(own);
      if (outside != first_outside.end()) return describe(*outside->second, *last_member[own], *item.node, *own);
      last_member[own] = item.node;
    }
    if (!item.node->has_own_drawing()) continue;
    for (const auto& open : last_member) {
      const CanvasItem* layer = open.first;
      if (layer != own && !under_layer(*item.node, *layer, members)) first_outside.emplace(layer, &item);
    }
  }
  return {};
}

}  // namespace aq
