/*
 * Gives all its arranged children the same inner rectangle and asks for the largest child's
 * minimum plus the margins.
 */
#include "engine/ui/margin.hpp"

#include <algorithm>

#include "engine/ui/container_children.hpp"

namespace aq {

Vector2 Margin::content_minimum_size() const {
  const Vector2 m = largest_minimum_size(*this);
  return {m.x + margins_[0] + margins_[2], m.y + margins_[1] + margins_[3]};
}

void Margin::layout_children() {
  // Margins wider than the control leave size 0, not a negative one: 10 less 6 and 6 gives 0.
  const Rect2 inner{{margins_[0], margins_[1]},
                    {std::max(0.0, size().x - margins_[0] - margins_[2]), std::max(0.0, size().y - margins_[1] - margins_[3])}};
  for (Control* c : arranged_children(*this)) fit_child(*c, inner);
}

}  // namespace aq
