/*
 * Holds a number within a range that code and pointer drags change through the same set_value. The
 * looks and the range are stored through assign_drawn, while the step is stored directly and first
 * matters at the next set_value.
 */
#pragma once
// A horizontal slider from 0 to 1 in steps of 0.01 with a styled track, fill and grabber;
// value_changed fires on every change, a set from code included.

#include "engine/draw/style_box.hpp"
#include "engine/ui/control.hpp"

namespace aq {

class Slider : public Control {
public:
  explicit Slider(std::string name = {});

  Signal<double> value_changed;

  void set_value(double value);
  double value() const { return value_; }
  // min must not be above max, since set_value hands both to std::clamp.
  void set_range(double min, double max) {
    assign_drawn(min_, min);
    assign_drawn(max_, max);
  }
  // A step of 0 or less turns snapping off and leaves only the clamp.
  void set_step(double step) { step_ = step; }
  void set_track_style(const StyleBox& style) { assign_drawn(track_, style); }
  void set_fill_style(const StyleBox& style) { assign_drawn(fill_, style); }
  void set_grabber(Color color, double radius) {
    assign_drawn(grabber_color_, color);
    assign_drawn(grabber_radius_, radius);
  }

  Vector2 content_minimum_size() const override { return {grabber_radius_ * 4.0, grabber_radius_ * 2.0}; }
  void gui_input(InputEvent& event) override;
  // Ends the drag without a release event, so later motion no longer moves the value.
  void cancel_pointer() override { dragging_ = false; }
  CursorShape cursor_shape() const override { return CursorShape::Hand; }
  void draw(Renderer& renderer, const DrawState& state) override;

private:
  // An empty range gives 0 instead of a division by zero; in a range of 10 to 30, a value of 15
  // gives 0.25.
  double ratio() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0; }
  void set_from_x(double local_x);

  double value_ = 0.0;
  double min_ = 0.0;
  double max_ = 1.0;
  double step_ = 0.01;
  StyleBox track_;
  StyleBox fill_;
  Color grabber_color_{1, 1, 1, 1};
  double grabber_radius_ = 10.0;
  bool dragging_ = false;
};

}  // namespace aq
