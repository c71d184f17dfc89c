#pragma once
// How crowding lowers breeding: 1 up to the comfort limit, falling to 0.7 towards the birth limit,
// and 0 at it.

#include <cstdint>
#include <string_view>

namespace aq {

class BreedingCrowding {
public:
  static double get_crowding_breed_mult(int64_t fish_count, std::string_view aquarium_type);
};

}  // namespace aq
