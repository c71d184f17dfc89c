/*
 * Answers whether a goal is met by matching its id against a table of test functions that read the
 * game state. Some tests look over all places, some only at the place the first-day guide points
 * to, and some ask a helper class. Place records are read defensively, so a missing or malformed
 * list counts as no match. Nothing is stored here, so an answer can turn from true back to false,
 * for example when one of only two fish dies.
 */
#include "state/achievement_conditions.hpp"

#include <algorithm>
#include <functional>

#include "rules/fish/fish_economy.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "rules/plants/plant_catalog.hpp"
#include "state/first_day_guide.hpp"
#include "state/game_state.hpp"
#include "state/room_places.hpp"
#include "state/species_unlock_progress.hpp"

namespace aq {

namespace {
struct Env {
  GameState& state;
  const RuleContext& ctx;
};

using Predicate = std::function<bool(const Record& entry)>;

// Whether some record of some place's list (fish or plants) satisfies the predicate.
bool any_in_places(const Env& env, const char* list_key, const Predicate& predicate) {
  for (const auto& [id, slot] : env.state.slot_data) {
    const Record* list = rec::find(slot, list_key);
    if (!slot.is_object() || list == nullptr || !list->is_array()) continue;
    for (const Record& entry : *list) {
      if (entry.is_object() && predicate(entry)) return true;
    }
  }
  return false;
}

// The mirrored types are searched first and the place records second; a match in either is enough,
// so the two need not agree.
bool any_aquarium_of_type(const Env& env, const std::string& type) {
  for (const auto& [id, mirrored] : env.state.slot_aquarium_types) {
    if (mirrored == type) return true;
  }
  return std::any_of(env.state.slot_data.begin(), env.state.slot_data.end(),
                     [&](const auto& entry) { return rec::get_string(entry.second, "aquarium_id") == type; });
}

bool any_equipment(const Env& env, const std::string& equipment_id) {
  return std::any_of(env.state.slot_data.begin(), env.state.slot_data.end(), [&](const auto& entry) {
    // The stored list goes through the rules' normalization before the comparison, so equipment_id
    // has to be the normalized form of the id.
    const auto ids = env.state.rules().normalize_equipment(rec::get_array(entry.second, "equipment"));
    return std::find(ids.begin(), ids.end(), equipment_id) != ids.end();
  });
}

// The guide's place, or null while the guide has none.
const SlotRecord* guide_place(const Env& env) {
  const int64_t slot_id = FirstDayGuide(env.state).get_first_day_guide_slot_id();
  return slot_id < 0 ? nullptr : &env.state.get_slot_data(slot_id);
}

bool two_living_fish_in_guide_place(const Env& env) {
  const SlotRecord* slot = guide_place(env);
  if (slot == nullptr) return false;
  const Record* fish = rec::find(*slot, "fish");
  if (fish == nullptr || !fish->is_array()) return false;
  const int64_t now = env.state.now_unix();
  int living = 0;
  for (const Record& entry : *fish) {
    // The state is worked out for the current time from a normalized entry, and anything but dead
    // counts as living. With three fish of which one is dead, living ends at 2 and the goal holds.
    if (entry.is_object() && FishEconomy::get_state(env.state.rules().normalize_fish_dict(entry), now) != "dead") ++living;
  }
  return living >= 2;
}

// Two goals in the table share this test, first_large_bush and first_room_decor, so a change here
// moves both. Stage indexes 2 and up pass; 0 and 1 do not.
bool large_basic_bush(const Env& env) {
  return any_in_places(env, "plants", [](const Record& plant) {
    return rec::get_string(plant, "plant_id") == "basic_bush" && rec::get_int(plant, "stage_index") >= 2;
  });
}

bool honest_moss(const Env& env) {
  const int64_t now = env.state.now_unix();
  // Stage indexes start at zero: a count of 4 gives a last index of 3. The clamp turns a count of
  // 0 into 0 rather than -1.
  const int64_t last_stage = std::max<int64_t>(PlantCatalog::get_stage_count("unsure_moss") - 1, 0);
  for (const auto& [id, slot] : env.state.slot_data) {
    const Record* plants = rec::find(slot, "plants");
    if (plants == nullptr || !plants->is_array()) continue;
    for (const Record& plant : *plants) {
      if (!plant.is_object() || rec::get_string(plant, "plant_id") != "unsure_moss") continue;
      // A plant marked as sped up or force-grown does not count, whatever its stage; the search
      // goes on to the others.
      if (rec::get_bool(plant, "used_growth_speedup") || rec::get_bool(plant, "debug_forced_growth")) continue;
      // Growth is brought up to now in a separate record, so the goal can be met while the stored
      // stage still lags; the place itself is not written.
      const Record grown = AquariumPlantRuntime::update_growth_fields_with_context(plant, slot, env.ctx, 1.0, now);
      if (rec::get_int(grown, "stage_index") >= last_stage) return true;
    }
  }
  return false;
}

bool all_places_filled(const Env& env) {
  // Having every place unlocked is not enough; the loop also needs an aquarium at each id from 0
  // to SLOT_COUNT - 1.
  if (RoomPlaces(env.state).get_unlocked_room_slot_count() < SLOT_COUNT) return false;
  for (int id = 0; id < SLOT_COUNT; ++id) {
    if (!env.state.has_aquarium(id)) return false;
  }
  return true;
}

struct Condition {
  const char* id;
  bool (*test)(const Env&);
};

// A goal is found here by its exact id; one without a row would never be met. first_sale reads the
// first_sale_progress flag, which is kept in the same record as the claim marks.
const Condition CONDITIONS[] = {
    {"first_cup_placed", [](const Env& env) { return any_aquarium_of_type(env, "cup"); }},
    {"first_two_fish", two_living_fish_in_guide_place},
    {"first_ground",
     [](const Env& env) {
       const SlotRecord* slot = guide_place(env);
       return slot != nullptr && !rec::get_string(*slot, "ground_id").empty();
     }},
    {"first_plant",
     [](const Env& env) {
       const SlotRecord* slot = guide_place(env);
       const Record* plants = slot == nullptr ? nullptr : rec::find(*slot, "plants");
       return plants != nullptr && plants->is_array() &&
              std::any_of(plants->begin(), plants->end(), [](const Record& p) { return p.is_object(); });
     }},
    {"first_pair_started",
     [](const Env& env) {
       const SlotRecord* slot = guide_place(env);
       return slot != nullptr && rec::get_bool(*slot, "first_pair_started");
     }},
    {"first_large_bush", large_basic_bush},
    {"first_newborn",
     [](const Env& env) {
       return any_in_places(env, "fish", [](const Record& fish) { return rec::get_bool(fish, "born_from_breeding"); });
     }},
    {"buy_jar3l", [](const Env& env) { return any_aquarium_of_type(env, "jar3l"); }},
    {"first_sale", [](const Env& env) { return rec::get_bool(env.state.claimed_achievements, "first_sale_progress"); }},
    {"first_room_decor", large_basic_bush},
    {"all_slots_filled_poster", all_places_filled},
    {"first_filter_installed", [](const Env& env) { return any_equipment(env, "filter_small"); }},
    {"first_aerator", [](const Env& env) { return any_equipment(env, "aerator_basic"); }},
    {"first_honest_unsure_moss", honest_moss},
    {"first_bubble_weed",
     [](const Env& env) {
       return any_in_places(env, "plants",
                            [](const Record& plant) { return rec::get_string(plant, "plant_id") == "bubble_weed"; });
     }},
    {"unlock_fish_04_puddle_pancake",
     [](const Env& env) {
       return SpeciesUnlockProgress(env.state, env.ctx).is_fish_species_unlocked("fish_04_puddle_pancake");
     }},
};
}  // namespace

bool AchievementConditions::holds(const std::string& achievement_id, GameState& state, const RuleContext& ctx) {
  const Env env{state, ctx};
  for (const Condition& condition : CONDITIONS) {
    if (achievement_id == condition.id) return condition.test(env);
  }
  return false;
}

}  // namespace aq
