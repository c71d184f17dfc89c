#pragma once
// A panel that takes the size its content needs and lays its children over its whole
// rectangle, so a card in a column grows with what it holds.

#include "engine/ui/panel.hpp"

namespace aq {

class FittedPanel final : public Panel {
public:
  using Panel::Panel;
  Vector2 content_minimum_size() const override;
  void layout_children() override;
};

}  // namespace aq
