#pragma once
// The press area of a piece of room decor: a left mouse press or a touch inside it is taken
// and reported.

#include "engine/core/signal.hpp"
#include "engine/ui/control.hpp"

namespace aq {

class DecorClickArea : public Control {
public:
  explicit DecorClickArea(std::string name = "ClickArea") : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::Stop);
    set_cursor_shape(CursorShape::Hand);
  }

  Signal<> pressed;

  void gui_input(InputEvent& event) override {
    if (!event.is_pointer_press()) return;
    event.set_handled();
    pressed.emit();
  }
};

}  // namespace aq
