/*
 * Adds a single colour to the state a control already has; changes to it go through assign_drawn,
 * and drawing covers the control's current size.
 */
#pragma once
// A control filled with one colour.

#include "base/color.hpp"
#include "engine/ui/control.hpp"

namespace aq {

class ColorRect : public Control {
public:
  explicit ColorRect(std::string name = {}, Color color = {}) : Control(std::move(name)), color_(color) {}

  void set_color(Color color) { assign_drawn(color_, color); }
  const Color& color() const { return color_; }

  void draw(Renderer& renderer, const DrawState& state) override;

private:
  Color color_;
};

}  // namespace aq
