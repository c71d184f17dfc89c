/*
 * Answers questions about one place from its record and the aquarium type, and decides whether
 * care actions are open. Most methods are plain reads that build on each other: counts and clamped
 * hunger feed the feeding gate and hint, and counts with catalog limits feed the crowding and
 * birth checks. The record is passed in by the caller; only remove_dead_fish_from_slot fetches one
 * from the game state and writes it back.
 */
#include "rules/aquarium/aquarium_scene_rules.hpp"

#include <algorithm>
#include <cmath>

#include "base/service_registry.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "rules/aquarium/breeding_crowding.hpp"
#include "rules/fish/aquarium_fish_runtime.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/record_fields.hpp"

namespace aq {

namespace {

// Upper bounds, inclusive, for the two hungry hints. The lower one must be tested first, since 12
// or less is also below 35.
constexpr double VERY_HUNGRY_AT = 12.0;
constexpr double FEED_TIME_AT = 35.0;

}  // namespace

// A game state given at construction wins. Otherwise the registry is asked on each call, so a
// service registered later is still found, and callers must handle null.
GameStateView* AquariumSceneRules::game_state() const {
  return game_state_ != nullptr ? game_state_ : find_service<GameStateView>(GameStateView::SERVICE_NAME);
}

double AquariumSceneRules::get_water_quality(const Record& slot_data) const {
  return std::clamp(fields::real(slot_data, "water_state", 100.0), 0.0, 100.0);
}

// Counts list entries, so dead fish take up room until they are removed.
int64_t AquariumSceneRules::get_current_fish_count(const Record& slot_data) const {
  return static_cast<int64_t>(fields::list_size(slot_data, "fish"));
}

int64_t AquariumSceneRules::get_current_plant_count(const Record& slot_data) const {
  return static_cast<int64_t>(fields::list_size(slot_data, "plants"));
}

// Uses the same bounds and defaults as the breeding service's own hunger read; change both
// together, or the shown value and the breeding quality drift apart.
double AquariumSceneRules::get_hunger_value(const Record& slot_data) const {
  if (get_current_fish_count(slot_data) == 0) return 0.0;
  return std::clamp(fields::real(slot_data, "hunger_value", 100.0), 0.0, 110.0);
}

// A started portion can be continued while hunger is below its target and has not dropped to a
// lower whole number than the mark. With a mark of 40.7, hunger 40.1 still counts, but 39.9 ends
// the portion.
bool AquariumSceneRules::has_valid_feeding_portion(const Record& slot_data) const {
  if (!fields::flag(slot_data, "feeding_portion_active", false)) return false;
  const double hunger = get_hunger_value(slot_data);
  if (hunger >= fields::real(slot_data, "feeding_portion_target", 100.0)) return false;
  // Without a stored mark the current hunger stands in, so the comparison below passes.
  const double mark = fields::real(slot_data, "feeding_portion_hunger_mark", hunger);
  return std::floor(hunger) >= std::floor(mark);
}

bool AquariumSceneRules::can_feed_slot(const Record& slot_data, double hunger_feed_block_at) const {
  return can_feed_slot_with(slot_data, fields::real(slot_data, "feed_stock", 0.0), hunger_feed_block_at);
}

bool AquariumSceneRules::can_feed_slot_with(const Record& slot_data, double feed_stock,
                                            double hunger_feed_block_at) const {
  if (get_current_fish_count(slot_data) == 0) return false;
  // Checked before the stock, so a portion already begun can be finished with no feed left and
  // even at or above the block level.
  if (has_valid_feeding_portion(slot_data)) return true;
  if (feed_stock <= 0.0) return false;
  return get_hunger_value(slot_data) < hunger_feed_block_at;
}

std::string AquariumSceneRules::get_feed_action_hint(const Record& slot_data, double hunger_feed_block_at) const {
  return get_feed_action_hint_with(slot_data, fields::real(slot_data, "feed_stock", 0.0), hunger_feed_block_at);
}

// Follows the same order of checks as can_feed_slot_with, so the text agrees with the gate: no
// fish, no feed and full are the refusals, the other hints mean feeding is open. Keep the two in
// step.
std::string AquariumSceneRules::get_feed_action_hint_with(const Record& slot_data, double feed_stock,
                                                          double hunger_feed_block_at) const {
  if (get_current_fish_count(slot_data) == 0) return "Нет рыб";
  if (has_valid_feeding_portion(slot_data)) return "Докормить";
  if (feed_stock <= 0.0) return "Нет корма";
  const double hunger = get_hunger_value(slot_data);
  if (hunger >= hunger_feed_block_at) return "Сыты";
  if (hunger <= VERY_HUNGRY_AT) return "Очень голодны";
  if (hunger <= FEED_TIME_AT) return "Пора кормить";
  return "Можно";
}

int64_t AquariumSceneRules::get_dead_fish_count(const Record& slot_data) const {
  const Record* list = rec::find(slot_data, "fish");
  if (list == nullptr || !list->is_array()) return 0;
  const int64_t now = ctx_.now();
  int64_t dead_count = 0;
  for (const Record& entry : *list) {
    if (!entry.is_object()) continue;
    // Normalizing keeps a fish's species and age fields as they are (it only gives them their
    // number type), so its state reads the same from the stored record; a legacy record without
    // a species is replaced by normalizing, and only that one is read normalized.
    const bool dead = rec::has(entry, "species_id")
                          ? FishEconomy::get_state(entry, now) == "dead"
                          : FishEconomy::get_state(FishFactory::normalize_fish_dict(entry, ctx_), now) == "dead";
    if (dead) ++dead_count;
  }
  return dead_count;
}

// Returns 0 without writing when there is no game state, no fish list or no dead fish. When
// something is removed, the survivors are stored in normalized form, and entries that are not
// objects are dropped without being counted.
int64_t AquariumSceneRules::remove_dead_fish_from_slot(int64_t slot_id) const {
  GameStateView* state = game_state();
  if (state == nullptr) return 0;
  Record slot = state->get_slot_data(slot_id);
  const Record* list = rec::find(slot, "fish");
  if (list == nullptr || !list->is_array() || list->empty()) return 0;
  // Read once, so all fish are judged at the same moment.
  const int64_t now = ctx_.now();
  Record kept = Record::array();
  int64_t removed = 0;
  for (const Record& entry : *list) {
    if (!entry.is_object()) continue;
    Record fish = FishFactory::normalize_fish_dict(entry, ctx_);
    if (FishEconomy::get_state(fish, now) == "dead") {
      ++removed;
    } else {
      kept.push_back(std::move(fish));
    }
  }
  if (removed == 0) return 0;
  // Assigned only after the loop, because list points into this same slot record.
  slot["fish"] = std::move(kept);
  state->set_slot_data(slot_id, slot, true);
  return removed;
}

int64_t AquariumSceneRules::get_current_fish_capacity(std::string_view aquarium_type) const {
  return AquariumCatalog::get_buy_fish_limit(aquarium_type);
}

bool AquariumSceneRules::has_room_for_bought_fish(const Record& slot_data, std::string_view aquarium_type) {
  return static_cast<int64_t>(fields::list_size(slot_data, "fish")) < AquariumCatalog::get_buy_fish_limit(aquarium_type);
}

int64_t AquariumSceneRules::get_current_fish_comfort_limit(std::string_view aquarium_type) const {
  return AquariumCatalog::get_comfort_fish_limit(aquarium_type);
}

int64_t AquariumSceneRules::get_current_birth_limit(std::string_view aquarium_type) const {
  // Asks the same function as the breeding service, so the limit shown matches the one that births
  // obey.
  return AquariumFishRuntime::get_birth_limit(aquarium_type);
}

int64_t AquariumSceneRules::get_current_plant_capacity(std::string_view aquarium_type) const {
  return AquariumCatalog::get_max_plants(aquarium_type);
}

int64_t AquariumSceneRules::get_current_plant_birth_limit(std::string_view aquarium_type) const {
  return AquariumCatalog::get_plant_birth_limit(aquarium_type);
}

bool AquariumSceneRules::requires_ground_for_plants(std::string_view aquarium_type) const {
  return AquariumCatalog::requires_ground_for_plants(aquarium_type);
}

// A nested ground object comes first, and inside it ground_id hides id whenever the key is
// present, even if it is empty. An empty result falls through to the flat ground_id of the place.
std::string AquariumSceneRules::get_ground_id(const Record& slot_data) const {
  const Record* ground = rec::find(slot_data, "ground");
  if (ground != nullptr && ground->is_object()) {
    const std::string id = rec::has(*ground, "ground_id") ? fields::text(*ground, "ground_id", "")
                                                           : fields::text(*ground, "id", "");
    if (!id.empty()) return id;
  }
  return fields::text(slot_data, "ground_id", "");
}

bool AquariumSceneRules::has_ground(const Record& slot_data) const { return !get_ground_id(slot_data).empty(); }

bool AquariumSceneRules::is_overcrowded(const Record& slot_data, std::string_view aquarium_type) const {
  // Reaching the comfort limit is still fine: in a cup with limit 3, three fish are not
  // overcrowded and four are.
  return get_current_fish_count(slot_data) > get_current_fish_comfort_limit(aquarium_type);
}

bool AquariumSceneRules::is_birth_blocked(const Record& slot_data, std::string_view aquarium_type) const {
  return get_current_fish_count(slot_data) >= get_current_birth_limit(aquarium_type);
}

// Counts only finishes still ahead; a due pregnancy waiting for the next runtime step is left out.
// The list is not normalized here, hence the object check for each entry.
int64_t AquariumSceneRules::get_active_pregnancy_count(const Record& slot_data) const {
  const Record* list = rec::find(slot_data, "fish");
  if (list == nullptr || !list->is_array()) return 0;
  const int64_t now = ctx_.now();
  return std::count_if(list->begin(), list->end(), [now](const Record& fish) {
    return fish.is_object() && fields::integer(fish, "pregnancy_finish_unix", 0) > now;
  });
}

// Uses the same sum as the pairing loop, with pregnancies holding places for their fry. At a limit
// of 6, four fish with one pregnancy leave room (5 < 6), with two they do not.
bool AquariumSceneRules::has_birth_space_for_new_pregnancy(const Record& slot_data,
                                                           std::string_view aquarium_type) const {
  return get_current_fish_count(slot_data) + get_active_pregnancy_count(slot_data) <
         get_current_birth_limit(aquarium_type);
}

double AquariumSceneRules::get_crowding_breed_mult(const Record& slot_data, std::string_view aquarium_type) const {
  return BreedingCrowding::get_crowding_breed_mult(get_current_fish_count(slot_data), aquarium_type);
}

// Fewer than two fish cannot pair, so the value is 0. Otherwise the weaker of water and hunger
// sets the base, and a good value cannot make up for a poor one: water 80, hunger 60 and a
// crowding factor of 0.5 give 30.
double AquariumSceneRules::get_breed_value(const Record& slot_data, std::string_view aquarium_type) const {
  if (get_current_fish_count(slot_data) < 2) return 0.0;
  const double base = std::min(get_water_quality(slot_data), get_hunger_value(slot_data));
  return std::clamp(base * get_crowding_breed_mult(slot_data, aquarium_type), 0.0, 100.0);
}

}  // namespace aq
