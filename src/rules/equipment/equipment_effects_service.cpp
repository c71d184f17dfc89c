/*
 * Reads the equipment value of a place's record and combines the catalog factors of what is
 * installed there. Every query first passes through normalize_equipment, so the stored value may
 * be a single text, a single record or a list of either. Items that the catalog does not support
 * for the aquarium contribute nothing to the factors. Water factors compete and the lowest wins,
 * while growth factors multiply.
 */
#include "rules/equipment/equipment_effects_service.hpp"

#include <algorithm>
#include <unordered_set>

#include "rules/equipment/equipment_catalog.hpp"

namespace aq {

namespace {

// One element of an equipment value read as an id: a text, or a record's equipment_id (its id
// when it has none); anything else reads as an empty id.
std::string id_of(const Record& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_object()) {
    if (rec::has(value, "equipment_id")) return rec::get_string(value, "equipment_id");
    return rec::get_string(value, "id");
  }
  return "";
}

// A place without an equipment value has nothing installed.
std::vector<std::string> installed(const Record& slot_data) {
  const Record* value = rec::find(slot_data, "equipment");
  return value != nullptr ? EquipmentEffectsService::normalize_equipment(*value) : std::vector<std::string>{};
}

}  // namespace

std::vector<std::string> EquipmentEffectsService::normalize_equipment(const Record& value) {
  std::vector<std::string> out;
  // A lone text or record counts as a list of one.
  if (value.is_string() || value.is_object()) {
    std::string id = id_of(value);
    if (!id.empty()) out.push_back(std::move(id));
    return out;
  }
  if (!value.is_array()) return out;
  std::unordered_set<std::string> seen;
  for (const Record& element : value) {
    std::string id = id_of(element);
    // The first occurrence keeps its position and later repeats are dropped. The growth product
    // needs this: a lamp listed twice would otherwise count as 0.8 * 0.8 = 0.64.
    if (id.empty() || !seen.insert(id).second) continue;
    out.push_back(std::move(id));
  }
  return out;
}

// Tells whether the id is installed, not whether it fits the aquarium.
bool EquipmentEffectsService::has_equipment(const Record& slot_data, std::string_view equipment_id) {
  if (equipment_id.empty()) return false;
  const std::vector<std::string> ids = installed(slot_data);
  return std::find(ids.begin(), ids.end(), equipment_id) != ids.end();
}

bool EquipmentEffectsService::is_equipment_compatible(std::string_view aquarium_id, std::string_view equipment_id) {
  return EquipmentCatalog::is_supported(aquarium_id, equipment_id);
}

double EquipmentEffectsService::get_water_dirty_mult(const Record& slot_data) {
  const std::string aquarium_id = rec::get_string(slot_data, "aquarium_id");
  double mult = 1.0;
  for (const std::string& id : installed(slot_data)) {
    if (EquipmentCatalog::is_supported(aquarium_id, id)) {
      // Filters do not stack: with both installed in jar3l the result is 0.65, not 0.75 * 0.65.
      // Starting from 1.0 means equipment can never speed up soiling.
      mult = std::min(mult, EquipmentCatalog::get_water_dirty_mult(aquarium_id, id));
    }
  }
  return mult;
}

double EquipmentEffectsService::get_plant_growth_time_mult(const Record& slot_data, std::string_view aquarium_id) {
  const std::string type = aquarium_id.empty() ? rec::get_string(slot_data, "aquarium_id") : std::string(aquarium_id);
  double mult = 1.0;
  for (const std::string& id : installed(slot_data)) {
    if (EquipmentCatalog::is_supported(type, id)) mult *= EquipmentCatalog::get_plant_growth_time_mult(type, id);
  }
  // The floor keeps the reciprocal below finite, at most 100.
  return std::max(mult, 0.01);
}

double EquipmentEffectsService::get_plant_growth_speed_mult(const Record& slot_data, std::string_view aquarium_id) {
  // A lamp in jar3l has a time factor of 0.8, which makes growth 1 / 0.8 = 1.25 times as fast.
  return 1.0 / get_plant_growth_time_mult(slot_data, aquarium_id);
}

}  // namespace aq
