/*
 * Advances one place record by a step: the breeding service works on a copy, plant growth
 * continues from its result, and the final record comes back with counts and a changed flag that
 * is set if either part reports a change.
 */
#include "state/aquarium_active_runtime_service.hpp"

#include "rules/aquarium/aquarium_breeding_service.hpp"
#include "rules/plants/plant_spread_service.hpp"

namespace aq {

RuntimeStepResult AquariumActiveRuntimeService::update_slot_runtime(const Record& slot_data,
                                                                    const std::string& aquarium_id,
                                                                    const AquariumBreedingService* breeding_service,
                                                                    double breeding_time_scale,
                                                                    double plant_time_scale, double elapsed_seconds,
                                                                    int64_t now_unix, const RuleContext& ctx) {
  RuntimeStepResult result;
  result.slot_data = slot_data;
  if (breeding_service != nullptr) {
    BreedingUpdateResult bred = breeding_service->update_runtime(result.slot_data, aquarium_id, elapsed_seconds,
                                                                 breeding_time_scale, now_unix);
    // The working record is replaced only on a reported change; otherwise the earlier copy stays.
    // The newborn results below are taken over either way.
    if (bred.changed) {
      result.slot_data = std::move(bred.slot_data);
      result.changed = true;
    }
    result.newborn_count = bred.newborn_count;
    result.newborns = std::move(bred.newborns);
    result.special_newborns = std::move(bred.special_newborns);
  }
  // Plants start from the record breeding left behind, so its changes are not lost when the
  // plants' record replaces it.
  PlantSpreadResult plants =
      PlantSpreadService::update_growth_and_spread(result.slot_data, aquarium_id, plant_time_scale, now_unix, 1, ctx);
  if (plants.changed) {
    result.slot_data = std::move(plants.slot_data);
    result.changed = true;
  }
  result.grown_plants = plants.grown_plants;
  result.new_plants = plants.new_plants;
  return result;
}

}  // namespace aq
