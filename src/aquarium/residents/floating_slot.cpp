#include "aquarium/residents/floating_slot.hpp"

#include <algorithm>

#include "engine/ui/container_children.hpp"

namespace aq {

Vector2 FloatingSlot::content_minimum_size() const {
  Vector2 size;
  for (const Control* child : arranged_children(*this)) {
    size.x = std::max(size.x, child->minimum_size().x);
    size.y = std::max(size.y, child->minimum_size().y);
  }
  return size;
}

void FloatingSlot::layout_children() {
  for (Control* child : arranged_children(*this)) child->set_size(size());
}

}  // namespace aq
