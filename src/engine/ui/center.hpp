#pragma once
// Centres each child at its minimum size.

#include "engine/ui/control.hpp"

namespace aq {

class Center : public Control {
public:
  explicit Center(std::string name = {}) : Control(std::move(name)) { set_mouse_filter(MouseFilter::Pass); }

  Vector2 content_minimum_size() const override;
  void layout_children() override;
};

}  // namespace aq
