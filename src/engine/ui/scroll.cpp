/*
 * Shows one child taller than itself by moving it up by offset_, with a bar at the right edge when
 * there is something to scroll. The wheel, the grabber and outside callers go through
 * set_scroll_offset(), which clamps, moves the content and emits. layout_children() places the
 * content again from the same offset.
 */
#include "engine/ui/scroll.hpp"

#include <algorithm>

#include "engine/draw/renderer.hpp"
#include "engine/ui/container_children.hpp"

namespace aq {

namespace {
constexpr double MIN_GRABBER_LENGTH = 24.0;
}

Scroll::Scroll(std::string name) : Control(std::move(name)) {
  set_clip_contents(true);
  track_ = StyleBox::flat({0.0, 0.0, 0.0, 0.08}, 6);
  grabber_ = StyleBox::flat({0.45, 0.32, 0.22, 0.7}, 6);
}

// Only the first arranged child is scrolled; others are not placed.
Control* Scroll::content() const {
  const auto children = arranged_children(*this);
  return children.empty() ? nullptr : children.front();
}

double Scroll::max_scroll() const {
  const Control* c = content();
  return c == nullptr ? 0.0 : std::max(0.0, c->minimum_size().y - size().y);
}

void Scroll::set_scroll_offset(double offset) {
  const double clamped = std::clamp(offset, 0.0, max_scroll());
  // An offset already at its limit neither redraws nor emits.
  if (clamped == offset_) return;
  offset_ = clamped;
  queue_redraw();
  if (Control* c = content()) c->set_position({0.0, -offset_});
  scrolled.emit(offset_);
}

void Scroll::set_grabber_width(double width) { assign_drawn(grabber_width_, std::clamp(width, MIN_GRABBER_WIDTH, MAX_GRABBER_WIDTH)); }

bool Scroll::bar_shown() const { return max_scroll() > 0.0; }

Vector2 Scroll::content_minimum_size() const {
  const Control* c = content();
  // The height asked for is 0, since content that does not fit is scrolled.
  return {c == nullptr ? 0.0 : c->minimum_size().x + (bar_shown() ? grabber_width_ : 0.0), 0.0};
}

void Scroll::layout_children() {
  Control* c = content();
  if (c == nullptr) return;
  const double width = std::max(0.0, size().x - (bar_shown() ? grabber_width_ : 0.0));
  const double height = std::max(c->minimum_size().y, size().y);
  // The content may have shrunk since the last pass. This correction does not emit `scrolled`.
  offset_ = std::clamp(offset_, 0.0, max_scroll());
  fit_child(*c, {{0.0, -offset_}, {width, height}});
}

// The grabber's length is the visible share: 200 high over 800 of content gives 50. Offset 300 of
// 600 then puts it at 150 * 300 / 600 = 75.
Rect2 Scroll::grabber_rect() const {
  const Control* c = content();
  const double total = c == nullptr ? size().y : std::max(size().y, c->minimum_size().y);
  const double length = std::max(MIN_GRABBER_LENGTH, size().y * size().y / total);
  const double room = size().y - length;
  const double max = max_scroll();
  const double y = max > 0.0 ? room * offset_ / max : 0.0;
  return {{size().x - grabber_width_, y}, {grabber_width_, length}};
}

void Scroll::gui_input(InputEvent& event) {
  if (event.kind == InputKind::MouseWheel) {
    const double before = offset_;
    set_scroll_offset(offset_ - event.wheel.y * WHEEL_STEP);
    // At either end the wheel event stays unhandled, leaving it for others.
    if (offset_ != before) event.set_handled();
    return;
  }
  // The whole strip takes the press, not just the grabber, and the offset stays put until the
  // pointer moves.
  if (event.is_pointer_press() && bar_shown() && to_local(event.position).x >= size().x - grabber_width_) {
    dragging_grabber_ = true;
    drag_start_y_ = event.position.y;
    drag_start_offset_ = offset_;
    event.set_handled();
    return;
  }
  if (!dragging_grabber_) return;
  if (event.is_pointer_motion()) {
    // At least 1, as a grabber filling the track would leave nothing to divide by.
    const double room = std::max(1.0, size().y - grabber_rect().size.y);
    // Worked out from the press, so clamping at an end leaves no drift. With the sizes above, 15
    // pixels of pointer scroll 15 * 600 / 150 = 60.
    set_scroll_offset(drag_start_offset_ + (event.position.y - drag_start_y_) * max_scroll() / room);
    event.set_handled();
  } else if (event.is_pointer_release()) {
    dragging_grabber_ = false;
    event.set_handled();
  }
}

void Scroll::draw(Renderer& renderer, const DrawState& state) {
  if (!bar_shown()) return;
  renderer.draw_style_box(track_, state.transform, {{size().x - grabber_width_, 0.0}, {grabber_width_, size().y}}, state.modulate);
  renderer.draw_style_box(grabber_, state.transform, grabber_rect(), state.modulate);
}

}  // namespace aq
