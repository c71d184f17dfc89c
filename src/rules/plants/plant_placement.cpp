/*
 * Decides whether another plant fits into an aquarium and where it goes, then creates it. An
 * aquarium offers a list of slots, and a slot is taken when some plant sits nearer to it than to
 * the others. Adding a plant checks the count limit first, then looks for a free slot, and only
 * then creates the record and appends it to a copy of the slot data. The caller gets that copy
 * back, with a reason when nothing was added.
 */
#include <algorithm>
#include <vector>

#include "rules/aquarium/aquarium_catalog.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "rules/plants/plant_catalog.hpp"
#include "rules/plants/plant_spread_service.hpp"

namespace aq {

namespace {

constexpr Vector2 DEFAULT_SLOT = {0.5, 0.88};

// Never returns an empty list, which free_slot relies on when it marks index 0 as the nearest.
std::vector<Vector2> slots_of(std::string_view aquarium_id) {
  std::vector<Vector2> slots = AquariumCatalog::get_plant_slots(aquarium_id);
  if (slots.empty()) slots.push_back(DEFAULT_SLOT);
  return slots;
}

// Left squared because only the order of distances matters, which saves the square root.
double squared_distance(Vector2 a, Vector2 b) {
  const Vector2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

// The first slot, in order, that no plant of the list sits nearest to.
std::optional<size_t> free_slot(const std::vector<Vector2>& slots, const Record& plants) {
  std::vector<bool> taken(slots.size(), false);
  if (plants.is_array()) {
    for (const Record& plant : plants) {
      const Record* position = rec::find(plant, "position_norm");
      auto p = position != nullptr ? rec::as_vector2(*position) : std::nullopt;
      // A plant without a readable position takes up no slot, though it still counts towards the
      // plant limit.
      if (!p) continue;
      size_t nearest = 0;
      for (size_t i = 1; i < slots.size(); ++i) {
        // The strict comparison gives a tie to the earlier slot. With slots at x 0.3 and 0.7 on
        // one height, a plant at 0.4 takes the first, as 0.01 is less than 0.09. Several plants
        // may share a nearest slot and then take up just that one.
        if (squared_distance(*p, slots[i]) < squared_distance(*p, slots[nearest])) nearest = i;
      }
      taken[nearest] = true;
    }
  }
  for (size_t i = 0; i < slots.size(); ++i) {
    if (!taken[i]) return i;
  }
  return std::nullopt;
}

const Record* plant_list(const Record& slot_data) {
  const Record* plants = rec::find(slot_data, "plants");
  return plants != nullptr && plants->is_array() ? plants : nullptr;
}

}  // namespace

// Draws random numbers only once a free slot is found, so a failed attempt leaves the random
// sequence where it was.
std::optional<Vector2> PlantSpreadService::pick_new_plant_position_norm(std::string_view aquarium_id,
                                                                        const Record& existing_plants,
                                                                        RandomSource& random) {
  const std::vector<Vector2> slots = slots_of(aquarium_id);
  const std::optional<size_t> slot = free_slot(slots, existing_plants);
  if (!slot) return std::nullopt;
  // A small shift keeps plants from standing in exact rows, and the clamp holds them inside the
  // planting strip. The default slot gives x from 0.475 to 0.525 and y from 0.868 to 0.892.
  const double x = std::clamp(slots[*slot].x + random.randf_range(-0.025, 0.025), 0.16, 0.84);
  const double y = std::clamp(slots[*slot].y + random.randf_range(-0.012, 0.012), 0.82, 0.94);
  return Vector2{x, y};
}

bool PlantSpreadService::can_add_plant(const Record& slot_data, std::string_view aquarium_id, bool use_birth_limit) {
  const int64_t limit = use_birth_limit ? AquariumCatalog::get_plant_birth_limit(aquarium_id)
                                        : AquariumCatalog::get_max_plants(aquarium_id);
  // A limit of zero or less means that the aquarium takes no plants, not that it is unlimited.
  if (limit <= 0) return false;
  const Record* plants = plant_list(slot_data);
  return plants == nullptr || static_cast<int64_t>(plants->size()) < limit;
}

bool PlantSpreadService::has_free_plant_spread_capacity(const Record& slot_data, std::string_view aquarium_id) {
  const Record* plants = plant_list(slot_data);
  const int64_t limit = AquariumCatalog::get_plant_birth_limit(aquarium_id);
  // Unlike can_add_plant, a missing plant list means no here: without plants there is nothing to
  // spread from.
  if (plants == nullptr || limit <= 0 || static_cast<int64_t>(plants->size()) >= limit) return false;
  return free_slot(slots_of(aquarium_id), *plants).has_value();
}

PlantAddResult PlantSpreadService::add_plant(const Record& slot_data, std::string_view aquarium_id,
                                             std::string_view plant_id, bool spawned_from_reproduction,
                                             bool use_birth_limit, const RuleContext& ctx) {
  PlantAddResult result;
  // All work happens on this copy, so the caller's data stays as it was, and the new state has to
  // be taken from the result.
  result.slot_data = slot_data.is_object() ? slot_data : Record::object();
  result.slot_data["plants"] = rec::get_array(slot_data, "plants");
  if (!can_add_plant(result.slot_data, aquarium_id, use_birth_limit)) {
    result.reason = "limit";
    return result;
  }
  const std::optional<Vector2> position =
      pick_new_plant_position_norm(aquarium_id, result.slot_data["plants"], ctx.random);
  if (!position) {
    result.reason = "no_position";
    return result;
  }
  // The same record goes into both plant_data and the list, so the caller can report the new plant
  // without searching for it.
  result.plant_data =
      AquariumPlantRuntime::create_plant(plant_id, ctx, rec::from_vector2(*position), spawned_from_reproduction);
  result.slot_data["plants"].push_back(result.plant_data);
  result.changed = true;
  return result;
}

PlantAddResult PlantSpreadService::add_basic_bush(const Record& slot_data, std::string_view aquarium_id,
                                                  bool spawned_from_reproduction, bool use_birth_limit,
                                                  const RuleContext& ctx) {
  return add_plant(slot_data, aquarium_id, PlantCatalog::BASIC_BUSH_ID, spawned_from_reproduction, use_birth_limit,
                   ctx);
}

}  // namespace aq
