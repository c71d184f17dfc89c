#pragma once
// A horizontal bar filled to its value's share of the range (0..110 for satiety), fill recolourable.

#include "engine/draw/style_box.hpp"
#include "engine/ui/control.hpp"

namespace aq {

class ProgressBar : public Control {
public:
  explicit ProgressBar(std::string name = {});

  void set_range(double min, double max) {
    assign_drawn(min_, min);
    assign_drawn(max_, max);
  }
  void set_value(double value) { assign_drawn(value_, value); }
  double value() const { return value_; }
  // The filled share 0..1.
  double ratio() const;
  void set_fill_color(Color color) { assign_drawn(fill_.bg_color, color); }
  void set_background_style(const StyleBox& style) { assign_drawn(background_, style); }
  void set_fill_style(const StyleBox& style) { assign_drawn(fill_, style); }

  Vector2 content_minimum_size() const override { return {0.0, 8.0}; }
  void draw(Renderer& renderer, const DrawState& state) override;

private:
  double min_ = 0.0;
  double max_ = 100.0;
  double value_ = 0.0;
  StyleBox background_;
  StyleBox fill_;
};

}  // namespace aq
