#include "state/stored_residents.hpp"

#include "rules/fish/aquarium_fish_runtime.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {
// A record that a reader would give a new identity on every read: a fish without its species
// or runtime id, a plant without its id, or either without the time its age counts from (a
// reader would date it "now" each time, so it would never age or grow).
bool lacks_identity(const Record& entry, std::initializer_list<const char*> text_keys) {
  if (!entry.is_object()) return false;
  for (const char* key : text_keys) {
    if (rec::get_string(entry, key).empty()) return true;
  }
  return !rec::find(entry, "created_unix") || !rec::find(entry, "created_unix")->is_number();
}
}  // namespace

bool StoredResidents::normalize_all(GameState& state, const RuleContext& ctx) {
  bool changed = false;
  for (auto& [slot_id, slot] : state.slot_data) {
    if (!slot.is_object()) continue;
    if (Record* fish = slot.contains("fish") && slot["fish"].is_array() ? &slot["fish"] : nullptr) {
      for (Record& entry : *fish) {
        if (!lacks_identity(entry, {"species_id", "fish_uid"})) continue;
        entry = state.rules().normalize_fish_dict(entry);
        AquariumFishRuntime::ensure_fish_runtime_fields(entry, false, ctx);
        changed = true;
      }
    }
    if (Record* plants = slot.contains("plants") && slot["plants"].is_array() ? &slot["plants"] : nullptr) {
      for (Record& entry : *plants) {
        if (!lacks_identity(entry, {"plant_uid"})) continue;
        entry = state.rules().normalize_plant_dict(entry);
        changed = true;
      }
    }
  }
  return changed;
}

}  // namespace aq
