/*
 * Sizes the card to its largest child plus padding on both sides; children share one inner
 * rectangle, so they overlap rather than stack.
 */
#include "shops/card_panel.hpp"

#include <algorithm>

#include "engine/ui/container_children.hpp"

namespace aq {

Vector2 CardPanel::content_minimum_size() const {
  Vector2 m;
  for (const Control* c : arranged_children(*this)) {
    m.x = std::max(m.x, c->minimum_size().x);
    m.y = std::max(m.y, c->minimum_size().y);
  }
  return {m.x + 2 * padding_, m.y + 2 * padding_};
}

void CardPanel::layout_children() {
  // Clamping at 0 keeps the inner size from going negative when the panel is smaller than its
  // padding.
  const Rect2 inner{{padding_, padding_},
                    {std::max(0.0, size().x - 2 * padding_), std::max(0.0, size().y - 2 * padding_)}};
  for (Control* c : arranged_children(*this)) fit_child(*c, inner);
}

}  // namespace aq
