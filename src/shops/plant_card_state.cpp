/*
 * Judges whether one plant species can be bought into one place and names a single reason when it
 * cannot. plant_card_state tests every obstacle first, then draws two answers from the same flags:
 * whether the card can be pressed, and the first reason in a fixed order. plant_reason_text turns
 * that reason into a line of text, asking the catalogue for a species' own wording where there is
 * one. Nothing is stored between calls.
 */
#include "shops/plant_card_state.hpp"

#include "room/room_services.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "rules/equipment/equipment_effects_service.hpp"
#include "rules/plants/plant_catalog.hpp"

namespace aq {

namespace {

// The catalogue decides where the equipment has to stand: in some room place, asked through the
// callback, or in this very place. An unset callback counts as missing.
bool equipment_missing(const std::string& plant_id, const PlantPlace& place) {
  const std::string required = PlantCatalog::get_required_equipment(plant_id);
  if (required.empty()) return false;
  if (PlantCatalog::is_required_equipment_anywhere(plant_id)) {
    return !(place.equipment_anywhere && place.equipment_anywhere(required));
  }
  return !EquipmentEffectsService::has_equipment(place.slot_data, required);
}

// A list that is absent or not an array counts as no plants.
int64_t plant_count(const Record& slot_data) {
  const Record* plants = rec::find(slot_data, "plants");
  return plants != nullptr && plants->is_array() ? static_cast<int64_t>(plants->size()) : 0;
}

}  // namespace

PlantCardState plant_card_state(const Record& species, const PlantPlace& place) {
  const std::string id = rec::get_string(species, "id");
  const int64_t count = plant_count(place.slot_data);
  const int64_t birth_limit = AquariumCatalog::get_plant_birth_limit(place.aquarium_type);
  const bool no_ground = rec::get_string(place.slot_data, "ground_id").empty();
  const bool short_of_coins = place.coins < rec::get_int(species, "price");
  const bool no_space = count >= AquariumCatalog::get_max_plants(place.aquarium_type);
  const bool birth_full = birth_limit > 0 && count >= birth_limit;
  const bool wrong_aquarium = !PlantCatalog::is_available_in_aquarium(id, place.aquarium_type);
  const bool missing_equipment = equipment_missing(id, place);

  PlantCardState state;
  // birth_full is left out because it changes only the reason; a full place is closed to buying by
  // no_space.
  state.pressable = !(no_ground || short_of_coins || no_space || wrong_aquarium || missing_equipment);
  // With a buying limit of 5 and a birth limit of 8, 6 plants give NoSpace and 8 give BirthFull.
  // Testing no_space first would hide BirthFull there.
  state.reason = no_ground           ? PlantReason::NoGround
                 : birth_full        ? PlantReason::BirthFull
                 : no_space          ? PlantReason::NoSpace
                 : wrong_aquarium    ? PlantReason::WrongAquarium
                 : missing_equipment ? PlantReason::MissingEquipment
                 : short_of_coins    ? PlantReason::NotEnoughCoins
                                     : PlantReason::None;
  return state;
}

std::string plant_reason_text(PlantReason reason, const std::string& plant_id) {
  switch (reason) {
    case PlantReason::NoGround: return room::t("shop.plants.no_ground", "Сначала купи грунт.");
    case PlantReason::BirthFull: return room::t("shop.plants.birth_full", "Кустовая маршрутка заполнена.");
    case PlantReason::NoSpace:
      return room::t("shop.plants.no_space", "Купить больше нельзя, но кусты ещё могут расплодиться сами");
    case PlantReason::WrongAquarium: {
      const std::string wrong = room::t("shop.plants.wrong_aquarium", "Этот аквариум слишком маленький.");
      const std::string key = PlantCatalog::get_locked_aquarium_key(plant_id);
      // The general text also serves as the fallback for the species' own key.
      return key.empty() ? wrong : room::t(key, wrong);
    }
    case PlantReason::MissingEquipment: {
      const std::string key = PlantCatalog::get_locked_equipment_key(plant_id);
      return key.empty() ? std::string("Откроется позже.") : room::t(key, "Откроется позже.");
    }
    case PlantReason::NotEnoughCoins: return room::t("common.not_enough_coins", "Не хватает монет.");
    case PlantReason::None: break;
  }
  return "";
}

}  // namespace aq
