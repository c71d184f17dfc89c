#include "state/stored_residents.hpp"

#include "rules/fish/aquarium_fish_runtime.hpp"
#include "state/game_state.hpp"
#include "state/resident_value_audit.hpp"

namespace aq {

namespace {
// A record that a reader would give a new identity on every read: a fish without its species
// or runtime id, a plant without its id, or either without the time its age counts from (a
// reader would date it "now" each time, so it would never age or grow).
bool lacks_identity(const Record& entry, std::initializer_list<const char*> text_keys) {
  for (const char* key : text_keys) {
    if (rec::get_string(entry, key).empty()) return true;
  }
  return !rec::find(entry, "created_unix") || !rec::find(entry, "created_unix")->is_number();
}

// Drops the entries that are no record and normalizes those that need it; true when any changed.
template <typename NeedsNormalizing, typename Normalize>
bool normalize_list(Record& slot, const char* key, NeedsNormalizing needs_normalizing, Normalize normalize) {
  if (!slot.contains(key) || !slot[key].is_array()) return false;
  Record* list = &slot[key];
  bool changed = false;
  Record kept = Record::array();
  for (Record& entry : *list) {
    if (!entry.is_object()) {
      changed = true;
      continue;
    }
    if (needs_normalizing(entry)) {
      normalize(entry);
      changed = true;
    }
    kept.push_back(std::move(entry));
  }
  *list = std::move(kept);
  return changed;
}
}  // namespace

// A record is normalized when it lacks its identity or when loading replaces any of its members,
// so that the game written back holds the values it plays with.
bool StoredResidents::normalize_all(GameState& state, const RuleContext& ctx) {
  bool changed = false;
  for (auto& [slot_id, slot] : state.slot_data) {
    if (!slot.is_object()) continue;
    changed |= normalize_list(
        slot, "fish",
        [](const Record& fish) {
          return lacks_identity(fish, {"species_id", "fish_uid"}) || !ResidentValueAudit::replaced_fish_members(fish).empty();
        },
        [&](Record& fish) {
          fish = state.rules().normalize_fish_dict(fish);
          AquariumFishRuntime::ensure_fish_runtime_fields(fish, false, ctx);
        });
    changed |= normalize_list(
        slot, "plants",
        [](const Record& plant) {
          return lacks_identity(plant, {"plant_uid"}) || !ResidentValueAudit::replaced_plant_members(plant).empty();
        },
        [&](Record& plant) { plant = state.rules().normalize_plant_dict(plant); });
  }
  return changed;
}

}  // namespace aq
