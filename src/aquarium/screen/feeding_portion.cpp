/*
 * Keeps the whole state of a portion in four members of the place record, so these functions hold
 * nothing between calls. The expected order is `prepare` before the tool starts, `ensure_started`
 * once food is in the water, then `apply_step` for each step length that the clock returns. The
 * clock is separate and knows only time and the last report of food.
 */
#include "aquarium/screen/feeding_portion.hpp"

#include <algorithm>
#include <cmath>

#include "rules/aquarium/aquarium_scene_rules.hpp"

namespace aq {

void FeedingPortion::clear(Record& slot) {
  slot["feeding_portion_active"] = false;
  slot["feeding_portion_target"] = 0.0;
  slot["feeding_portion_hunger_mark"] = 0.0;
  slot["feeding_portion_started_unix"] = 0;
}

PortionOutcome FeedingPortion::prepare(Record& slot, const AquariumSceneRules& rules, const FeedStockAccess& feed) {
  if (rules.get_current_fish_count(slot) == 0) return {};
  // Comes before the check for a valid portion, so full fish end even a portion that could still
  // go on.
  if (rules.get_hunger_value(slot) >= HUNGER_MAX_VALUE) {
    clear(slot);
    return {false, true};
  }
  if (rules.has_valid_feeding_portion(slot)) return {true, false};
  bool cleared = false;
  if (rec::get_bool(slot, "feeding_portion_active", false)) {
    clear(slot);
    cleared = true;
  }
  const bool has_feed = feed.can_take_one && feed.can_take_one();
  return {has_feed, cleared};
}

PortionOutcome FeedingPortion::ensure_started(Record& slot, const AquariumSceneRules& rules,
                                              const FeedStockAccess& feed, int64_t now_unix) {
  if (rules.has_valid_feeding_portion(slot)) return {true, false};
  const double hunger = rules.get_hunger_value(slot);
  if (hunger >= HUNGER_MAX_VALUE) {
    clear(slot);
    return {false, true};
  }
  if (!feed.can_take_one || !feed.can_take_one()) return {};
  // The unit is taken before any member is written, so a refusal leaves the record unchanged.
  if (!feed.take_one || !feed.take_one()) return {};
  slot["feeding_portion_active"] = true;
  // Hunger 60 aims at 100; hunger 100 or more aims at 110.
  slot["feeding_portion_target"] = hunger >= FEEDING_NORMAL_TARGET ? FEEDING_BONUS_TARGET : FEEDING_NORMAL_TARGET;
  slot["feeding_portion_hunger_mark"] = hunger;
  slot["feeding_portion_started_unix"] = now_unix;
  return {true, true};
}

HungerStep FeedingPortion::next_step(const Record& slot, const AquariumSceneRules& rules, double seconds) {
  const double hunger = rules.get_hunger_value(slot);
  const double target = rec::get_real(slot, "feeding_portion_target", FEEDING_NORMAL_TARGET);
  // From 98, half a second adds 2.75, and a target of 100 cuts the 100.75 back to 100.
  const double raised = std::clamp(hunger + FEEDING_HUNGER_PER_SECOND * seconds, 0.0, std::max(0.0, target));
  // The mark never falls during a step; without a stored mark it starts from the present hunger.
  const double mark = std::max(rec::get_real(slot, "feeding_portion_hunger_mark", hunger), raised);
  return {raised, mark, raised >= target - TARGET_REACHED_EPSILON};
}

Record FeedingPortion::step_fields(const HungerStep& step) {
  return Record{{"hunger_value", step.hunger}, {"feeding_portion_hunger_mark", step.hunger_mark}};
}

HungerStep FeedingPortion::apply_step(Record& slot, const AquariumSceneRules& rules, double seconds) {
  const HungerStep step = next_step(slot, rules, seconds);
  const Record fields = step_fields(step);
  for (auto it = fields.begin(); it != fields.end(); ++it) slot[it.key()] = it.value();
  return step;
}

double FeedingStepClock::advance(double frame_seconds) {
  accum_ += std::isfinite(frame_seconds) && frame_seconds > 0 ? frame_seconds : 0.0;
  if (accum_ < STEP_MIN_SECONDS) return 0.0;
  const double step = accum_;
  // Emptied before the grace is checked, so time that passes without food is not saved up for a
  // later step.
  accum_ = 0.0;
  if (grace_ <= 0.0) return 0.0;
  grace_ = std::max(0.0, grace_ - step);
  // A step that uses up the grace does not feed: after one report, steps of 0.1 s leave about
  // 0.12, 0.02 and 0, so only the first two count.
  return grace_ > 0.0 ? step : 0.0;
}

}  // namespace aq
