#pragma once
// Finds the stored values that loading a save would replace: a value of the wrong kind, a number
// that is not finite or not a sane integer, or one outside its range, in the top-level progress
// (its guide, notice, progression and settings records included), in a place record or in the
// fish, plant, equipment and decor records of a place. Missing keys are not replacements (they
// take their defaults), nor are the migrations of older saves. A save the game wrote itself has
// none.

#include <string>
#include <vector>

#include "base/record.hpp"

namespace aq {

class SaveValueAudit {
public:
  // The paths of the replaced values ("fish_coins", "slot_data.1.water_state",
  // "slot_data.1.fish.0.quality"): the top-level keys first, then the places.
  static std::vector<std::string> replaced_keys(const Record& save);
  // "a, b, c and 4 more": the first few paths, then how many others.
  static std::string describe(const std::vector<std::string>& keys);

  static constexpr size_t NAMED_KEYS = 5;
};

}  // namespace aq
