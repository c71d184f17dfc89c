/*
 * Answers rule questions by passing each one to the catalog or service that owns the subject:
 * equipment, fish, plants, species or decor. The fish and plant normalizers also receive the
 * stored context_, while the other calls depend on their arguments alone.
 */
#include "state/life_state_rules.hpp"

#include "rules/equipment/equipment_catalog.hpp"
#include "rules/equipment/equipment_effects_service.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/fish/fish_species_unlock_service.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "state/decor_catalog.hpp"

namespace aq {

std::vector<std::string> LifeStateRules::normalize_equipment(const Record& value) const {
  return EquipmentEffectsService::normalize_equipment(value);
}

// The service takes the aquarium first, the reverse of the order here; both are strings, so a swap
// would compile unnoticed.
bool LifeStateRules::is_equipment_compatible(const std::string& equipment_id, const std::string& aquarium_id) const {
  return EquipmentEffectsService::is_equipment_compatible(aquarium_id, equipment_id);
}

std::string LifeStateRules::get_equipment_family(const std::string& equipment_id) const {
  return EquipmentCatalog::get_equipment_family(equipment_id);
}

// The arguments change places here too, as the catalog also expects the aquarium id first.
double LifeStateRules::get_water_dirty_mult(const std::string& equipment_id, const std::string& aquarium_id) const {
  return EquipmentCatalog::get_water_dirty_mult(aquarium_id, equipment_id);
}

Record LifeStateRules::normalize_fish_dict(const Record& fish) const {
  return FishFactory::normalize_fish_dict(fish, context_);
}

Record LifeStateRules::normalize_plant_dict(const Record& plant) const {
  return AquariumPlantRuntime::normalize_plant_dict(plant, context_);
}

Record LifeStateRules::get_default_unlocked_species() const {
  return FishSpeciesUnlockService::get_default_unlocked_species();
}

Record LifeStateRules::get_decor_item(const std::string& decor_id) const { return DecorCatalog::get_decor_item(decor_id); }

}  // namespace aq
