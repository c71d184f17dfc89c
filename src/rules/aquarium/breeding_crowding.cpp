/*
 * Turns a fish count into a breeding factor, using the two limits the aquarium catalog gives for
 * the type.
 */
#include "rules/aquarium/breeding_crowding.hpp"

#include <algorithm>

#include "rules/aquarium/aquarium_catalog.hpp"

namespace aq {

double BreedingCrowding::get_crowding_breed_mult(int64_t fish_count, std::string_view aquarium_type) {
  const int64_t comfort = AquariumCatalog::get_comfort_fish_limit(aquarium_type);
  const int64_t birth = AquariumCatalog::get_birth_fish_limit(aquarium_type);
  if (fish_count >= birth) return 0.0;
  if (fish_count <= comfort) return 1.0;
  // With comfort 4 and birth 8 the span is 3, so 5, 6 and 7 fish give 0.9, 0.8 and 0.7.
  const double span = static_cast<double>(std::max<int64_t>(1, birth - comfort - 1));
  const double ratio = std::clamp(static_cast<double>(fish_count - comfort) / span, 0.0, 1.0);
  return 1.0 - 0.3 * ratio;
}

}  // namespace aq
