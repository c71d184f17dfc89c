/*
 * Turns the state of a place into plain text, so that two looks can be compared as strings. Both
 * functions read the records they are given and leave them unchanged.
 */
#include "aquarium/screen/screen_signatures.hpp"

#include <cmath>

#include "rules/aquarium/aquarium_scene_rules.hpp"
#include "rules/fish/aquarium_fish_runtime.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/fish/fish_factory.hpp"

namespace aq {

std::string fish_state_signature(const Record& slot_data, const RuleContext& ctx) {
  const Record* fish = slot_data.is_object() ? rec::find(slot_data, "fish") : nullptr;
  // A missing or malformed fish list gives the same empty text as a place without fish.
  if (fish == nullptr || !fish->is_array()) return "";
  const int64_t now = ctx.now();
  std::string signature;
  for (const Record& entry : *fish) {
    if (!entry.is_object()) continue;
    // Defaults are filled in on a copy, because the stage is computed from fields that a stored
    // record may lack.
    Record copy = FishFactory::normalize_fish_dict(entry, ctx);
    AquariumFishRuntime::ensure_fish_runtime_fields(copy, false, ctx);
    if (!signature.empty()) signature += "|";
    signature += rec::get_string(copy, "fish_uid") + ":" + FishEconomy::get_state(copy, now);
  }
  return signature;
}

std::string rules_signature(const std::string& aquarium_type, const Record& slot_data, const AquariumSceneRules& rules,
                            int64_t feed_stock) {
  const double water = slot_data.is_object() ? rec::get_real(slot_data, "water_state", 100.0) : 100.0;
  // The cast drops the fraction: 87.9 and 87.2 both give 87, while 86.9 gives 86 and changes the
  // text. A non-finite value is replaced first, since casting it is undefined.
  const int64_t whole_water = std::isfinite(water) ? static_cast<int64_t>(water) : 100;
  return aquarium_type + "|" + std::to_string(rules.get_current_fish_count(slot_data)) + "|" +
         std::to_string(rules.get_current_plant_count(slot_data)) + "|" + rules.get_ground_id(slot_data) + "|" +
         std::to_string(feed_stock) + "|" + std::to_string(whole_water);
}

}  // namespace aq
