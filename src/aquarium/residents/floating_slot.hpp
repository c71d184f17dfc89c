#pragma once
// A cell of a box that lends its child its size but never moves it, so an animation may shift
// the child off its resting place (a hopping coin, a pulsing number) while the box lays out.

#include "engine/ui/control.hpp"

namespace aq {

class FloatingSlot final : public Control {
public:
  explicit FloatingSlot(std::string name) : Control(std::move(name)) { set_mouse_filter(MouseFilter::Ignore); }
  Vector2 content_minimum_size() const override;
  void layout_children() override;
};

}  // namespace aq
