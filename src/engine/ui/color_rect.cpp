/*
 * Fills the control's whole rectangle with its own colour multiplied by the draw state's modulate.
 */
#include "engine/ui/color_rect.hpp"

#include "engine/core/color_ops.hpp"
#include "engine/draw/renderer.hpp"

namespace aq {

void ColorRect::draw(Renderer& renderer, const DrawState& state) {
  renderer.fill_rect(state.transform, {{0, 0}, size()}, multiply(color_, state.modulate));
}

}  // namespace aq
