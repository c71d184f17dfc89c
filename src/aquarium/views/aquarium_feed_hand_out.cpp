// The renderer's part in feeding: the water polygon the bottle pours into, and each fish's own
// copy of the food points.

#include "aquarium/views/aquarium_scene_visuals.hpp"
#include "aquarium/views/fish_view.hpp"
#include "engine/core/node2d.hpp"

namespace aq {

namespace {

constexpr double FEED_SHIFT_ACROSS = 24.0;
constexpr double FEED_SHIFT_DOWN = 18.0;

}  // namespace

// Maps the swim polygon to screen space, then moves each corner away from the centre by the
// margin. With the centre at (0, 0) and a margin of 10, the corner (30, 40) has length 50 and
// becomes (36, 48).
std::vector<Vector2> AquariumSceneVisuals::screen_feed_polygon(double margin) const {
  std::vector<Vector2> mapped;
  const Node2D* root = pivot();
  if (root == nullptr) return mapped;
  for (const Vector2& p : swim_polygon_) mapped.push_back(root->to_global(p));
  const Vector2 center = views::polygon_center(mapped);
  for (Vector2& p : mapped) {
    const Vector2 out = p - center;
    const double d = views::length(out);
    // A corner lying on the centre has no direction and stays put.
    if (d > 0.0) p = p + out * (margin / d);
  }
  return mapped;
}

void AquariumSceneVisuals::hand_food_points(const std::vector<Vector2>& screen_points) const {
  const Node2D* layer_node = nodes_.fish.get();
  const std::vector<FishView*> views_in_layer = all_fish_views();
  for (size_t i = 0; i < views_in_layer.size(); ++i) {
    if (screen_points.empty() || layer_node == nullptr) {
      views_in_layer[i]->clear_feed_targets();
      continue;
    }
    // Spreads the fish around the food: fish 4 gets (0, 18), fish 5 gets (24, 36). It is added
    // after to_local, so it counts in the fish layer's units.
    const Vector2 shift{(static_cast<double>(i % 3) - 1.0) * FEED_SHIFT_ACROSS,
                        FEED_SHIFT_DOWN + static_cast<double>(i % 2) * FEED_SHIFT_DOWN};
    std::vector<Vector2> own;
    own.reserve(screen_points.size());
    for (size_t k = 0; k < screen_points.size(); ++k) {
      // Each fish starts one point further on: with three points, fish 1 gets 1, 2, 0.
      own.push_back(layer_node->to_local(screen_points[(k + i) % screen_points.size()]) + shift);
    }
    views_in_layer[i]->set_feed_targets(own);
  }
}

}  // namespace aq
