/*
 * Checks two small pieces that decide when the aquarium screen recomputes something. ScreenTicks
 * is fed frame times through advance(), which answers with the ticks that are due, and the tests
 * read its accumulators between calls. The signature functions turn a place's record into a short
 * string, so two equal strings mean nothing they cover has changed. The Signatures fixture gives
 * them a fake clock and a seeded random source, which makes fish, stages and strings repeatable.
 */
#include <gtest/gtest.h>

#include <limits>

#include "aquarium/screen/screen_signatures.hpp"
#include "aquarium/screen/screen_ticks.hpp"
#include "base/clock.hpp"
#include "base/random_source.hpp"
#include "rules/aquarium/aquarium_scene_rules.hpp"
#include "rules/fish/fish_factory.hpp"

namespace aq {
namespace {

TEST(ScreenTicks, each_tick_fires_at_its_period_and_drops_the_remainder) {
  ScreenTicks ticks;
  DueTicks due = ticks.advance(0.2);
  EXPECT_FALSE(due.rules || due.live || due.events_panel || due.tutorial);
  due = ticks.advance(0.1);
  EXPECT_TRUE(due.rules);
  EXPECT_DOUBLE_EQ(ticks.rules_accum(), 0.0);  // 0.05 over is dropped
  EXPECT_DOUBLE_EQ(ticks.live_accum(), 0.3);
  // The result is ignored, but this call matters: 0.3 + 0.35 = 0.65 fires the tutorial tick and
  // zeroes it. The next 0.35 takes live and events to 1.0 while the tutorial stands at only 0.35.
  ticks.advance(0.35);
  due = ticks.advance(0.35);
  EXPECT_TRUE(due.live && due.events_panel);
  EXPECT_FALSE(due.tutorial);  // it fired at 0.65 already
}

TEST(ScreenTicks, a_long_frame_fires_every_tick_once_and_leaves_them_at_zero) {
  ScreenTicks ticks;
  const DueTicks due = ticks.advance(3.0);
  EXPECT_TRUE(due.rules && due.live && due.events_panel && due.tutorial);
  EXPECT_DOUBLE_EQ(ticks.rules_accum() + ticks.live_accum() + ticks.events_accum() + ticks.tutorial_accum(), 0.0);
  // NaN must be filtered out before the addition: once in an accumulator it would stay there, and
  // every comparison with a period would be false. A negative frame must not leave an accumulator
  // below zero either.
  ticks.advance(std::numeric_limits<double>::quiet_NaN());
  ticks.advance(-5.0);
  EXPECT_DOUBLE_EQ(ticks.live_accum(), 0.0);
}

TEST(ScreenTicks, the_catch_up_restarts_all_but_the_tutorial_tick) {
  ScreenTicks ticks;
  // 0.6 s is just short of the tutorial's period, so that accumulator still holds its full value
  // and shows that the restart left it alone.
  ticks.advance(0.6);
  ticks.restart_for_catch_up();
  EXPECT_DOUBLE_EQ(ticks.live_accum(), 0.0);
  EXPECT_DOUBLE_EQ(ticks.events_accum(), 0.0);
  EXPECT_DOUBLE_EQ(ticks.tutorial_accum(), 0.6);
}

struct Signatures : ::testing::Test {
  FakeClock clock{1'800'000'000};
  SeededRandom random{7};
  RuleContext ctx{clock, random};
  Record fish(const std::string& uid) {
    Record f = FishFactory::create_fish(ctx, FishFactory::DEFAULT_SPECIES_ID, "male", "");
    f["fish_uid"] = uid;
    return f;
  }
};

TEST_F(Signatures, the_fish_signature_lists_uid_and_stage_and_skips_what_is_not_a_fish) {
  Record slot = {{"fish", {fish("a"), 5, fish("b")}}};
  EXPECT_EQ(fish_state_signature(slot, ctx), "a:fry|b:fry");
  EXPECT_EQ(fish_state_signature(Record{{"fish", "none"}}, ctx), "");
  EXPECT_EQ(fish_state_signature(Record::object(), ctx), "");
  // The slot is not touched here. The stage follows from the clock in ctx, so time alone changes
  // the signature.
  clock.advance(100 * 24 * 3600);  // long enough for any fry to grow up
  EXPECT_NE(fish_state_signature(slot, ctx), "a:fry|b:fry");
}

TEST_F(Signatures, the_rules_signature_counts_whole_water_points_and_not_hunger) {
  AquariumSceneRules rules(ctx);
  Record slot = {{"fish", {fish("a")}}, {"plants", Record::array()}, {"water_state", 72.9}, {"hunger_value", 40}};
  const std::string before = rules_signature("cup", slot, rules, 3);
  // The second and third fields count one fish and no plants, the 3 is the last argument, and 72.9
  // water is cut down to 72. A drop to 72.1 therefore gives the same string.
  EXPECT_EQ(before, "cup|1|0||3|72");
  slot["hunger_value"] = 90;
  slot["water_state"] = 72.1;
  EXPECT_EQ(rules_signature("cup", slot, rules, 3), before);
  // A place without a water value counts as full, 100.
  slot.erase("water_state");
  EXPECT_EQ(rules_signature("cup", slot, rules, 2), "cup|1|0||2|100");
}

}  // namespace
}  // namespace aq
