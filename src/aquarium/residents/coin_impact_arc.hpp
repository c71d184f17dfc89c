#pragma once
// One short white arc beside the balance coin as it lands, drawn by hand: a cap over the top of
// its circle for the left side, a sweep down the right side for the right one.

#include <vector>

#include "engine/ui/control.hpp"

namespace aq {

class CoinImpactArc : public Control {
public:
  static constexpr double RADIUS = 8.0;
  static constexpr int POINT_COUNT = 10;
  static constexpr double LINE_WIDTH = 2.6;

  explicit CoinImpactArc(std::string name = "CoinImpactArc", int side = 1);

  int side() const { return side_; }
  void set_side(int side) { side_ = side < 0 ? -1 : 1; }
  Color arc_color() const { return arc_color_; }
  void set_arc_color(Color color) { arc_color_ = color; }

  // The arc's points in its own box: centre, radius and angle range of its side.
  std::vector<Vector2> arc_points() const;
  void draw(Renderer& renderer, const DrawState& state) override;

private:
  int side_ = 1;
  Color arc_color_{1, 1, 1, 0.92};
};

}  // namespace aq
