#pragma once
// Keeps its children inside its rectangle less a margin on each side.

#include "engine/ui/control.hpp"

namespace aq {

class Margin : public Control {
public:
  explicit Margin(std::string name = {}, double all = 0.0) : Control(std::move(name)) {
    set_margins(all, all, all, all);
    set_mouse_filter(MouseFilter::Pass);
  }

  void set_margins(double left, double top, double right, double bottom) {
    assign_drawn(margins_[0], left);
    assign_drawn(margins_[1], top);
    assign_drawn(margins_[2], right);
    assign_drawn(margins_[3], bottom);
  }

  Vector2 content_minimum_size() const override;
  void layout_children() override;

private:
  double margins_[4] = {0, 0, 0, 0};
};

}  // namespace aq
