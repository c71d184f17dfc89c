#pragma once
// The feeding portion kept in a place record: one unit of feed buys a rise of the hunger to
// 100 (110 when the fish were already full), and an interrupted portion can be finished later
// without a second unit while the fish have not grown hungrier by a whole point.

#include <cstdint>
#include <functional>

#include "base/record.hpp"

namespace aq {

class AquariumSceneRules;

// The global feed stock as the portion needs it.
struct FeedStockAccess {
  std::function<bool()> can_take_one;
  // Takes one unit without saving; false when refused.
  std::function<bool()> take_one;
};

// Whether the portion may go on, and whether the record changed so that it must be stored with saving.
struct PortionOutcome {
  bool ok = false;
  bool store_with_save = false;
};

struct HungerStep {
  double hunger = 0;
  double hunger_mark = 0;
  bool reached_target = false;
};

class FeedingPortion {
public:
  static constexpr double FEEDING_HUNGER_PER_SECOND = 5.5;
  static constexpr double FEEDING_NORMAL_TARGET = 100.0;
  static constexpr double FEEDING_BONUS_TARGET = 110.0;
  static constexpr double HUNGER_MAX_VALUE = 110.0;
  static constexpr double HUNGER_FEED_BLOCK_AT = 105.0;
  static constexpr double TARGET_REACHED_EPSILON = 0.01;

  // The check before the tool starts: no fish or full fish refuse, a valid portion goes on
  // without feed, a stale one is cleared; then one unit of feed must be there (none is taken).
  static PortionOutcome prepare(Record& slot, const AquariumSceneRules& rules, const FeedStockAccess& feed);
  // Makes sure a portion runs once food is in the water, taking one unit for a new one.
  static PortionOutcome ensure_started(Record& slot, const AquariumSceneRules& rules, const FeedStockAccess& feed,
                                       int64_t now_unix);
  // One step of pouring: the hunger raised up to the portion's target, and the mark kept.
  static HungerStep next_step(const Record& slot, const AquariumSceneRules& rules, double seconds);
  // The record's members that a step changes.
  static Record step_fields(const HungerStep& step);
  // Writes the next step into the record.
  static HungerStep apply_step(Record& slot, const AquariumSceneRules& rules, double seconds);
  static void clear(Record& slot);
};

// The 0.08 s rhythm of the feeding step and the 0.22 s for which one report of food in the
// water keeps the feeding going.
class FeedingStepClock {
public:
  static constexpr double STEP_MIN_SECONDS = 0.08;
  static constexpr double FEEDING_HIT_GRACE_TIME = 0.22;

  void food_reported(bool any_point) {
    if (any_point) grace_ = FEEDING_HIT_GRACE_TIME;
  }
  void clear_grace() { grace_ = 0.0; }
  void reset() { accum_ = grace_ = 0.0; }
  // The length of a step that raises the hunger, or 0 when this frame takes no step or no
  // food was in the water through it.
  double advance(double frame_seconds);
  double grace() const { return grace_; }

private:
  double accum_ = 0.0;
  double grace_ = 0.0;
};

}  // namespace aq
