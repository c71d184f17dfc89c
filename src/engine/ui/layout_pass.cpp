#include "engine/ui/layout_pass.hpp"

#include <algorithm>

#include "engine/ui/control.hpp"

namespace aq {

namespace {

void visit(Node& node, Vector2 area, Vector2 viewport) {
  Vector2 child_area = area;
  if (auto* control = dynamic_cast<Control*>(&node)) {
    control->apply_anchors(area);
    const Vector2 min = control->minimum_size();
    const Vector2 s = control->size();
    control->set_size({std::max(s.x, min.x), std::max(s.y, min.y)});
    control->layout_children();
    child_area = control->size();
  } else if (node.is_canvas_layer()) {
    child_area = viewport;
  }
  for (size_t i = 0; i < node.child_count(); ++i) {
    Node* child = node.child(i);
    if (child->is_visible() && !child->is_queued_self()) visit(*child, child_area, viewport);
  }
}

}  // namespace

void run_layout(Node& root, Vector2 viewport_size) { visit(root, viewport_size, viewport_size); }

}  // namespace aq
