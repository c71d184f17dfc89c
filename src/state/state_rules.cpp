/*
 * Answers the state's rule questions without the real catalogs: stored values pass through nearly
 * unchanged, and fixed neutral answers stand for the rest.
 */
#include "state/state_rules.hpp"

#include <algorithm>

#include "rules/fish/fish_species_unlock_service.hpp"

namespace aq {

// Repeated ids keep their first place, so a, b, a becomes a, b; a value that is no array gives an
// empty list.
std::vector<std::string> KeepingStateRules::normalize_equipment(const Record& value) const {
  std::vector<std::string> ids;
  if (!value.is_array()) return ids;
  for (const Record& item : value) {
    const std::string id = rec::to_text(item);
    if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
  return ids;
}

bool KeepingStateRules::is_equipment_compatible(const std::string&, const std::string&) const { return true; }

// Each id is its own family, so two different items never share one.
std::string KeepingStateRules::get_equipment_family(const std::string& equipment_id) const { return equipment_id; }

double KeepingStateRules::get_water_dirty_mult(const std::string&, const std::string&) const { return 1.0; }

// A value that is no object becomes an empty one, so callers can look up members without checking
// its type.
Record KeepingStateRules::normalize_fish_dict(const Record& fish) const {
  return fish.is_object() ? fish : Record::object();
}

Record KeepingStateRules::normalize_plant_dict(const Record& plant) const {
  return plant.is_object() ? plant : Record::object();
}

Record KeepingStateRules::get_default_unlocked_species() const {
  return FishSpeciesUnlockService::get_default_unlocked_species();
}

Record KeepingStateRules::get_decor_item(const std::string& decor_id) const { return builtin_decor_item(decor_id); }

Record builtin_decor_item(const std::string& decor_id) {
  if (decor_id != "honest_moss_pot_01") return Record::object();
  return {{"id", decor_id},
          {"target_scene", "aquarium"},
          {"placement_group", "aquarium_side_decor"},
          {"default_placement_id", "aquarium_side_pot"}};
}

}  // namespace aq
