/*
 * Starts pregnancies on request and settles them as time passes, working on a copy of the place's
 * record that the caller takes from the result. try_start_manual_breeding pairs ready males and
 * females and writes timers, the father's uid and a quality context onto the fish. update_runtime
 * later shortens the timers for accelerated time, moves the environment memory, then reads those
 * fields back to make the fry of due mothers. force_finish_all_pregnancies only makes pregnancies
 * due and leaves the births to update_runtime.
 */
#include "rules/aquarium/aquarium_breeding_service.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/rounding.hpp"
#include "base/saturating.hpp"
#include "rules/aquarium/breeding_crowding.hpp"
#include "rules/fish/aquarium_fish_runtime.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/record_fields.hpp"

namespace aq {

namespace {

// The fish timers that accelerated time pulls closer. A timer field missing from this list keeps
// running at real speed.
constexpr const char* TIMER_KEYS[] = {"male_ready_unix", "female_ready_unix", "pregnancy_finish_unix"};
constexpr double MEMORY_MAX_HOURS = 96.0;
// Hours of bad memory removed per ideal hour. Recovery is slower than harm: clearing the full 96
// hours takes about 274 ideal hours.
constexpr double IDEAL_MEMORY_DECAY = 0.35;
constexpr double MEMORY_STEP = 0.01;

double slot_water(const Record& slot) { return std::clamp(fields::real(slot, "water_state", 100.0), 0.0, 100.0); }

// An empty place counts as hunger 0, while a place with fish but no stored value counts as 100.
// The upper bound of 110 keeps feeding above 100.
double slot_hunger(const Record& slot) {
  if (fields::list_size(slot, "fish") == 0) return 0.0;
  return std::clamp(fields::real(slot, "hunger_value", 100.0), 0.0, 110.0);
}

// A species' hours by key, else the shared cooldown key, else the fallback.
double species_hours(const Record& fish, const char* key, const char* shared_key, double fallback) {
  const Record& row = FishFactory::species_row(rec::get_string(fish, "species_id", FishFactory::DEFAULT_SPECIES_ID));
  // A key that is present wins even when its value is 0; the shared key and the fallback serve
  // only rows that lack it.
  if (rec::has(row, key)) return rec::get_real(row, key, fallback);
  if (shared_key != nullptr && rec::has(row, shared_key)) return rec::get_real(row, shared_key, fallback);
  return fallback;
}

// Rounds to whole seconds, so 0.5 hours adds 1800. The saturating add keeps a huge duration from
// overflowing the timestamp.
int64_t after_hours(int64_t now, double hours) { return sat_add(now, round_to_int(hours * 3600.0)); }

// Erases what the birth step reads (father, context, forced colour), so the fry must be created
// before this is called. Recovery counts from the moment the birth is handled, not from the
// planned finish: the 8.0 hour fallback gives now + 28800.
void end_pregnancy(Record& female, int64_t now) {
  female["pregnancy_finish_unix"] = 0;
  female["pregnant_male_uid"] = "";
  female["pregnancy_quality_context"] = Record::object();
  female.erase("pregnancy_debug_forced_color_id");
  female["female_ready_unix"] = after_hours(now, species_hours(female, "female_recovery_hours", "breed_cooldown_hours", 8.0));
}

BreedingUpdateResult unchanged(const Record& slot) {
  BreedingUpdateResult result;
  result.slot_data = slot;
  return result;
}

}  // namespace

// One sign is enough: the catalog's announce flag, a rarity rank other than 0, or a price
// multiplier that differs from 1.0. The small tolerance keeps floating-point noise from marking a
// normal colour as special.
bool AquariumBreedingService::is_special_newborn(const Record& fry) {
  const std::string color = fields::text(fry, "color_id", FishColorCatalog::DEFAULT_COLOR_ID);
  return FishColorCatalog::should_announce_birth(color) || FishColorCatalog::get_rarity_rank(color) != 0 ||
         std::fabs(FishColorCatalog::get_price_mult(color) - 1.0) > 1e-6;
}

BreedingStartResult AquariumBreedingService::try_start_manual_breeding(const Record& slot_data,
                                                                       std::string_view aquarium_type,
                                                                       double time_scale) const {
  BreedingStartResult result;
  result.slot_data = slot_data;
  if (fields::list_size(slot_data, "fish") == 0) return result;
  const int64_t now = ctx_.now();
  const int64_t limit = AquariumFishRuntime::get_birth_limit(aquarium_type);
  Record fish = AquariumFishRuntime::normalize_runtime_fish_list(slot_data["fish"], ctx_);
  const double scale = std::max(time_scale, 1.0);

  // Males are grouped by species, and species_order remembers the order of first appearance, so
  // the shuffles below draw random numbers in fish-list order rather than in the map's sorted
  // order.
  std::vector<std::string> species_order;
  std::map<std::string, std::vector<size_t>> males;
  std::vector<size_t> females;
  for (size_t i = 0; i < fish.size(); ++i) {
    if (AquariumFishRuntime::can_male_breed_now(fish[i], now)) {
      const std::string species = rec::get_string(fish[i], "species_id");
      if (males.find(species) == males.end()) species_order.push_back(species);
      males[species].push_back(i);
    }
    if (AquariumFishRuntime::can_female_breed_now(fish[i], now)) females.push_back(i);
  }
  for (const std::string& species : species_order) ctx_.random.shuffle(males[species]);
  ctx_.random.shuffle(females);

  // Running pregnancies reserve places under the birth limit. With 6 fish, 2 of them pregnant, and
  // a limit of 10, two new pairs fit: 6 + 2 and 6 + 3 pass, 6 + 4 stops the loop.
  int64_t future_births = std::count_if(fish.begin(), fish.end(), [now](const Record& f) {
    return fields::integer(f, "pregnancy_finish_unix", 0) > now;
  });
  const int64_t count = static_cast<int64_t>(fish.size());
  // Built once from the state before pairing, so all pairs of this call share it. It is stored on
  // the mother, and the birth uses these conditions instead of those at the finish.
  const Record context = FishEconomy::build_breeding_quality_context(
      slot_water(slot_data), slot_hunger(slot_data), BreedingCrowding::get_crowding_breed_mult(count, aquarium_type));
  for (size_t female_index : females) {
    if (count + future_births >= limit) break;
    Record& female = fish[female_index];
    auto group = males.find(rec::get_string(female, "species_id"));
    // No male of her species is left. The loop goes on, because a later female may belong to
    // another species.
    if (group == males.end() || group->second.empty()) continue;
    Record& male = fish[group->second.back()];
    // Taking the male out of the group limits him to one female per call.
    group->second.pop_back();
    // A time scale of 2 halves the wait: the 4.0 hour fallback becomes 2 hours, or 7200 seconds.
    // The scale was raised to at least 1, so it can neither lengthen the wait nor divide by zero.
    female["pregnancy_finish_unix"] = after_hours(now, species_hours(female, "pregnancy_hours", nullptr, 4.0) / scale);
    female["pregnant_male_uid"] = male["fish_uid"];
    female["pregnancy_quality_context"] = context;
    male["male_ready_unix"] =
        after_hours(now, species_hours(male, "male_breed_cooldown_hours", "breed_cooldown_hours", 2.0) / scale);
    result.pair_events.push_back({rec::get_string(male, "fish_uid"), rec::get_string(female, "fish_uid")});
    ++future_births;
  }
  // Without a pair the result keeps the record as it was given, so normalizing alone is not
  // reported as a change.
  if (!result.pair_events.empty()) {
    result.changed = true;
    result.slot_data["fish"] = std::move(fish);
  }
  return result;
}

bool AquariumBreedingService::apply_time_acceleration(Record& fish_list, double elapsed_seconds, double scale,
                                                      int64_t now) const {
  if (scale <= 1.0) return false;
  // The clock itself already covers the real elapsed time, so only the surplus is taken off the
  // timers. Ten seconds at scale 3 give 20 extra seconds.
  const int64_t extra = round_to_int(elapsed_seconds * (scale - 1.0));
  if (extra <= 0) return false;
  bool changed = false;
  for (Record& fish : fish_list) {
    for (const char* key : TIMER_KEYS) {
      const int64_t at = fields::integer(fish, key, 0);
      if (at <= now) continue;
      // A timer never lands before now. One that has 15 seconds left and loses 20 becomes exactly
      // now, which the birth check in the same step already accepts as due.
      fish[key] = std::max(now, sat_sub(at, extra));
      changed = true;
    }
  }
  return changed;
}

bool AquariumBreedingService::update_environment_quality_memory(Record& fish_list, const Record& slot,
                                                                 double elapsed_seconds, double time_scale) const {
  const double hours = std::max(0.0, elapsed_seconds * std::max(time_scale, 1.0)) / 3600.0;
  if (hours <= 0.0) return false;
  const double water = slot_water(slot);
  const double hunger = slot_hunger(slot);
  // One poor value is enough for bad, but ideal needs both water and hunger at their limits.
  // Between the two the memory stays as it is.
  const bool bad = water < FishEconomy::BAD_ENV_WATER_LIMIT || hunger < FishEconomy::BAD_ENV_HUNGER_LIMIT;
  const bool ideal = water >= FishEconomy::IDEAL_ENV_WATER_LIMIT && hunger >= FishEconomy::IDEAL_ENV_HUNGER_LIMIT;
  if (!bad && !ideal) return false;
  bool changed = false;
  for (Record& fish : fish_list) {
    const double old_memory = fields::real(fish, "bad_environment_hours", 0.0);
    // A bad hour adds a full hour, an ideal one takes off 0.35: from 10.0, one hour leads to 11.0
    // or 9.65.
    const double moved = bad ? old_memory + hours : std::max(0.0, old_memory - IDEAL_MEMORY_DECAY * hours);
    const double memory = snap_cents(std::clamp(moved, 0.0, MEMORY_MAX_HOURS));
    if (std::fabs(memory - old_memory) >= MEMORY_STEP - 1e-9) {
      fish["bad_environment_hours"] = memory;
      changed = true;
    }
  }
  return changed;
}

BreedingUpdateResult AquariumBreedingService::update_runtime(const Record& slot_data, std::string_view aquarium_type,
                                                             double elapsed_seconds, double time_scale,
                                                             int64_t now_unix_override) const {
  if (fields::list_size(slot_data, "fish") == 0) return unchanged(slot_data);
  BreedingUpdateResult result = unchanged(slot_data);
  const int64_t now = now_unix_override > 0 ? now_unix_override : ctx_.now();
  const int64_t limit = AquariumFishRuntime::get_birth_limit(aquarium_type);
  Record fish = AquariumFishRuntime::normalize_runtime_fish_list(slot_data["fish"], ctx_);

  // Runs before the birth loop, so a pregnancy that the extra time completes is born in this step.
  bool changed = apply_time_acceleration(fish, elapsed_seconds, std::max(time_scale, 1.0), now);
  // The call stands left of the || so that it runs even when the timers have already changed
  // something.
  changed = update_environment_quality_memory(fish, slot_data, elapsed_seconds, time_scale) || changed;

  for (Record& mother : fish) {
    if (rec::get_string(mother, "sex") != "female") continue;
    const int64_t finish = fields::integer(mother, "pregnancy_finish_unix", 0);
    if (finish <= 0 || finish > now) continue;
    // Fry born in this step count too. With 9 fish, a limit of 10 and two due mothers, the first
    // gives birth; the second finds 9 + 1 and her pregnancy ends without a fry.
    if (static_cast<int64_t>(fish.size() + result.newborns.size()) < limit) {
      // The father may have left the place since the pairing; the fry is then created with an
      // empty record in his place.
      const Record* father = AquariumFishRuntime::find_fish_by_uid(fish, rec::get_string(mother, "pregnant_male_uid"));
      const Record* context = rec::find(mother, "pregnancy_quality_context");
      Record fry = AquariumFishRuntime::create_fry_from_parents(
          mother, father != nullptr ? *father : Record::object(),
          context != nullptr && context->is_object() ? *context : Record::object(),
          fields::text(mother, "pregnancy_debug_forced_color_id", ""), ctx_);
      if (is_special_newborn(fry)) result.special_newborns.push_back(fry);
      // Fry wait in the result, because adding them to fish inside this loop could reallocate the
      // list and invalidate the mother reference and the loop itself.
      result.newborns.push_back(std::move(fry));
    }
    end_pregnancy(mother, now);
    changed = true;
  }
  for (const Record& fry : result.newborns) fish.push_back(fry);
  result.newborn_count = static_cast<int64_t>(result.newborns.size());
  if (changed) {
    result.changed = true;
    result.slot_data["fish"] = std::move(fish);
  }
  return result;
}

BreedingUpdateResult AquariumBreedingService::force_finish_all_pregnancies(const Record& slot_data,
                                                                           std::string_view aquarium_type) const {
  Record fish = AquariumFishRuntime::normalize_runtime_fish_list(rec::get_array(slot_data, "fish"), ctx_);
  const int64_t now = ctx_.now();
  bool any = false;
  for (Record& f : fish) {
    if (rec::get_string(f, "sex") == "female" && fields::integer(f, "pregnancy_finish_unix", 0) > 0) {
      // The birth check accepts a finish equal to now, so the mothers are due when update_runtime
      // reads the clock again. Zero would not do, as it means not pregnant.
      f["pregnancy_finish_unix"] = now;
      any = true;
    }
  }
  if (!any) return unchanged(slot_data);
  Record copy = slot_data;
  copy["fish"] = std::move(fish);
  // Scale 1.0 leaves the other timers alone. The birth limit still applies, so a full place ends
  // its pregnancies without fry.
  return update_runtime(copy, aquarium_type, 1.0, 1.0);
}

}  // namespace aq
