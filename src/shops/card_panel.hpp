#pragma once
// A card face that is also its content's container: its children are laid out inside its
// padding, and it is as large as they need, so the card grows with its wrapped texts.

#include "engine/ui/panel.hpp"

namespace aq {

class CardPanel final : public Panel {
public:
  CardPanel(std::string name, StyleBox face, double padding) : Panel(std::move(name), face), padding_(padding) {
    set_mouse_filter(MouseFilter::Ignore);
  }
  Vector2 content_minimum_size() const override;
  void layout_children() override;

private:
  double padding_;
};

}  // namespace aq
