/*
 * Stacks the arranged children along a main axis and sizes them across it; small helpers map the
 * two axes onto x and y, so the same code serves vertical and horizontal boxes. Layout makes two
 * passes: the first sums minimum lengths and stretch ratios, the second shares out the spare room
 * and places each child.
 */
#include "engine/ui/box_container.hpp"

#include <algorithm>

#include "engine/ui/container_children.hpp"

namespace aq {

namespace {

double along(Vector2 v, bool vertical) { return vertical ? v.y : v.x; }
double across(Vector2 v, bool vertical) { return vertical ? v.x : v.y; }
Vector2 make(double main, double cross, bool vertical) { return vertical ? Vector2{cross, main} : Vector2{main, cross}; }

// Places a child within the cross size by its size flags.
void cross_place(unsigned flags, double available, double min, double& offset, double& size) {
  // Fill is tested first and wins over the shrink flags; with none of them set, the child keeps
  // its minimum size at the start.
  if (flags & SIZE_FILL) {
    offset = 0;
    size = available;
  } else if (flags & SIZE_SHRINK_CENTER) {
    offset = (available - min) * 0.5;
    size = min;
  } else if (flags & SIZE_SHRINK_END) {
    offset = available - min;
    size = min;
  } else {
    offset = 0;
    size = min;
  }
}

}  // namespace

Vector2 BoxContainer::content_minimum_size() const {
  const auto children = arranged_children(*this);
  double main = 0.0, cross = 0.0;
  for (const Control* c : children) {
    const Vector2 m = c->minimum_size();
    main += along(m, vertical_);
    cross = std::max(cross, across(m, vertical_));
  }
  // Three children have two gaps; the guard keeps size() - 1 from wrapping round when there are
  // none.
  if (!children.empty()) main += separation_ * static_cast<double>(children.size() - 1);
  return make(main, cross, vertical_);
}

void BoxContainer::layout_children() {
  const auto children = arranged_children(*this);
  if (children.empty()) return;
  const double total = along(size(), vertical_);
  const double cross_total = across(size(), vertical_);
  double used = separation_ * static_cast<double>(children.size() - 1);
  double ratios = 0.0;
  for (const Control* c : children) {
    used += along(c->minimum_size(), vertical_);
    const unsigned flags = vertical_ ? c->v_size_flags() : c->h_size_flags();
    if (flags & SIZE_EXPAND) ratios += c->stretch_ratio();
  }
  // Zero when the minimums exceed the box: children then keep their minimum lengths and run past
  // its end.
  const double spare = std::max(0.0, total - used);
  double cursor = 0.0;
  if (ratios == 0.0 && align_ == BoxAlign::Center) cursor = spare * 0.5;
  if (ratios == 0.0 && align_ == BoxAlign::End) cursor = spare;
  for (Control* c : children) {
    const Vector2 m = c->minimum_size();
    const unsigned main_flags = vertical_ ? c->v_size_flags() : c->h_size_flags();
    const unsigned cross_flags = vertical_ ? c->h_size_flags() : c->v_size_flags();
    double length = along(m, vertical_);
    // With 90 spare and ratios 1 and 2, the children grow by 30 and 60 beyond their minimums. The
    // ratios test prevents a division by zero.
    if ((main_flags & SIZE_EXPAND) && ratios > 0.0) length += spare * c->stretch_ratio() / ratios;
    double cross_offset = 0.0, cross_size = 0.0;
    cross_place(cross_flags, cross_total, across(m, vertical_), cross_offset, cross_size);
    fit_child(*c, {make(cursor, cross_offset, vertical_), make(length, cross_size, vertical_)});
    cursor += length + separation_;
  }
}

}  // namespace aq
