#pragma once
// One live step of the open aquarium: breeding first (births, readiness, environment memory),
// then plant growth and at most one new plant. Hunger and water are not touched here.

#include <cstdint>
#include <string>
#include <vector>

#include "base/record.hpp"
#include "rules/rule_context.hpp"

namespace aq {

class AquariumBreedingService;

struct RuntimeStepResult {
  bool changed = false;
  Record slot_data;
  int64_t newborn_count = 0;
  std::vector<Record> newborns;
  std::vector<Record> special_newborns;
  int64_t grown_plants = 0;
  int64_t new_plants = 0;
};

class AquariumActiveRuntimeService {
public:
  // The record passed in is never changed; the step works on a copy. Without a breeding service
  // only the plants advance.
  static RuntimeStepResult update_slot_runtime(const Record& slot_data, const std::string& aquarium_id,
                                               const AquariumBreedingService* breeding_service,
                                               double breeding_time_scale, double plant_time_scale,
                                               double elapsed_seconds, int64_t now_unix, const RuleContext& ctx);
};

}  // namespace aq
