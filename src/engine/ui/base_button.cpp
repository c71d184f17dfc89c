#include "engine/ui/base_button.hpp"

namespace aq {

void BaseButton::set_disabled(bool disabled) {
  disabled_ = disabled;
  if (disabled) pressing_ = false;
}

ButtonState BaseButton::state() const {
  if (disabled_) return ButtonState::Disabled;
  if (pressing_ && inside_) return ButtonState::Pressed;
  if (is_hovered() && !pressing_) return ButtonState::Hover;
  return ButtonState::Normal;
}

void BaseButton::gui_input(InputEvent& event) {
  if (event.is_pointer_press()) {
    event.set_handled();
    if (disabled_) return;
    pressing_ = true;
    inside_ = true;
    button_down.emit();
    return;
  }
  if (!pressing_) return;
  if (event.is_pointer_motion()) {
    inside_ = has_screen_point(event.position);
    event.set_handled();
    return;
  }
  if (event.is_pointer_release()) {
    event.set_handled();
    pressing_ = false;
    const bool fire = !disabled_ && has_screen_point(event.position);
    button_up.emit();
    if (fire) pressed.emit();
  }
}

void BaseButton::cancel_pointer() {
  if (!pressing_) return;
  pressing_ = false;
  button_up.emit();
}

}  // namespace aq
