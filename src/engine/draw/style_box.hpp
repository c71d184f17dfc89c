#pragma once
// How a panel or button face is drawn: fill, border, corner radii, content margins and shadow.

#include "base/color.hpp"
#include "base/vector2.hpp"

namespace aq {

struct StyleBox {
  Color bg_color{0.0, 0.0, 0.0, 0.0};
  Color border_color{0.0, 0.0, 0.0, 0.0};
  double border_width = 0.0;
  // Top-left, top-right, bottom-right, bottom-left.
  double corner_radius[4] = {0, 0, 0, 0};
  // Left, top, right, bottom: the space kept free around a container's content.
  double content_margin[4] = {0, 0, 0, 0};
  Color shadow_color{0.0, 0.0, 0.0, 0.0};
  double shadow_size = 0.0;
  Vector2 shadow_offset;
  bool draw_center = true;

  friend bool operator==(const StyleBox&, const StyleBox&) = default;

  // A filled box with one radius on every corner.
  static StyleBox flat(Color bg, double radius = 0.0) {
    StyleBox box;
    box.bg_color = bg;
    box.set_radius(radius);
    return box;
  }
  StyleBox& set_radius(double r) {
    for (double& c : corner_radius) c = r;
    return *this;
  }
  StyleBox& set_border(Color color, double width) {
    border_color = color;
    border_width = width;
    return *this;
  }
  StyleBox& set_margins(double all) {
    for (double& m : content_margin) m = all;
    return *this;
  }
  StyleBox& set_margins(double horizontal, double vertical) {
    content_margin[0] = content_margin[2] = horizontal;
    content_margin[1] = content_margin[3] = vertical;
    return *this;
  }
  StyleBox& set_shadow(Color color, double size, Vector2 offset = {}) {
    shadow_color = color;
    shadow_size = size;
    shadow_offset = offset;
    return *this;
  }
  Vector2 margin_size() const { return {content_margin[0] + content_margin[2], content_margin[1] + content_margin[3]}; }
};

}  // namespace aq
