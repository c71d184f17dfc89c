#pragma once
// The press logic shared by buttons: down, up and pressed signals, firing on release inside,
// disabled, and a press that a drag can cancel without firing.

#include "engine/ui/control.hpp"

namespace aq {

enum class ButtonState { Normal, Hover, Pressed, Disabled };

class BaseButton : public Control {
public:
  explicit BaseButton(std::string name = {}) : Control(std::move(name)) {}

  Signal<> button_down;
  Signal<> button_up;
  Signal<> pressed;

  void set_disabled(bool disabled);
  bool is_disabled() const { return disabled_; }
  bool is_pressing() const { return pressing_; }
  ButtonState state() const;

  CursorShape cursor_shape() const override { return disabled_ ? CursorShape::Arrow : CursorShape::Hand; }
  void gui_input(InputEvent& event) override;
  void cancel_pointer() override;

private:
  bool disabled_ = false;
  bool pressing_ = false;
  bool inside_ = false;
};

}  // namespace aq
