/*
 * Holds the timing, maturity, trimming and seed-building steps of plant spreading. The list
 * helpers change the caller's list in place and return whether they did, so that a pass can track
 * changes.
 */
#include "rules/plants/plant_spread_support.hpp"

#include <algorithm>
#include <cmath>

#include "base/log.hpp"
#include "base/saturating.hpp"
#include "rules/equipment/equipment_effects_service.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "rules/plants/plant_catalog.hpp"
#include "rules/plants/plant_economy.hpp"

namespace aq::plant_spread {

int64_t spread_step(std::string_view plant_id, const Record& slot, std::string_view aquarium_id, double scale) {
  const double speed = scale * PlantEconomy::get_growth_speed_mult(slot) *
                       EquipmentEffectsService::get_plant_growth_speed_mult(slot, aquarium_id);
  // The speed is floored at 0.05, which keeps the divisor positive and the wait at no more than 20
  // times the species' base time. A speed of 2 halves that time; fractions round up, so 100.2
  // seconds become 101.
  const double seconds =
      AquariumPlantRuntime::SPREAD_SECONDS * PlantCatalog::get_spread_seconds_multiplier(plant_id) / std::max(speed, 0.05);
  return saturating_trunc(std::ceil(seconds));
}

int64_t final_stage(std::string_view plant_id) {
  // Four stages give index 3. A species with no stages gives 0 instead of -1, so its plants count
  // as mature from stage 0.
  return std::max<int64_t>(0, PlantCatalog::get_stage_count(plant_id) - 1);
}

bool clear_spread_timers(Record& plants) {
  bool any = false;
  for (Record& plant : plants) {
    if (rec::get_int(plant, "plant_spread_ready_unix") > 0) {
      plant["plant_spread_ready_unix"] = 0;
      any = true;
    }
  }
  return any;
}

// The limit must not be negative, since it is used as an offset from the start of the list. Plants
// at the end are the ones dropped.
bool clamp_to_limit(Record& plants, int64_t limit) {
  const int64_t count = static_cast<int64_t>(plants.size());
  if (count <= limit) return false;
  plants.erase(plants.begin() + limit, plants.end());
  if (log::is_debug_build()) {
    log::warn("PlantSpreadService", "Plant list exceeded birth limit; clamped from " + std::to_string(count) + " to " +
                                        std::to_string(limit));
  }
  return true;
}

Record seeded_plant(std::string_view plant_id, Vector2 position, int64_t created_unix, const RuleContext& ctx) {
  Record plant = AquariumPlantRuntime::create_plant(plant_id, ctx, rec::from_vector2(position), true);
  // Growth and timer fields are overwritten after creation so that the seed starts at stage 0 with
  // no spread pending; normalizing comes last and sees these final values.
  plant["created_unix"] = created_unix;
  plant["plant_spread_ready_unix"] = 0;
  plant["stage_index"] = 0;
  plant["last_stage_index"] = 0;
  plant["stage_progress"] = 0.0;
  return AquariumPlantRuntime::normalize_plant_dict(plant, ctx);
}

}  // namespace aq::plant_spread
