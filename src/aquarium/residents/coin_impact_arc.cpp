/*
 * Draws one short arc for the side kept in side_. Each draw samples the points anew from that
 * side's centre and angle range, then strokes them as an open line in the arc colour multiplied by
 * the state's modulate.
 */
#include "aquarium/residents/coin_impact_arc.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/color_ops.hpp"
#include "engine/draw/renderer.hpp"

namespace aq {

namespace {

struct ArcShape {
  Vector2 centre;
  double from_degrees;
  double to_degrees;
};
constexpr ArcShape LEFT_ARC{{7, 8}, 210, 330};
constexpr ArcShape RIGHT_ARC{{15, 8}, -30, 90};

}  // namespace

CoinImpactArc::CoinImpactArc(std::string name, int side) : Control(std::move(name)) {
  set_mouse_filter(MouseFilter::Ignore);
  set_side(side);
}

std::vector<Vector2> CoinImpactArc::arc_points() const {
  const ArcShape& shape = side_ < 0 ? LEFT_ARC : RIGHT_ARC;
  std::vector<Vector2> points;
  points.reserve(POINT_COUNT);
  for (int i = 0; i < POINT_COUNT; ++i) {
    // Dividing by POINT_COUNT - 1 puts the last point exactly on to_degrees: ten points over 120
    // degrees lie 13.33 apart, so the left arc runs 210, 223.33 and so on to 330.
    const double degrees = shape.from_degrees + (shape.to_degrees - shape.from_degrees) * i / (POINT_COUNT - 1);
    const double radians = degrees * std::numbers::pi / 180.0;
    // y grows downward, so growing angles turn clockwise on screen.
    points.push_back({shape.centre.x + RADIUS * std::cos(radians), shape.centre.y + RADIUS * std::sin(radians)});
  }
  return points;
}

void CoinImpactArc::draw(Renderer& renderer, const DrawState& state) {
  renderer.polyline(state.transform, arc_points(), LINE_WIDTH, multiply(arc_color_, state.modulate), false);
}

}  // namespace aq
