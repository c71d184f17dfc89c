/*
 * Takes the larger of the button's own minimum and its children's on each axis separately: 120x40
 * and 90x200 give 120x200.
 */
#include "shops/card_button.hpp"

#include <algorithm>

#include "engine/ui/container_children.hpp"

namespace aq {

Vector2 CardButton::content_minimum_size() const {
  const Vector2 own = Button::content_minimum_size();
  const Vector2 children = largest_minimum_size(*this);
  return {std::max(own.x, children.x), std::max(own.y, children.y)};
}

}  // namespace aq
