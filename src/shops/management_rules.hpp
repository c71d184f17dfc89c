#pragma once
// What the management shop decides about its room-place and equipment cards: whether a room
// place's progress condition is met, and which hint an equipment card shows for a place.

#include <functional>
#include <string>

#include "base/record.hpp"

namespace aq {

class GameState;

// "first_sale", "buy_jar3l" or "first_filter_installed"; any other id is never met.
bool room_slot_condition_met(GameState& state, const std::string& condition_id);

enum class EquipmentHint { Already, DoesNotFit, MissingRequirement, NotEnoughCoins, Available };

// The first of: already here, does not fit the place's aquarium, its requirement stands in no
// place (`anywhere` answers for an id), short of coins; else available.
EquipmentHint equipment_card_hint(const Record& item, const Record& slot_data, int64_t coins,
                                  const std::function<bool(const std::string&)>& anywhere);

}  // namespace aq
