/*
 * Tints the circle's colour with the draw state's, then fills a disc or strokes a closed loop of
 * points.
 */
#include "engine/draw/circle.hpp"

#include <numbers>

#include "engine/core/color_ops.hpp"
#include "engine/core/geometry.hpp"
#include "engine/draw/renderer.hpp"

namespace aq {

void Circle::draw(Renderer& renderer, const DrawState& state) {
  const Color c = multiply(color_, state.modulate);
  if (ring_width_ <= 0.0) {
    renderer.fill_circle(state.transform, {}, radius_, c);
    return;
  }
  auto ring = geometry::arc_points({}, radius_, 0.0, 2.0 * std::numbers::pi, 48);
  // A full turn ends where it began, so the repeated point is dropped.
  ring.pop_back();
  renderer.polyline(state.transform, ring, ring_width_, c, true);
}

}  // namespace aq
