/*
 * Brings one aquarium's plants up to the current time and lets mature ones seed new plants,
 * working on a copy of the slot. The live pass first updates the growth fields of the stored
 * plants, then cuts the list to the birth limit, and last walks the possible parents to start
 * timers or place seeds. A cut list or a full aquarium ends the pass before any seeding. The
 * forcing method shares the growth step, but only makes one mature plant's spread ready and places
 * no seed.
 */
#include <algorithm>
#include <vector>

#include "base/saturating.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "rules/plants/plant_spread_service.hpp"
#include "rules/plants/plant_spread_support.hpp"

namespace aq {

namespace {

struct GrownPlant {
  Record plant;
  bool restart = false;
};

PlantSpreadResult unchanged(const Record& slot) {
  PlantSpreadResult result;
  result.slot_data = slot;
  return result;
}

bool has_plant_list(const Record& slot) {
  const Record* plants = rec::find(slot, "plants");
  return plants != nullptr && plants->is_array();
}

}  // namespace

PlantSpreadResult PlantSpreadService::update_growth_and_spread(const Record& slot_data, std::string_view aquarium_id,
                                                               double plant_time_scale, int64_t now_unix,
                                                               int64_t max_new_plants, const RuleContext& ctx) {
  if (!has_plant_list(slot_data)) return unchanged(slot_data);
  const double scale = std::max(plant_time_scale, 0.01);
  const int64_t limit = AquariumCatalog::get_plant_birth_limit(aquarium_id);
  PlantSpreadResult result = unchanged(slot_data);
  // A limit of 0 or less stops the whole pass: plants do not even grow.
  if (limit <= 0) return result;
  const Record& context = result.slot_data;

  std::vector<GrownPlant> grown;
  bool changed = false;
  for (const Record& stored : slot_data["plants"]) {
    if (!stored.is_object()) {
      // Entries that are not objects are left out of the rebuilt list, which by itself counts as a
      // change.
      changed = true;
      continue;
    }
    const int64_t stored_stage = rec::get_int(stored, "stage_index");
    const int64_t stored_timer = rec::get_int(stored, "plant_spread_ready_unix");
    Record updated = AquariumPlantRuntime::update_growth_fields_with_context(stored, context, ctx, scale, now_unix);
    const int64_t final = plant_spread::final_stage(rec::get_string(updated, "plant_id"));
    if (rec::get_int(updated, "stage_index") > stored_stage) ++result.grown_plants;
    if (updated != stored) changed = true;
    // True when the plant was already mature but had no timer, and the growth update has just
    // given it one. The parent loop then replaces that timer with one computed from spread_step.
    // This must be read before `updated` is moved away.
    const bool restart =
        stored_timer <= 0 && stored_stage >= final && rec::get_int(updated, "plant_spread_ready_unix") > 0;
    grown.push_back({std::move(updated), restart});
  }
  Record plants = Record::array();
  for (const GrownPlant& g : grown) plants.push_back(g.plant);

  // A list that was cut is stored at once, so from here on plants[i] and grown[i] describe the
  // same plant.
  if (plant_spread::clamp_to_limit(plants, limit)) {
    result.slot_data["plants"] = std::move(plants);
    result.changed = true;
    return result;
  }
  result.slot_data["plants"] = plants;
  // The capacity check reads the plants out of the slot, so the grown list is stored there first.
  // When full, timers are cleared rather than left to fall due.
  if (!has_free_plant_spread_capacity(result.slot_data, aquarium_id)) {
    plant_spread::clear_spread_timers(plants);
    result.changed = plants != slot_data["plants"];
    result.slot_data["plants"] = std::move(plants);
    return result;
  }

  // The count is taken before seeding, so plants added in this pass are never parents in it and
  // grown[i] stays in range.
  const size_t parents = plants.size();
  for (size_t i = 0; i < parents && max_new_plants > 0; ++i) {
    // Parents not reached keep their timers, so one that is already due can seed in a later pass.
    if (static_cast<int64_t>(plants.size()) >= limit || result.new_plants >= max_new_plants) break;
    Record& parent = plants[i];
    const std::string species = rec::get_string(parent, "plant_id");
    if (rec::get_int(parent, "stage_index") < plant_spread::final_stage(species)) continue;
    const int64_t step = plant_spread::spread_step(species, context, aquarium_id, scale);
    const int64_t timer = rec::get_int(parent, "plant_spread_ready_unix");
    if (timer <= 0 || grown[i].restart) {
      parent["plant_spread_ready_unix"] = sat_add(now_unix, step);
      changed = true;
      continue;
    }
    // A due parent gives at most one seed per pass, however late it is: with timer 1000, step 600
    // and now 5000, one seed is placed and the next is due at 5600.
    if (timer > now_unix) continue;
    const std::optional<Vector2> position = pick_new_plant_position_norm(aquarium_id, plants, ctx.random);
    if (position) {
      Record seed = plant_spread::seeded_plant(species, *position, now_unix, ctx);
      // The parent's timer is written before push_back, which may move the list's storage and
      // leave `parent` dangling.
      plants[i]["plant_spread_ready_unix"] = sat_add(now_unix, step);
      plants.push_back(std::move(seed));
      ++result.new_plants;
    } else {
      // With no free position the parent waits another full step instead of trying again on the
      // next pass.
      parent["plant_spread_ready_unix"] = sat_add(now_unix, step);
    }
    changed = true;
  }
  result.slot_data["plants"] = plants;
  // The seeds just placed may have filled the aquarium, so capacity is checked again on the stored
  // list.
  if (!has_free_plant_spread_capacity(result.slot_data, aquarium_id) && plant_spread::clear_spread_timers(plants)) {
    changed = true;
  }
  result.slot_data["plants"] = std::move(plants);
  result.changed = changed;
  return result;
}

PlantSpreadResult PlantSpreadService::force_first_mature_plant_spread_ready(const Record& slot_data,
                                                                            double plant_time_scale, int64_t now_unix,
                                                                            const RuleContext& ctx) {
  if (!has_plant_list(slot_data)) return unchanged(slot_data);
  PlantSpreadResult result = unchanged(slot_data);
  Record& plants = result.slot_data["plants"];
  const double scale = std::max(plant_time_scale, 0.01);
  for (Record& stored : plants) {
    if (!stored.is_object()) continue;
    Record updated = AquariumPlantRuntime::update_growth_fields_with_context(stored, slot_data, ctx, scale, now_unix);
    // Growth computed for an immature plant is thrown away here; only the first mature plant in
    // list order is written back.
    if (rec::get_int(updated, "stage_index") < plant_spread::final_stage(rec::get_string(updated, "plant_id"))) continue;
    stored = AquariumPlantRuntime::force_spread_ready(updated, ctx, now_unix);
    result.changed = true;
    return result;
  }
  return result;
}

}  // namespace aq
