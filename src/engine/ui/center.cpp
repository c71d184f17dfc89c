/*
 * Gives each arranged child its minimum size and centres it with offsets rounded down: a 50 wide
 * child in 101 starts at 25.
 */
#include "engine/ui/center.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/container_children.hpp"

namespace aq {

Vector2 Center::content_minimum_size() const {
  return largest_minimum_size(*this);
}

void Center::layout_children() {
  for (Control* c : arranged_children(*this)) {
    const Vector2 m = c->minimum_size();
    fit_child(*c, {{std::floor((size().x - m.x) * 0.5), std::floor((size().y - m.y) * 0.5)}, m});
  }
}

}  // namespace aq
