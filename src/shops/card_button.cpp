#include "shops/card_button.hpp"

#include <algorithm>

#include "engine/ui/container_children.hpp"

namespace aq {

Vector2 CardButton::content_minimum_size() const {
  Vector2 m = Button::content_minimum_size();
  for (const Control* c : arranged_children(*this)) {
    m.x = std::max(m.x, c->minimum_size().x);
    m.y = std::max(m.y, c->minimum_size().y);
  }
  return m;
}

}  // namespace aq
