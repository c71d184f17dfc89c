/*
 * Plays the opening goals in one sitting, from placing a cup to a first newborn, then closes the
 * game for three hours and opens it again. Each action goes through the state and is followed by
 * claiming its goal. The breeding and runtime calls hand back a slot record that the test must
 * store before the next claim can see it. Time moves by the hand-driven clock, so the waits have
 * to come before the steps that depend on them.
 */
#include "rules/aquarium/aquarium_breeding_service.hpp"
#include "state/achievement_service.hpp"
#include "state/aquarium_active_runtime_service.hpp"
#include "state/progress_fixture.hpp"

namespace aq {
namespace {

using testing_support::ProgressTest;
using AWholeFirstDay = ProgressTest;

// The first-day chain played through the game state's operations alone, then the game closed
// for an evening and opened again.
TEST_F(AWholeFirstDay, is_played_without_a_screen_and_caught_up_after_an_evening_away) {
  AchievementService goals(*state);
  state->set_slot_aquarium(0, "cup");
  EXPECT_TRUE(goals.claim_achievement("first_cup_placed")["changed"].get<bool>());
  EXPECT_EQ(goals.get_first_day_next_goal_id(), "first_two_fish");

  add_fish(0, new_fish("kotfish", "male"));
  add_fish(0, new_fish("kotfish", "female"));
  EXPECT_TRUE(goals.claim_achievement("first_two_fish")["changed"].get<bool>());
  ASSERT_TRUE(state->buy_or_install_ground_for_slot(0, "pebbles_brown", 45).changed());
  EXPECT_TRUE(goals.claim_achievement("first_ground")["changed"].get<bool>());
  add_plant(0, "basic_bush");
  EXPECT_TRUE(goals.claim_achievement("first_plant")["changed"].get<bool>());
  // Comes to 25: the 45 paid for the ground is taken once.
  EXPECT_EQ(state->fish_coins, 55 + 5 - 45 + 5 + 5);
  EXPECT_EQ(goals.get_first_day_next_goal_id(), "first_pair_started");

  // Kotfish are adult after 360 seconds; without this wait the pair is too young to start.
  clock.advance(360);
  AquariumBreedingService breeding(ctx());
  const BreedingStartResult pair = breeding.try_start_manual_breeding(state->get_slot_data(0), "cup");
  ASSERT_TRUE(pair.changed);
  SlotRecord slot = pair.slot_data;
  // The flag is set on the returned record before it is stored, so the claim below reads a slot
  // that already carries it.
  slot["first_pair_started"] = true;
  state->set_slot_data(0, slot, true);
  EXPECT_TRUE(goals.claim_achievement("first_pair_started")["changed"].get<bool>());

  clock.advance(180);
  const RuntimeStepResult step = AquariumActiveRuntimeService::update_slot_runtime(
      state->get_slot_data(0), "cup", &breeding, 1.0, 1.0, 1.0, clock.unix_now(), ctx());
  ASSERT_EQ(step.newborn_count, 1);
  state->set_slot_data(0, step.slot_data, true);
  EXPECT_TRUE(goals.claim_achievement("first_newborn")["changed"].get<bool>());
  EXPECT_EQ(state->get_feed_stock(), 3 + 3 + 3 + 3);
  EXPECT_EQ(goals.get_first_day_next_goal_id(), "first_sale");

  clock.advance(3 * 3600);
  restart();
  const Record summary = state->consume_last_offline_summary();
  EXPECT_EQ(summary["elapsed_text"], "3h 0m 0s");
  EXPECT_EQ(summary["hunger_changed_slots"], 1);
  EXPECT_EQ(state->get_slot_data(0)["fish"].size(), 3u);
  EXPECT_EQ(state->get_first_day_guide_slot_id(), 0);
  // Built anew because `goals` was bound to the state before the restart.
  EXPECT_EQ(AchievementService(*state).get_first_day_next_goal_id(), "first_sale");
}

}  // namespace
}  // namespace aq
