/*
 * Turns pointer positions into a value and the value back into a drawn track, fill and knob. A
 * press starts a drag; press and motion go through set_from_x to set_value, which clamps, snaps
 * and, only on a real change, redraws and emits. Drawing and pointer mapping both take one grabber
 * radius off each end of the width, so the knob follows the pointer.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/draw/renderer.hpp"

namespace aq {

namespace {
constexpr double TRACK_HEIGHT = 8.0;
}

Slider::Slider(std::string name) : Control(std::move(name)) {
  track_ = StyleBox::flat({0.0, 0.0, 0.0, 0.15}, TRACK_HEIGHT / 2);
  fill_ = StyleBox::flat(Color::from_rgba8(96, 170, 120), TRACK_HEIGHT / 2);
}

void Slider::set_value(double value) {
  double v = std::clamp(value, min_, max_);
  // Steps count from min_, not from zero. The second clamp catches a last step past the end: for 0
  // to 1 with step 0.6, a value of 1 rounds to step 2, which is 1.2, and comes back to 1.
  if (step_ > 0.0) v = std::clamp(min_ + std::round((v - min_) / step_) * step_, min_, max_);
  if (v == value_) return;
  value_ = v;
  queue_redraw();
  value_changed.emit(value_);
}

void Slider::set_from_x(double x) {
  // The floor of 1 keeps the division below valid when the control is no wider than the knob.
  const double usable = std::max(1.0, size().x - 2.0 * grabber_radius_);
  set_value(min_ + std::clamp((x - grabber_radius_) / usable, 0.0, 1.0) * (max_ - min_));
}

void Slider::gui_input(InputEvent& event) {
  if (event.is_pointer_press()) {
    dragging_ = true;
    set_from_x(to_local(event.position).x);
    event.set_handled();
  } else if (dragging_ && event.is_pointer_motion()) {
    set_from_x(to_local(event.position).x);
    event.set_handled();
  } else if (dragging_ && event.is_pointer_release()) {
    dragging_ = false;
    event.set_handled();
  }
}

void Slider::draw(Renderer& renderer, const DrawState& state) {
  const double y = (size().y - TRACK_HEIGHT) * 0.5;
  const double usable = std::max(0.0, size().x - 2.0 * grabber_radius_);
  const double knob_x = grabber_radius_ + usable * ratio();
  renderer.draw_style_box(track_, state.transform, {{0, y}, {size().x, TRACK_HEIGHT}}, state.modulate);
  renderer.draw_style_box(fill_, state.transform, {{0, y}, {knob_x, TRACK_HEIGHT}}, state.modulate);
  renderer.fill_circle(state.transform, {knob_x, size().y * 0.5}, grabber_radius_,
                       {grabber_color_.r * state.modulate.r, grabber_color_.g * state.modulate.g,
                        grabber_color_.b * state.modulate.b, grabber_color_.a * state.modulate.a});
}

}  // namespace aq
