#pragma once
// Why a plant species cannot be bought into a place now, and the one reason its card names:
// no ground, then a full aquarium, then no buying space, then the wrong aquarium type, then
// missing equipment, then short coins.

#include <functional>
#include <string>

#include "base/record.hpp"

namespace aq {

enum class PlantReason { None, NoGround, BirthFull, NoSpace, WrongAquarium, MissingEquipment, NotEnoughCoins };

struct PlantCardState {
  bool pressable = false;
  PlantReason reason = PlantReason::None;
};

// The place a plant card is judged for.
struct PlantPlace {
  Record slot_data;
  std::string aquarium_type;
  int64_t coins = 0;
  // Whether an equipment id stands in any room place.
  std::function<bool(const std::string&)> equipment_anywhere;
};

PlantCardState plant_card_state(const Record& species, const PlantPlace& place);

// The reason line's text for a species, in the current language; empty for none.
std::string plant_reason_text(PlantReason reason, const std::string& plant_id);

}  // namespace aq
