/*
 * Tests the feeding rules without a screen: paying for a portion, pouring it in timed steps,
 * gating those steps on food in the water, and the geometry of feeding points and the bottle
 * outline. A portion lives in the slot record, so preparing, starting and pouring all read and
 * change the same fields. Preparing only checks the stock, starting takes one unit, and an
 * unfinished portion can continue without another.
 */
#include <gtest/gtest.h>

#include "aquarium/screen/feed_points.hpp"
#include "aquarium/screen/feeding_portion.hpp"
#include "base/clock.hpp"
#include "base/random_source.hpp"
#include "rules/aquarium/aquarium_scene_rules.hpp"
#include "rules/fish/fish_factory.hpp"

namespace aq {
namespace {

// The context refers to the clock and the random source, and the rules take the context, so the
// declaration order matters. Both feed callbacks capture `this` and work on the current stock.
struct Portion : ::testing::Test {
  FakeClock clock{1'800'000'000};
  SeededRandom random{3};
  RuleContext ctx{clock, random};
  AquariumSceneRules rules{ctx};
  int stock = 1;
  // The first callback only asks whether feed is left; the second takes one unit and reports
  // failure when there is none.
  FeedStockAccess feed{[this] { return stock >= 1; },
                       [this] {
                         if (stock < 1) return false;
                         --stock;
                         return true;
                       }};
  Record slot_with_hunger(double hunger) {
    return {{"fish", {FishFactory::create_fish(ctx, FishFactory::DEFAULT_SPECIES_ID, "male", "")}},
            {"hunger_value", hunger}};
  }
  // Pours for `seconds` in steps of 0.1 s; returns whether the target was reached.
  bool pour(Record& slot, double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
      if (FeedingPortion::apply_step(slot, rules, 0.1).reached_target) return true;
    }
    return false;
  }
};

TEST_F(Portion, one_unit_of_feed_buys_the_rise_to_one_hundred) {
  Record slot = slot_with_hunger(40);
  EXPECT_TRUE(FeedingPortion::prepare(slot, rules, feed).ok);
  EXPECT_EQ(stock, 1);  // the check takes nothing
  const PortionOutcome started = FeedingPortion::ensure_started(slot, rules, feed, clock.unix_now());
  EXPECT_TRUE(started.ok && started.store_with_save);
  EXPECT_EQ(stock, 0);
  EXPECT_DOUBLE_EQ(rec::get_real(slot, "feeding_portion_target"), 100.0);
  // Each 0.1 s step adds 0.55, so even 109 steps give 59.95 of the missing 60. The next call
  // supplies the step that crosses the target, and the value is held at exactly 100.
  EXPECT_FALSE(pour(slot, 10.8));
  EXPECT_TRUE(pour(slot, 0.3));  // 60 / 5.5 = 10.9 s in all
  EXPECT_DOUBLE_EQ(rec::get_real(slot, "hunger_value"), 100.0);
}

TEST_F(Portion, full_fish_get_the_bonus_target_and_an_interrupted_portion_needs_no_second_unit) {
  Record slot = slot_with_hunger(100);
  ASSERT_TRUE(FeedingPortion::ensure_started(slot, rules, feed, clock.unix_now()).ok);
  // Fish already at 100 aim for 110. The missing 10 takes about 1.8 s, so the 0.5 s poured first
  // leaves the portion unfinished, and the last 2.0 s is enough.
  EXPECT_DOUBLE_EQ(rec::get_real(slot, "feeding_portion_target"), 110.0);
  pour(slot, 0.5);
  EXPECT_TRUE(FeedingPortion::prepare(slot, rules, feed).ok);  // stock is 0, the portion is valid
  EXPECT_TRUE(FeedingPortion::ensure_started(slot, rules, feed, clock.unix_now()).ok);
  EXPECT_TRUE(pour(slot, 2.0));
}

TEST_F(Portion, a_portion_gone_stale_is_cleared_and_needs_new_feed) {
  Record slot = slot_with_hunger(70);
  ASSERT_TRUE(FeedingPortion::ensure_started(slot, rules, feed, clock.unix_now()).ok);
  slot["hunger_value"] = 80.4;
  // The mark remembers the hunger value that pouring had reached. A value below it, 79.9 against
  // 80.4, shows that time has passed since, which makes the portion stale.
  slot["feeding_portion_hunger_mark"] = 80.4;
  slot["hunger_value"] = 79.9;  // a catch-up let them grow hungrier
  const PortionOutcome check = FeedingPortion::prepare(slot, rules, feed);
  EXPECT_FALSE(check.ok);  // no feed left for a new portion
  EXPECT_TRUE(check.store_with_save);
  // The default is true, so the check passes only if the field was really written as false.
  EXPECT_FALSE(rec::get_bool(slot, "feeding_portion_active", true));
}

TEST_F(Portion, no_fish_or_fish_at_the_top_refuse) {
  Record empty = {{"fish", Record::array()}};
  EXPECT_FALSE(FeedingPortion::prepare(empty, rules, feed).ok);
  Record stuffed = slot_with_hunger(110);
  // An active flag is left on fish that are already at 110, so the refusal must also ask for a
  // save. Neither refusal may touch the stock.
  stuffed["feeding_portion_active"] = true;
  const PortionOutcome check = FeedingPortion::prepare(stuffed, rules, feed);
  EXPECT_FALSE(check.ok);
  EXPECT_TRUE(check.store_with_save);
  EXPECT_FALSE(FeedingPortion::ensure_started(stuffed, rules, feed, clock.unix_now()).ok);
  EXPECT_EQ(stock, 1);
}

TEST(FeedingStepClock, steps_need_food_in_the_water_and_a_hitch_outlasts_the_grace) {
  FeedingStepClock clock;
  EXPECT_DOUBLE_EQ(clock.advance(0.1), 0.0);  // no food reported
  clock.food_reported(true);
  EXPECT_DOUBLE_EQ(clock.advance(0.05), 0.0);  // below 0.08 s
  // The two short frames add up to 0.1 s, which passes the 0.08 s minimum, and the whole sum is
  // returned as one step.
  EXPECT_DOUBLE_EQ(clock.advance(0.05), 0.1);
  clock.food_reported(false);  // an empty report keeps the grace
  EXPECT_DOUBLE_EQ(clock.advance(0.1), 0.1);
  clock.food_reported(true);
  // A single frame of 0.25 s uses up the grace even though food was reported just before, so no
  // feeding step is given.
  EXPECT_DOUBLE_EQ(clock.advance(0.25), 0.0);
  EXPECT_DOUBLE_EQ(clock.grace(), 0.0);
}

TEST(FeedPoints, each_fish_gets_the_points_shifted_and_rotated_by_its_number) {
  const std::vector<Vector2> points{{100, 100}, {200, 100}};
  // Fish 0 shifts each point by (-24, 18). Fish 1 shifts by (0, 36) and starts at the second
  // point, so (200, 100) becomes (200, 136) and comes first. Fish 6 gets the same result as fish
  // 0.
  EXPECT_EQ(personal_feed_points(points, 0), (std::vector<Vector2>{{76, 118}, {176, 118}}));
  EXPECT_EQ(personal_feed_points(points, 1), (std::vector<Vector2>{{200, 136}, {100, 136}}));
  EXPECT_EQ(personal_feed_points(points, 6), personal_feed_points(points, 0));
  EXPECT_TRUE(personal_feed_points({}, 3).empty());
}

TEST(FeedPoints, the_bottle_polygon_grows_from_its_centre) {
  const std::vector<Vector2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // The centre is (5, 5) and each corner lies sqrt(50) from it, so growing by that amount doubles
  // the distance: (0, 0) moves to (-5, -5) and (10, 10) to (15, 15).
  const std::vector<Vector2> grown = expand_polygon_from_center(square, std::sqrt(50.0));
  EXPECT_NEAR(grown[0].x, -5, 1e-9);
  EXPECT_NEAR(grown[2].y, 15, 1e-9);
  EXPECT_EQ(expand_polygon_from_center(square, 0), square);
  // Two points enclose no area, so the result is empty.
  EXPECT_TRUE(expand_polygon_from_center({{0, 0}, {5, 5}}, 50).empty());
}

}  // namespace
}  // namespace aq
