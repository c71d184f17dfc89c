/*
 * Keeps a control's rectangle and hover state and answers geometric questions about them. The
 * anchor setters store fractions and offsets, which apply_anchors later combines with the parent's
 * size into a position and size. Size and hover changes are stored before their signals go out, so
 * receivers read the new values, and setting an unchanged value emits nothing.
 */
#include "engine/ui/control.hpp"

#include <algorithm>

namespace aq {

namespace {

struct PresetAnchors {
  Anchors anchors;
  double sign[4];  // which way the margin pushes each edge
};

// Indexed by the AnchorPreset enumerators in order; a preset keeps the current size on edges
// anchored together (both 0 or both 1).
const PresetAnchors PRESETS[] = {
    {{0, 0, 0, 0}, {1, 1, 1, 1}},  {{1, 0, 1, 0}, {-1, 1, -1, 1}}, {{0, 1, 0, 1}, {1, -1, 1, -1}},
    {{1, 1, 1, 1}, {-1, -1, -1, -1}}, {{0.5, 0.5, 0.5, 0.5}, {0, 0, 0, 0}}, {{0, 0, 1, 1}, {1, 1, -1, -1}},
    {{0, 0, 1, 0}, {1, 1, -1, 1}},  {{0, 1, 1, 1}, {1, -1, -1, -1}}, {{0, 0, 0, 1}, {1, 1, 1, -1}},
    {{1, 0, 1, 1}, {-1, 1, -1, -1}},
};

}  // namespace

void Control::set_size(Vector2 size) {
  if (size == size_) return;
  size_ = size;
  queue_redraw();
  resized.emit();
}

Rect2 Control::global_rect() const {
  const Transform2D t = global_transform();
  const Vector2 a = t.xform({0, 0});
  const Vector2 b = t.xform(size_);
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

Vector2 Control::minimum_size() const {
  const Vector2 content = content_minimum_size();
  return {std::max(content.x, custom_minimum_.x), std::max(content.y, custom_minimum_.y)};
}

void Control::set_anchors_preset(AnchorPreset preset, double margin) {
  const PresetAnchors& p = PRESETS[static_cast<int>(preset)];
  // The size at this moment goes into the offsets, so a later set_size is overridden by the next
  // apply_anchors.
  const Vector2 s = size_;
  // Edges anchored to the same line keep the control's current size between them.
  double l = margin * p.sign[0];
  double t = margin * p.sign[1];
  double r = margin * p.sign[2];
  double b = margin * p.sign[3];
  if (p.anchors.left == p.anchors.right) {
    if (p.anchors.left == 0.5) {
      // The margin is dropped here: half the size goes to each side of the anchor line.
      l = -s.x / 2;
      r = s.x / 2;
    } else if (p.anchors.left == 1.0) {
      // The right edge keeps the margin and the left one follows. With margin 10 and width 100, r
      // is -10 and l is -110, so in an 800 wide parent the control spans 690 to 790.
      l = r - s.x;
    } else {
      r = l + s.x;
    }
  }
  if (p.anchors.top == p.anchors.bottom) {
    if (p.anchors.top == 0.5) {
      t = -s.y / 2;
      b = s.y / 2;
    } else if (p.anchors.top == 1.0) {
      t = b - s.y;
    } else {
      b = t + s.y;
    }
  }
  set_anchors_and_offsets(p.anchors, l, t, r, b);
}

void Control::set_anchors_and_offsets(Anchors anchors, double left, double top, double right, double bottom) {
  anchors_ = anchors;
  offsets_[0] = left;
  offsets_[1] = top;
  offsets_[2] = right;
  offsets_[3] = bottom;
  uses_anchors_ = true;
  queue_redraw();  // the next layout places the control anew
}

void Control::apply_anchors(Vector2 parent) {
  if (!uses_anchors_) return;
  const double l = anchors_.left * parent.x + offsets_[0];
  const double t = anchors_.top * parent.y + offsets_[1];
  const double r = anchors_.right * parent.x + offsets_[2];
  const double b = anchors_.bottom * parent.y + offsets_[3];
  set_position({l, t});
  // A parent too small for the offsets gives size zero, not a negative one: with margins of 10 in
  // a width of 15, l is 10 and r is 5.
  set_size({std::max(0.0, r - l), std::max(0.0, b - t)});
}

void Control::set_hovered(bool hovered) {
  if (hovered == hovered_) return;
  hovered_ = hovered;
  queue_redraw();
  if (hovered) {
    mouse_entered.emit();
  } else {
    mouse_exited.emit();
  }
}

bool Control::has_screen_point(Vector2 screen) const {
  const Vector2 local = to_local(screen);
  // The right and bottom edges are excluded, so a point on the line between two touching controls
  // belongs to one of them.
  return local.x >= 0 && local.y >= 0 && local.x < size_.x && local.y < size_.y;
}

}  // namespace aq
