/*
 * Decides what the management shop may offer, apart from any drawing: whether a room place's
 * condition is met, and which single hint an equipment card gets. Both functions answer from the
 * state and records passed in and buy nothing.
 */
#include "shops/management_rules.hpp"

#include <algorithm>

#include "rules/equipment/equipment_effects_service.hpp"
#include "state/game_state.hpp"

namespace aq {

// An id not listed here, the empty one included, counts as unmet, so a new condition needs its own
// branch.
bool room_slot_condition_met(GameState& state, const std::string& condition_id) {
  const Record& claimed = state.claimed_achievements;
  auto flag = [&claimed](const char* id) { return claimed.is_object() && rec::get_bool(claimed, id); };
  if (condition_id == "first_sale") return flag("first_sale") || flag("first_sale_progress");
  if (condition_id == "buy_jar3l") {
    if (flag("buy_jar3l")) return true;
    // A jar3l standing in any slot is enough, even with the achievement unclaimed.
    for (int64_t slot = 0; slot < SLOT_COUNT; ++slot) {
      if (state.get_slot_aquarium_id(slot) == "jar3l") return true;
    }
    return false;
  }
  if (condition_id == "first_filter_installed") {
    return flag("first_filter_installed") || state.has_equipment_anywhere("filter_small");
  }
  return false;
}

// The first failing check wins, so the order sets which reason is shown: with 10 coins, a price of
// 50 and a missing requirement, the result is MissingRequirement.
EquipmentHint equipment_card_hint(const Record& item, const Record& slot_data, int64_t coins,
                                  const std::function<bool(const std::string&)>& anywhere) {
  const std::string id = rec::get_string(item, "id");
  const Record* equipment = rec::find(slot_data, "equipment");
  const std::vector<std::string> installed =
      EquipmentEffectsService::normalize_equipment(equipment != nullptr ? *equipment : Record());
  const bool here = std::find(installed.begin(), installed.end(), id) != installed.end();
  if (here) return EquipmentHint::Already;
  if (!EquipmentEffectsService::is_equipment_compatible(rec::get_string(slot_data, "aquarium_id"), id)) {
    return EquipmentHint::DoesNotFit;
  }
  const std::string required = rec::get_string(item, "required_equipment_id");
  // An empty function counts as not owning the required item.
  if (!required.empty() && !(anywhere && anywhere(required))) return EquipmentHint::MissingRequirement;
  if (coins < rec::get_int(item, "price")) return EquipmentHint::NotEnoughCoins;
  return EquipmentHint::Available;
}

}  // namespace aq
