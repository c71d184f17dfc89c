/*
 * Draws the node's points as one polyline, its colour multiplied by the state's modulate.
 */
#include "engine/draw/line.hpp"

#include "engine/core/color_ops.hpp"
#include "engine/draw/renderer.hpp"

namespace aq {

void Line::draw(Renderer& renderer, const DrawState& state) {
  renderer.polyline(state.transform, points_, width_, multiply(color_, state.modulate), closed_);
}

}  // namespace aq
