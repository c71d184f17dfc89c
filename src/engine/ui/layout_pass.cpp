/*
 * Walks the visible tree from parent to child, fitting each control before its children, because a
 * child's anchors need the parent's final size. A separate walk collects the text measurements
 * beforehand and has the font cache do them together. Both walks skip hidden and queued nodes
 * along with their subtrees.
 */
#include "engine/ui/layout_pass.hpp"

#include <algorithm>

#include "engine/draw/font_cache.hpp"
#include "engine/ui/control.hpp"

namespace aq {

namespace {

void visit(Node& node, Vector2 area, Vector2 viewport, bool& changed) {
  // A node that is neither a control nor a canvas layer hands its parent's area on unchanged.
  Vector2 child_area = area;
  if (auto* control = dynamic_cast<Control*>(&node)) {
    const Rect2 before = control->rect();
    control->apply_anchors(area);
    const Vector2 min = control->minimum_size();
    const Vector2 s = control->size();
    // Only ever enlarges: 80x20 with a minimum of 100x16 becomes 100x20. It precedes
    // layout_children(), which divides up this size.
    control->set_size({std::max(s.x, min.x), std::max(s.y, min.y)});
    control->layout_children();
    const Rect2 after = control->rect();
    if (!(before.position == after.position) || !(before.size == after.size)) changed = true;
    child_area = control->size();
  } else if (node.is_canvas_layer()) {
    // A canvas layer starts afresh from the viewport, whatever control it hangs under.
    child_area = viewport;
  }
  for (size_t i = 0; i < node.child_count(); ++i) {
    Node* child = node.child(i);
    if (child->is_visible() && !child->is_queued_self()) visit(*child, child_area, viewport, changed);
  }
}

void request(const Node& node, FontCache& fonts, double widest) {
  node.request_measures(fonts, widest);
  for (size_t i = 0; i < node.child_count(); ++i) {
    const Node* child = node.child(i);
    if (child->is_visible() && !child->is_queued_self()) request(*child, fonts, widest);
  }
}

}  // namespace

void request_text_measures(const Node& root, FontCache& fonts, Vector2 viewport_size) {
  request(root, fonts, viewport_size.x);
  fonts.measure_requested();
}

bool run_layout(Node& root, Vector2 viewport_size) {
  bool changed = false;
  visit(root, viewport_size, viewport_size, changed);
  return changed;
}

}  // namespace aq
