/*
 * Draws the panel's style box over its whole rectangle, tinted by the inherited modulate.
 */
#include "engine/ui/panel.hpp"

#include "engine/draw/renderer.hpp"

namespace aq {

void Panel::draw(Renderer& renderer, const DrawState& state) {
  renderer.draw_style_box(style_, state.transform, {{0, 0}, size()}, state.modulate);
}

}  // namespace aq
