/*
 * Follows one press from pointer down to release: motion updates whether the pointer is still
 * inside, and state() derives the look from that. Events other than a press are left alone while
 * no press is held.
 */
#include "engine/ui/base_button.hpp"

namespace aq {

void BaseButton::set_disabled(bool disabled) {
  assign_drawn(disabled_, disabled);
  if (disabled) assign_drawn(pressing_, false);
}

ButtonState BaseButton::state() const {
  if (disabled_) return ButtonState::Disabled;
  if (pressing_ && inside_) return ButtonState::Pressed;
  if (is_hovered() && !pressing_) return ButtonState::Hover;
  return ButtonState::Normal;
}

void BaseButton::gui_input(InputEvent& event) {
  if (event.is_pointer_press()) {
    // Taken even when disabled, so the press does not go on to the parent.
    event.set_handled();
    if (disabled_) return;
    assign_drawn(pressing_, true);
    assign_drawn(inside_, true);
    button_down.emit();
    return;
  }
  if (!pressing_) return;
  if (event.is_pointer_motion()) {
    assign_drawn(inside_, has_screen_point(event.position));
    event.set_handled();
    return;
  }
  if (event.is_pointer_release()) {
    event.set_handled();
    assign_drawn(pressing_, false);
    // Decided before button_up is emitted, so a receiver that disables or moves the button cannot
    // change whether pressed follows.
    const bool fire = !disabled_ && has_screen_point(event.position);
    button_up.emit();
    if (fire) pressed.emit();
  }
}

void BaseButton::cancel_pointer() {
  if (!pressing_) return;
  assign_drawn(pressing_, false);
  button_up.emit();
}

}  // namespace aq
