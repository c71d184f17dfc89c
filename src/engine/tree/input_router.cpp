/*
 * Takes each input event through watchers, then the control hit by the pointer, then the unhandled
 * handlers, stopping once something marks it handled. Between events it remembers the pointer
 * position, the held mouse buttons, the hovered control and the control that accepted a press.
 * That capture sends later motion and the release straight to the same control, wherever the
 * pointer has gone. Hover and capture are handles, so a control that has been destroyed reads as
 * null.
 */
#include "engine/tree/input_router.hpp"

#include <algorithm>
#include <optional>

#include "engine/tree/canvas_order.hpp"

namespace aq {

void InputRouter::add_watcher(std::shared_ptr<NodeAnchor> owner, Handler fn) {
  watchers_.push_back({std::move(owner), std::move(fn)});
}

void InputRouter::add_unhandled(std::shared_ptr<NodeAnchor> owner, Handler fn) {
  unhandled_.push_back({std::move(owner), std::move(fn)});
}

void InputRouter::run_hooks(std::vector<Hook>& hooks, InputEvent& event) {
  // Only hooks whose owner is gone are dropped; a hook added with a null owner has no lifetime to
  // follow and stays.
  hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [](const Hook& h) { return h.owner && !h.owner->node; }),
              hooks.end());
  // Runs over a copy because a handler may add hooks, which could reallocate the vector. An
  // earlier handler may also end a later owner, hence the second check in the loop.
  const auto snapshot = hooks;
  for (const auto& hook : snapshot) {
    if (event.handled) return;
    if (hook.owner && !anchor_is_live(hook.owner.get())) continue;
    hook.fn(event);
  }
}

void InputRouter::dispatch(InputEvent& event, Node& root) {
  // Pointer and buttons are recorded before any stage runs, so they stay right even for events a
  // watcher handles. Button 1 is bit 1 and button 3 is bit 4: both held give 5, and releasing
  // button 1 leaves 4.
  if (event.has_position()) pointer_ = event.position;
  if (event.kind == InputKind::MouseButton) {
    const uint32_t bit = 1u << (event.button - 1);
    buttons_ = event.pressed ? (buttons_ | bit) : (buttons_ & ~bit);
  }
  run_hooks(watchers_, event);
  if (!event.handled && event.has_position()) route_pointer(event, root);
  if (!event.handled) run_hooks(unhandled_, event);
}

void InputRouter::cancel_pointer_press() {
  Control* held = captured();
  // The capture is cleared before the call, so the control already finds itself without it inside
  // cancel_pointer().
  capture_ = {};
  if (held != nullptr) held->cancel_pointer();
}

Control* InputRouter::control_at(Node& root, Vector2 screen) const {
  const auto items = collect_canvas_controls(root);
  // Walks backwards so that the item drawn last, on top, is tested first. A Pass control ends the
  // search too; passing on happens in deliver().
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    auto* control = dynamic_cast<Control*>(it->node);
    if (control == nullptr || control->mouse_filter() == MouseFilter::Ignore) continue;
    if (it->clip && !it->clip->has_point(screen)) continue;
    if (control->has_screen_point(screen)) return control;
  }
  return nullptr;
}

// Offers the event to the target and then to its ancestors, up to the nearest canvas layer. The
// result is the control that handled it, or null. An event halted by a Stop filter counts as
// handled but still returns null, so no capture follows.
Control* InputRouter::deliver(Control* target, InputEvent& event) {
  bool stopped = false;
  for (Control* c = target; c != nullptr;) {
    c->gui_input(event);
    if (event.handled) return c;
    if (c->mouse_filter() == MouseFilter::Stop) {
      stopped = true;
      if (event.kind != InputKind::MouseWheel) break;  // the wheel goes on up to a scroller
    }
    Node* up = c->parent();
    c = nullptr;
    for (; up != nullptr && !up->is_canvas_layer(); up = up->parent()) {
      auto* control = dynamic_cast<Control*>(up);
      if (control != nullptr && control->mouse_filter() != MouseFilter::Ignore) {
        c = control;
        break;
      }
    }
  }
  if (stopped) event.set_handled();
  return nullptr;
}

bool InputRouter::capture_matches(const InputEvent& event) const {
  if (event.is_touch() != capture_is_touch_) return false;
  return !event.is_touch() || event.finger == capture_finger_;
}

bool InputRouter::update_hover(Control* now) {
  if (now == hovered()) return false;
  // The old control is told while hover_ still names it; the new one is told after hover_ has
  // changed.
  if (Control* old = hovered()) old->set_hovered(false);
  hover_ = now != nullptr ? now->handle<Control>() : Handle<Control>{};
  if (now != nullptr) now->set_hovered(true);
  return true;
}

void InputRouter::route_pointer(InputEvent& event, Node& root) {
  // The control under the pointer, found once: only a change of hover (whose handlers may change
  // the tree) makes the delivery look again.
  std::optional<Control*> under;
  // An empty optional means the lookup must be made again, while one holding null means nothing
  // was hit.
  if (event.kind == InputKind::MouseMotion || event.kind == InputKind::MouseButton) {
    under = control_at(root, event.position);
    if (update_hover(*under)) under.reset();
  }
  Control* held = captured();
  if (held != nullptr && capture_matches(event) && (event.is_pointer_motion() || event.is_pointer_release())) {
    held->gui_input(event);
    event.set_handled();
    // Released only after gui_input(), so the control still holds the capture while it handles the
    // release.
    if (event.is_pointer_release()) capture_ = {};
    return;
  }
  Control* accepted = deliver(under ? *under : control_at(root, event.position), event);
  if (accepted != nullptr && event.is_pointer_press()) {
    capture_ = accepted->handle<Control>();
    capture_is_touch_ = event.is_touch();
    capture_finger_ = event.finger;
  }
}

}  // namespace aq
