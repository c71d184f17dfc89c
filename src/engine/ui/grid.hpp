#pragma once
// Arranges children in rows of a fixed number of columns; each column is as wide as its widest child.

#include "engine/ui/control.hpp"

namespace aq {

class Grid : public Control {
public:
  explicit Grid(std::string name = {}, int columns = 2) : Control(std::move(name)), columns_(columns < 1 ? 1 : columns) {
    set_mouse_filter(MouseFilter::Pass);
  }

  void set_columns(int columns) { assign_drawn(columns_, columns < 1 ? 1 : columns); }
  void set_separation(double h, double v) {
    assign_drawn(h_separation_, h);
    assign_drawn(v_separation_, v);
  }

  Vector2 content_minimum_size() const override;
  void layout_children() override;

private:
  void measure(std::vector<double>& widths, std::vector<double>& heights) const;

  int columns_;
  double h_separation_ = 4.0;
  double v_separation_ = 4.0;
};

}  // namespace aq
