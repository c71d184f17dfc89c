#include "engine/ui/drag_to_scroll.hpp"

#include <cmath>

#include "engine/core/scene_tree.hpp"
#include "engine/ui/scroll.hpp"

namespace aq {

DragToScroll& DragToScroll::attach(Scroll& scroll, double threshold) {
  if (auto* existing = dynamic_cast<DragToScroll*>(scroll.find_child("DragToScroll"))) return *existing;
  return scroll.add<DragToScroll>(threshold);
}

Scroll* DragToScroll::scroll() const { return dynamic_cast<Scroll*>(parent()); }

void DragToScroll::ready() {
  tree()->add_input_watcher(*this, [this](InputEvent& event) { watch(event); });
}

void DragToScroll::watch(InputEvent& event) {
  Scroll* target = scroll();
  if (target == nullptr || !target->is_visible_in_tree()) {
    tracking_ = dragging_ = false;
    return;
  }
  if (event.is_pointer_press()) {
    tracking_ = target->has_screen_point(event.position);
    dragging_ = false;
    touch_ = event.is_touch();
    finger_ = event.finger;
    start_ = event.position;
    start_offset_ = target->scroll_offset();
    return;
  }
  if (!tracking_ || event.is_touch() != touch_ || (touch_ && event.finger != finger_)) return;
  const bool held_motion = event.kind == InputKind::TouchDrag || (event.kind == InputKind::MouseMotion && (event.button_mask & 1u));
  if (held_motion) {
    const Vector2 d = event.position - start_;
    if (!dragging_ && std::abs(d.y) > threshold_ && std::abs(d.y) > VERTICAL_DOMINANCE * std::abs(d.x)) {
      dragging_ = true;
      tree()->input().cancel_pointer_press();
    }
    if (dragging_) {
      target->set_scroll_offset(start_offset_ - d.y);
      event.set_handled();
    }
    return;
  }
  if (event.is_pointer_release()) {
    if (dragging_) event.set_handled();
    tracking_ = dragging_ = false;
  }
}

}  // namespace aq
