/*
 * Turns touch and mouse input over the parent Scroll into dragging of its content. ready()
 * registers watch() with the host; watch() passes an event through step_for() to gesture_, which
 * keeps the state between events, and apply() carries out the returned step on the list, the host
 * and the event. The node has to be a direct child of the Scroll, because scroll() is a cast of
 * the parent. Once retire() has run, of() passes over the node and watch() ignores input.
 */
#include "engine/ui/drag_to_scroll.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "base/number_format.hpp"
#include "engine/input/touch_screen.hpp"
#include "engine/ui/base_button.hpp"
#include "engine/ui/scroll.hpp"
#include "engine/ui/slider.hpp"

namespace aq {

namespace {

// The deepest, topmost visible control under the point that takes pointer input, searched
// from `node` down; null when none.
Control* control_under(Node& node, Vector2 point) {
  // The index is tested before it is decremented, so the unsigned counter stops at 0 and a node
  // without children skips the loop.
  for (size_t i = node.child_count(); i-- > 0;) {
    auto* child = dynamic_cast<Control*>(node.child(i));
    // A child that fails here takes its whole subtree out of the search, so a descendant reaching
    // outside its parent's bounds is not found there.
    if (child == nullptr || !child->is_visible() || child->is_queued_for_deletion() || !child->has_screen_point(point)) {
      continue;
    }
    // Descendants are asked before the child's own filter is read, so a control set to Ignore can
    // still hold one that is found.
    if (Control* deeper = control_under(*child, point)) return deeper;
    if (child->mouse_filter() != MouseFilter::Ignore) return child;
  }
  return nullptr;
}

// Returns the nearest T from the control upwards, with `stop` itself included: the walk ends at
// the parent of `stop`, or at null when `stop` is the root.
template <typename T>
T* self_or_enclosing(Control* control, const Node* stop) {
  for (Node* node = control; node != nullptr && node != stop->parent(); node = node->parent()) {
    if (auto* typed = dynamic_cast<T*>(node)) return typed;
  }
  return nullptr;
}

const char* yes_no(bool value) { return value ? "true" : "false"; }

std::string point_text(Vector2 p) { return "(" + format_number(p.x) + ", " + format_number(p.y) + ")"; }

struct KindName {
  InputKind kind;
  const char* name;
};

// Press and release share one name; the state field of the log line tells them apart.
constexpr KindName KIND_NAMES[] = {{InputKind::TouchPress, "touch"},     {InputKind::TouchRelease, "touch"},
                                   {InputKind::TouchDrag, "touch_drag"}, {InputKind::MouseButton, "mouse_button"},
                                   {InputKind::MouseMotion, "mouse_motion"}};

const char* kind_name(InputKind kind) {
  for (const KindName& entry : KIND_NAMES) {
    if (entry.kind == kind) return entry.name;
  }
  // An empty string rather than null, since the result is joined to a std::string.
  return "";
}

}  // namespace

DragToScroll::DragToScroll(double threshold, std::string name) : Node(std::move(name)), gesture_(threshold) {}

// Passes over retired attachments, so attach() can add a new one while an old one still waits to
// be freed.
DragToScroll* DragToScroll::of(const Scroll& scroll) {
  for (const auto& child : scroll.children()) {
    auto* existing = dynamic_cast<DragToScroll*>(child.get());
    if (existing != nullptr && !existing->retired_) return existing;
  }
  return nullptr;
}

// Keeps one active attachment per list: a second call only changes the threshold of the first.
DragToScroll& DragToScroll::attach(Scroll& scroll, double threshold) {
  if (DragToScroll* existing = of(scroll)) {
    existing->set_drag_threshold(threshold);
    return *existing;
  }
  auto& attachment = scroll.add<DragToScroll>(threshold);
  attachment.configure_list(scroll);
  return attachment;
}

// The flag is set as well as the node queued, because the node may still be found or get input
// until it is freed.
void DragToScroll::retire() {
  retired_ = true;
  gesture_.reset();
  queue_free();
}

bool DragToScroll::touch_capable() const { return os::has_touchscreen(); }

// May run twice, from attach() and from ready(): taking the larger width gives the same result
// again and keeps a bar that is already wider.
void DragToScroll::configure_list(Scroll& list) {
  list.set_mouse_filter(MouseFilter::Pass);
  if (touch_capable()) {
    list.set_grabber_width(std::max(list.grabber_width(), DragScrollRules::TOUCH_SCROLLBAR_MIN_WIDTH));
  }
}

Scroll* DragToScroll::scroll() const { return dynamic_cast<Scroll*>(parent()); }

void DragToScroll::ready() {
  if (Scroll* list = scroll()) configure_list(*list);
  // Without a host watching_ stays false, so a later ready() can still register; with it set, a
  // repeated ready() adds no second watcher.
  if (watching_ || host() == nullptr) return;
  watching_ = true;
  host()->add_input_watcher(*this, [this](InputEvent& event) { watch(event); });
}

// The cast drops the fraction of the offset, so a drag from 40.7 starts at 40.
ScrollListView DragToScroll::view_of(Scroll& list, Vector2 point) const {
  return ScrollListView{list.has_screen_point(point), true, false, 0, static_cast<int>(list.scroll_offset())};
}

PressTarget DragToScroll::target_at(Scroll& list, Vector2 point) const {
  Control* under = control_under(list, point);
  // Empty space in the list counts as the list itself, so both searches below always have a
  // starting point.
  if (under == nullptr) under = &list;
  return PressTarget{self_or_enclosing<Slider>(under, &list) != nullptr, self_or_enclosing<BaseButton>(under, &list) != nullptr};
}

GestureStep DragToScroll::step_for(const InputEvent& event, Scroll& list, int64_t now) {
  const Vector2 at = event.position;
  // Passed as a callable so that gesture_ decides whether the tree search runs. It holds `list` by
  // reference and must not outlive this call.
  const auto lookup = [this, &list, at] { return target_at(list, at); };
  switch (event.kind) {
    case InputKind::TouchPress:
    case InputKind::TouchRelease:
      return gesture_.touch(static_cast<int>(event.finger), event.kind == InputKind::TouchPress, at, now,
                            view_of(list, at), lookup);
    case InputKind::TouchDrag:
      return gesture_.touch_drag(static_cast<int>(event.finger), at, now);
    case InputKind::MouseButton:
      return gesture_.mouse_button(event.button == MOUSE_LEFT, event.pressed, at, now, view_of(list, at), lookup);
    case InputKind::MouseMotion:
      return gesture_.mouse_motion(at, (event.button_mask & 1u) != 0);
    default:
      return {};
  }
}

void DragToScroll::watch(InputEvent& event) {
  if (retired_) return;
  Scroll* list = scroll();
  // A hidden or missing list drops the gesture, so a drag cut off this way does not resume when
  // the list shows again.
  if (list == nullptr || !list->is_visible_in_tree()) {
    gesture_.reset();
    return;
  }
  // Taken before step_for() changes gesture_; debug_steps() finds the transitions by comparing
  // these with the state afterwards.
  const bool was_dragging = gesture_.is_dragging();
  const auto before = gesture_.pointer();
  debug_event(event, list->has_screen_point(event.position));
  const GestureStep step = step_for(event, *list, static_cast<int64_t>(host()->ticks_msec()));
  debug_steps(before, was_dragging, event.position);
  apply(step, *list, event);
}

void DragToScroll::apply(const GestureStep& step, Scroll& list, InputEvent& event) {
  if (step.release_start_button) host()->cancel_pointer_press();
  // Tests whether an offset is present, not its value, so 0 still scrolls to the top. The list
  // clamps offsets beyond its ends.
  if (step.scroll_vertical) list.set_scroll_offset(*step.scroll_vertical);
  if (step.consume) event.set_handled();
}

// Logs transitions only: None to a pointer is a start, not dragging to dragging is a drag, and
// dragging to None is a release.
void DragToScroll::debug_steps(DragScrollGesture::Pointer before, bool was_dragging, Vector2 at) const {
  if (before == DragScrollGesture::Pointer::None && gesture_.pointer() != before) {
    debug(std::string("gesture start type=") + (gesture_.pointer() == DragScrollGesture::Pointer::Touch ? "touch" : "mouse") +
          " slider=" + yes_no(gesture_.started_on_slider()) + " button=" + yes_no(gesture_.has_start_button()));
  }
  if (!was_dragging && gesture_.is_dragging()) debug("drag start delta=" + point_text(at - gesture_.start_position()));
  if (was_dragging && gesture_.pointer() == DragScrollGesture::Pointer::None) debug("release after drag pos=" + point_text(at));
}

void DragToScroll::debug_event(const InputEvent& event, bool in_scroll) const {
  if (!debug_enabled_) return;
  const bool counted = event.is_touch() || event.kind == InputKind::MouseMotion ||
                       (event.kind == InputKind::MouseButton && event.button == MOUSE_LEFT);
  if (!counted) return;
  const bool has_state = event.kind == InputKind::TouchPress || event.kind == InputKind::TouchRelease ||
                         event.kind == InputKind::MouseButton;
  // A TouchPress counts as pressed whatever event.pressed says; kinds without a state show a dash.
  const char* state = has_state ? (event.pressed || event.kind == InputKind::TouchPress ? "pressed" : "released") : "-";
  const std::string list_path = parent() != nullptr ? parent()->path() : std::string();
  // Fields that do not apply get fixed values: index -1 for the mouse, button_mask 0 for touch.
  log::info(name() + ":event",
            list_path + " type=" + kind_name(event.kind) + " state=" + state + " pos=" + point_text(event.position) +
                " index=" + std::to_string(event.is_touch() ? event.finger : -1) +
                " button_mask=" + std::to_string(event.is_touch() ? 0u : event.button_mask) + " in_scroll=" +
                yes_no(in_scroll) + " dragging=" + yes_no(gesture_.is_dragging()));
}

void DragToScroll::debug(const std::string& message) const {
  if (debug_enabled_) log::info(name(), (parent() != nullptr ? parent()->path() : std::string()) + ": " + message);
}

}  // namespace aq
