#pragma once
// The numbers of the room's aquarium miniatures: water and ground tints by water quality, fish
// limits, fish and plant areas, fish layout points, stage scales and plant adjustments.

#include <string_view>
#include <vector>

#include "base/color.hpp"
#include "engine/core/rect2.hpp"

namespace aq::miniature {

inline const Color WATER_OBJECT_MODULATE{0.76, 0.92, 1.0, 0.92};
inline constexpr double WATER_ALPHA_FALLBACK = 0.55;

// The water colour (alpha from the type) and the ground tint at a water quality 0..100.
Color water_tint(double water_state, double water_alpha);
Color ground_tint(double water_state);

int fish_limit(std::string_view aquarium_id);
// Areas as fractions of the frame size: left, top, width, height.
Rect2 fish_area(std::string_view aquarium_id);
Rect2 plant_area(std::string_view aquarium_id);
double plant_stage_scale(std::string_view aquarium_id, int stage);
// The fraction points of the fish area taken by the first, second and third chosen fish.
std::vector<Vector2> fish_layout_points(std::string_view aquarium_id, int count);
double fish_stage_scale(std::string_view stage);

struct PlantAdjustment {
  Vector2 offset;
  double scale = 1.0;
  double centre_pull = 0.0;
};
PlantAdjustment plant_adjustment(std::string_view plant_id, int stage);

inline constexpr int PLANT_DEPTH_Y_STEPS = 1000;
inline constexpr int PLANT_CENTER_DEPTH_BONUS = 80;

// Which fish of a list the miniature shows, in order: one of each species first, then spread
// evenly over the list, at most `limit`.
std::vector<int> build_preview_indices(const std::vector<std::string_view>& species_of_entries,
                                       const std::vector<bool>& is_record, int limit);

}  // namespace aq::miniature
