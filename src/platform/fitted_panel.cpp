/*
 * Takes its minimum size from its children and fits each arranged child to the same rectangle from
 * (0, 0).
 */
#include "platform/fitted_panel.hpp"

#include <algorithm>

#include "engine/ui/container_children.hpp"

namespace aq {

Vector2 FittedPanel::content_minimum_size() const {
  return largest_minimum_size(*this);
}

void FittedPanel::layout_children() {
  for (Control* child : arranged_children(*this)) fit_child(*child, {{0.0, 0.0}, this->size()});
}

}  // namespace aq
