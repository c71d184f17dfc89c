/*
 * Fills the polygon, then strokes its closed outline on top; hit tests first bring the screen
 * point into local space.
 */
#include "engine/draw/polygon.hpp"

#include "engine/core/color_ops.hpp"
#include "engine/core/geometry.hpp"
#include "engine/draw/renderer.hpp"

namespace aq {

bool Polygon::has_screen_point(Vector2 screen) const { return geometry::point_in_polygon(to_local(screen), points_); }

void Polygon::draw(Renderer& renderer, const DrawState& state) {
  renderer.fill_polygon(state.transform, points_, multiply(color_, state.modulate));
  // The outline straddles the edge, half of it over the fill.
  if (outline_width_ > 0.0) {
    renderer.polyline(state.transform, points_, outline_width_, multiply(outline_color_, state.modulate), true);
  }
}

}  // namespace aq
