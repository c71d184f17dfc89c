#pragma once
// A vertical scroll container over its first control child, with a styled grabber; the offset
// lives here, so rebuilding the content keeps it (clamped to the new content).

#include "engine/draw/style_box.hpp"
#include "engine/ui/control.hpp"

namespace aq {

class Scroll : public Control {
public:
  static constexpr double WHEEL_STEP = 48.0;
  static constexpr double MIN_GRABBER_WIDTH = 12.0;
  static constexpr double MAX_GRABBER_WIDTH = 28.0;

  explicit Scroll(std::string name = {});

  // Emitted with the new offset whenever it changes.
  Signal<double> scrolled;

  double scroll_offset() const { return offset_; }
  void set_scroll_offset(double offset);
  double max_scroll() const;
  Control* content() const;

  void set_grabber_width(double width);
  double grabber_width() const { return grabber_width_; }
  void set_track_style(const StyleBox& style) { assign_drawn(track_, style); }
  void set_grabber_style(const StyleBox& style) { assign_drawn(grabber_, style); }

  Vector2 content_minimum_size() const override;
  void layout_children() override;
  void gui_input(InputEvent& event) override;
  void cancel_pointer() override { dragging_grabber_ = false; }
  void draw(Renderer& renderer, const DrawState& state) override;

private:
  bool bar_shown() const;
  Rect2 grabber_rect() const;

  double offset_ = 0.0;
  double grabber_width_ = MIN_GRABBER_WIDTH;
  StyleBox track_;
  StyleBox grabber_;
  bool dragging_grabber_ = false;
  double drag_start_y_ = 0.0;
  double drag_start_offset_ = 0.0;
};

}  // namespace aq
