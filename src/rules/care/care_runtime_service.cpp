/*
 * Charges a stretch of elapsed time against one place's record, editing it in place and reporting
 * what moved. Hunger is worked out first, then water, and the two new values together decide how
 * much stress age the fish gain, so the order of the three steps matters. The water loss still
 * looks at the hunger from before the gap. Values that barely move are not written, which keeps
 * the changed flags meaningful to the caller.
 */
#include "rules/care/care_runtime_service.hpp"

#include <algorithm>
#include <cmath>

#include "base/rounding.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "rules/equipment/equipment_effects_service.hpp"
#include "rules/fish/aquarium_fish_runtime.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/record_fields.hpp"

namespace aq {

namespace {

constexpr double EQUAL_TOLERANCE = 0.00001;
constexpr double STRESS_AGE_MAX = 9999.0;

// Equal within a relative tolerance, or an absolute one for values below 1.
bool nearly_equal(double a, double b) {
  // The tolerance grows with the old value: 0.00001 up to 1, and 0.001 at 100.
  const double tolerance = std::max(EQUAL_TOLERANCE * std::fabs(a), EQUAL_TOLERANCE);
  return std::fabs(a - b) < tolerance;
}

// Gives 0 from the limit of 35 upwards and rises evenly to 1 at zero: a value of 14 gives (35 -
// 14) / 35 = 0.6.
double stress_of(double value) {
  return value < CareRuntimeService::BAD_CARE_LIMIT ? (CareRuntimeService::BAD_CARE_LIMIT - value) /
                                                          CareRuntimeService::BAD_CARE_LIMIT
                                                    : 0.0;
}

// Stores the new value rounded to cents when it differs from the old one; true when it differed.
bool store_if_changed(Record& slot, const char* key, double old_value, double new_value) {
  if (nearly_equal(old_value, new_value)) return false;
  slot[key] = snap_cents(new_value);
  return true;
}

// Returns how many fish got a new stress age. Dead fish are skipped, and a fish already at the cap
// is not counted.
int64_t add_stress_age(Record& fish_list, double extra_hours, const RuleContext& ctx) {
  const int64_t now = ctx.now();
  int64_t changed = 0;
  for (Record& fish : fish_list) {
    if (!fish.is_object()) continue;
    // Missing runtime fields are filled before the state is read; this filling alone does not
    // count as a change.
    AquariumFishRuntime::ensure_fish_runtime_fields(fish, false, ctx);
    if (FishEconomy::get_state(fish, now) == "dead") continue;
    const double old_stress = std::clamp(fields::real(fish, "stress_age_hours", 0.0), 0.0, STRESS_AGE_MAX);
    const double new_stress = std::clamp(snap_cents(old_stress + extra_hours), 0.0, STRESS_AGE_MAX);
    if (new_stress != old_stress) {
      fish["stress_age_hours"] = new_stress;
      ++changed;
    }
  }
  return changed;
}

}  // namespace

CareElapsedResult CareRuntimeService::apply_elapsed_to_slot(Record& slot_data, std::string_view aquarium_id,
                                                            int64_t elapsed_seconds, const RuleContext& ctx) {
  CareElapsedResult result;
  // A zero or negative gap leaves the record untouched and returns a result with every flag false.
  if (elapsed_seconds <= 0 || !slot_data.is_object()) return result;
  const size_t fish_count = fields::list_size(slot_data, "fish");
  const size_t plant_count = fields::list_size(slot_data, "plants");
  const double days = static_cast<double>(elapsed_seconds) / static_cast<double>(SECONDS_PER_DAY);

  const double old_hunger = fields::real(slot_data, "hunger_value", 100.0);
  double hunger = old_hunger;
  if (fish_count > 0) {
    // The reported loss is not clamped: a full day from hunger 10 reports 28 although the value
    // falls by only 10.
    result.hunger_loss = HUNGER_LOSS_PER_DAY * days;
    // The ceiling of 110 lets an overfed value above 100 stay and wear off with time, while water
    // stops at 100.
    hunger = std::clamp(old_hunger - result.hunger_loss, 0.0, 110.0);
    result.hunger_changed = store_if_changed(slot_data, "hunger_value", old_hunger, hunger);
  }

  const double old_water = fields::real(slot_data, "water_state", 100.0);
  double water = old_water;
  if (fish_count > 0 || plant_count > 0) {
    // Plants without fish soil the water at 12 * 0.35 = 4.2 a day.
    double loss = BASE_WATER_LOSS_PER_DAY * days * (fish_count == 0 ? PLANT_ONLY_WATER_LOSS_MULT : 1.0);
    const int64_t comfort = AquariumCatalog::get_comfort_fish_limit(aquarium_id);
    if (fish_count > 0 && static_cast<int64_t>(fish_count) > comfort) {
      const double extra_fish = static_cast<double>(static_cast<int64_t>(fish_count) - comfort);
      // The surcharge is 3 a day for each fish over the comfort limit and stops growing at the
      // fourth, where it reaches 12.
      loss += days * std::min(CROWD_WATER_LOSS_MAX_PER_DAY, CROWD_WATER_LOSS_PER_FISH_PER_DAY * extra_fish);
    }
    // Hunger from before the gap decides, so a gap that begins overfed is charged for its whole
    // length.
    if (fish_count > 0 && old_hunger > 100.0) loss += OVERFEED_WATER_LOSS_PER_DAY * days;
    // The equipment factor covers the crowding and overfeeding parts too. It takes the aquarium
    // type from the record, not from aquarium_id.
    result.water_loss = loss * EquipmentEffectsService::get_water_dirty_mult(slot_data);
    water = std::clamp(old_water - result.water_loss, 0.0, 100.0);
    result.water_changed = store_if_changed(slot_data, "water_state", old_water, water);
  }
  result.changed = result.hunger_changed || result.water_changed;

  if (fish_count > 0) {
    // The worse of the two values counts, not their sum: hunger 14 and water 28 give 0.6 and 0.2,
    // so five hours add 3 hours of stress age.
    const double factor = std::clamp(std::max(stress_of(hunger), stress_of(water)), 0.0, 1.0);
    if (factor > 0.0) {
      const double extra = static_cast<double>(elapsed_seconds) / static_cast<double>(SECONDS_PER_HOUR) * factor;
      result.stress_changed_fish = add_stress_age(slot_data["fish"], extra, ctx);
      if (result.stress_changed_fish > 0) result.changed = true;
    }
  }
  return result;
}

}  // namespace aq
