/*
 * Takes its minimum size from its children and gives each arranged child its own size, leaving
 * positions alone.
 */
#include "aquarium/residents/floating_slot.hpp"

#include <algorithm>

#include "engine/ui/container_children.hpp"

namespace aq {

Vector2 FloatingSlot::content_minimum_size() const {
  return largest_minimum_size(*this);
}

void FloatingSlot::layout_children() {
  for (Control* child : arranged_children(*this)) child->set_size(size());
}

}  // namespace aq
