#pragma once
// The wear of time on one place: hunger and water fall over a gap, and living fish take stress
// age when either has fallen low.

#include <cstdint>
#include <string_view>

#include "base/record.hpp"
#include "rules/rule_context.hpp"

namespace aq {

// What one gap changed; the place's record itself is edited in place.
struct CareElapsedResult {
  bool changed = false;
  bool hunger_changed = false;
  bool water_changed = false;
  int64_t stress_changed_fish = 0;
  double hunger_loss = 0.0;
  double water_loss = 0.0;
};

class CareRuntimeService {
public:
  static constexpr int64_t SECONDS_PER_DAY = 86400;
  static constexpr int64_t SECONDS_PER_HOUR = 3600;
  static constexpr double HUNGER_LOSS_PER_DAY = 28.0;
  static constexpr double BASE_WATER_LOSS_PER_DAY = 12.0;
  static constexpr double PLANT_ONLY_WATER_LOSS_MULT = 0.35;
  static constexpr double CROWD_WATER_LOSS_PER_FISH_PER_DAY = 3.0;
  static constexpr double CROWD_WATER_LOSS_MAX_PER_DAY = 12.0;
  static constexpr double OVERFEED_WATER_LOSS_PER_DAY = 6.0;
  static constexpr double BAD_CARE_LIMIT = 35.0;

  static CareElapsedResult apply_elapsed_to_slot(Record& slot_data, std::string_view aquarium_id,
                                                 int64_t elapsed_seconds, const RuleContext& ctx);
};

}  // namespace aq
