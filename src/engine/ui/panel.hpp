#pragma once
// A control drawn as a style box (rounded fill, border, shadow); the usual window background.

#include "engine/draw/style_box.hpp"
#include "engine/ui/control.hpp"

namespace aq {

class Panel : public Control {
public:
  explicit Panel(std::string name = {}, StyleBox style = StyleBox::flat({1, 1, 1, 1}, 12)) : Control(std::move(name)), style_(style) {}

  void set_style(const StyleBox& style) { assign_drawn(style_, style); }
  const StyleBox& style() const { return style_; }

  void draw(Renderer& renderer, const DrawState& state) override;

private:
  StyleBox style_;
};

}  // namespace aq
