#pragma once
// A rectangular UI element: size, anchors, minimum size, size flags, mouse filter, clipping and cursor.

#include <string>

#include "engine/core/node2d.hpp"
#include "engine/core/rect2.hpp"
#include "engine/core/signal.hpp"
#include "engine/input/cursor_shape.hpp"
#include "engine/input/input_event.hpp"

namespace aq {

// How a control takes pointer events: Stop takes them and ends their way up the parents,
// Pass takes them and lets unaccepted ones go on to the parent, Ignore lets them through.
enum class MouseFilter { Stop, Pass, Ignore };

// Size flags for containers, combinable as bits.
enum SizeFlag : unsigned { SIZE_FILL = 1, SIZE_EXPAND = 2, SIZE_SHRINK_CENTER = 4, SIZE_SHRINK_END = 8 };

enum class AnchorPreset { TopLeft, TopRight, BottomLeft, BottomRight, Center, FullRect, TopWide, BottomWide, LeftWide, RightWide };

// Anchors as fractions of the parent's size for each edge.
struct Anchors {
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;
};

class Control : public Node2D {
public:
  explicit Control(std::string name = {}) : Node2D(std::move(name)) {}

  // Emitted when the size changes (also during layout).
  Signal<> resized;
  // The mouse came over the control or left it (the topmost control that takes pointer events).
  Signal<> mouse_entered;
  Signal<> mouse_exited;
  // Pointer events reaching a plain control (one that does not handle them itself); a receiver
  // may set the event handled.
  Signal<InputEvent&> gui_event;

  Vector2 size() const { return size_; }
  void set_size(Vector2 size);
  void set_rect(Rect2 rect) {
    set_position(rect.position);
    set_size(rect.size);
  }
  Rect2 rect() const { return {position(), size_}; }
  // The control's rectangle in screen coordinates (its bounding box when rotated).
  Rect2 global_rect() const;

  void set_custom_minimum_size(Vector2 size) { assign_drawn(custom_minimum_, size); }
  Vector2 custom_minimum_size() const { return custom_minimum_; }
  // The larger of the custom minimum and what the content needs.
  Vector2 minimum_size() const;
  virtual Vector2 content_minimum_size() const { return {}; }

  // Anchored placement, refit to the parent (or the viewport) at every layout.
  void set_anchors_preset(AnchorPreset preset, double margin = 0.0);
  // Anchors plus pixel offsets of the four edges from their anchors.
  void set_anchors_and_offsets(Anchors anchors, double left, double top, double right, double bottom);
  bool uses_anchors() const { return uses_anchors_; }
  void clear_anchors() { uses_anchors_ = false; }  // keeps the current place
  void apply_anchors(Vector2 parent_size);

  void set_mouse_filter(MouseFilter filter) { mouse_filter_ = filter; }
  MouseFilter mouse_filter() const { return mouse_filter_; }
  void set_clip_contents(bool clip) { assign_drawn(clip_contents_, clip); }
  bool clips_contents() const { return clip_contents_; }
  void set_cursor_shape(CursorShape shape) { cursor_ = shape; }
  virtual CursorShape cursor_shape() const { return cursor_; }
  void set_tooltip(std::string text) { tooltip_ = std::move(text); }
  const std::string& tooltip() const { return tooltip_; }

  void set_h_size_flags(unsigned flags) { assign_drawn(h_flags_, flags); }
  void set_v_size_flags(unsigned flags) { assign_drawn(v_flags_, flags); }
  unsigned h_size_flags() const { return h_flags_; }
  unsigned v_size_flags() const { return v_flags_; }
  void set_stretch_ratio(double ratio) { assign_drawn(stretch_ratio_, ratio); }
  double stretch_ratio() const { return stretch_ratio_; }

  // Pointer and key events that reach this control; accept with event.set_handled().
  virtual void gui_input(InputEvent& event) { gui_event.emit(event); }
  // The press this control was holding was taken over (by a drag): end it without acting.
  virtual void cancel_pointer() {}
  virtual void set_hovered(bool hovered);
  bool is_hovered() const { return hovered_; }

  // True when a screen point falls inside the control's rectangle.
  bool has_screen_point(Vector2 screen) const;

  // Containers place their children here; called by the layout pass before drawing.
  virtual void layout_children() {}
  // Gives a child a rectangle in this control's space.
  static void fit_child(Control& child, Rect2 rect) { child.set_rect(rect); }

private:
  Vector2 size_;
  Vector2 custom_minimum_;
  Anchors anchors_;
  double offsets_[4] = {0, 0, 0, 0};
  bool uses_anchors_ = false;
  MouseFilter mouse_filter_ = MouseFilter::Stop;
  bool clip_contents_ = false;
  CursorShape cursor_ = CursorShape::Arrow;
  std::string tooltip_;
  unsigned h_flags_ = SIZE_FILL;
  unsigned v_flags_ = SIZE_FILL;
  double stretch_ratio_ = 1.0;
  bool hovered_ = false;
};

}  // namespace aq
