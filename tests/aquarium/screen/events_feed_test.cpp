/*
 * Builds the events feed from a prepared aquarium state and checks both its result and its side
 * effects on that state. One build collects the running timers in finish order, completes a
 * species unlock that is due, and drops speed-up counts whose timer no longer runs in any place.
 * The tests therefore write state first, call build, and then read the events together with the
 * stored counts.
 */
#include <gtest/gtest.h>

#include "aquarium/screen/events_feed.hpp"
#include "aquarium/timers/aquarium_event_timers_service.hpp"
#include "aquarium/timers/timers_test_world.hpp"

namespace aq {
namespace {

using timers_test::fish;
using timers_test::TimersWorld;

// The members must stay in this order: the timers take their context from the world, and the feed
// takes the state and the timers, so each has to be built after what it uses.
struct Feed : ::testing::Test {
  TimersWorld world;
  AquariumEventTimersService timers{world.context()};
  EventsFeed feed{*world.state, timers};

  // Starts the third species' unlock so that it completes `seconds` from now.
  void start_third_species_unlock(int64_t seconds) {
    Record& progress = world.state->progression_state;
    // The unlock counts as running only while it is started and not yet unlocked, so both flags
    // are set along with the start and finish times.
    progress["fish_03_mosquito_tail_unlock_started"] = true;
    progress["fish_03_mosquito_tail_unlock_started_unix"] = TimersWorld::NOW;
    progress["fish_03_mosquito_tail_unlock_at_unix"] = TimersWorld::NOW + seconds;
    progress["fish_03_mosquito_tail_unlocked"] = false;
  }
};

TEST_F(Feed, an_empty_aquarium_gives_an_empty_list) {
  world.set_place({});
  const EventsFeedResult result = feed.build(1.0);
  EXPECT_TRUE(result.events.empty());
  EXPECT_TRUE(result.unlocked_species.empty());
}

TEST_F(Feed, a_running_pregnancy_is_listed_and_counts_of_ended_timers_are_forgotten) {
  world.set_place({fish("mum", "female", 3 * 3600, {{"pregnancy_finish_unix", TimersWorld::NOW + 600}}),
                   fish("dad", "male", 3 * 3600)});
  world.state->increment_timer_speedup_count("fish:mum:pregnancy");
  // No fish called "gone" exists, so this count has no timer behind it and must be removed, while
  // the one for mum's pregnancy survives.
  world.state->increment_timer_speedup_count("fish:gone:growth");
  const EventsFeedResult result = feed.build(1.0);
  ASSERT_FALSE(result.events.empty());
  bool pregnancy_listed = false;
  for (const Record& e : result.events) pregnancy_listed |= rec::get_string(e, "kind") == "pregnancy";
  EXPECT_TRUE(pregnancy_listed);
  EXPECT_EQ(world.state->get_timer_speedup_count("fish:mum:pregnancy"), 1);
  EXPECT_EQ(world.state->get_timer_speedup_count("fish:gone:growth"), 0);
}

TEST_F(Feed, counts_of_timers_running_in_another_place_are_kept_beside_the_open_ones) {
  world.set_place({fish("mum", "female", 3 * 3600, {{"pregnancy_finish_unix", TimersWorld::NOW + 600}})});
  // The second fish is stored in slot 2, apart from the place set above, to show that the cleanup
  // looks beyond the open aquarium.
  SlotRecord other = world.state->get_slot_data(2);
  other["aquarium_id"] = "cup";
  other["fish"] = Record::array({fish("far", "female", 3 * 3600, {{"pregnancy_finish_unix", TimersWorld::NOW + 900}})});
  world.state->set_slot_data(2, other, false);
  // Far's pregnancy is running but her growth is not, so the place alone does not protect a count:
  // the exact timer must still be running.
  for (const char* key : {"fish:mum:pregnancy", "fish:far:pregnancy", "fish:far:growth"}) {
    world.state->increment_timer_speedup_count(key);
  }
  feed.build(1.0);
  EXPECT_EQ(world.state->get_timer_speedup_count("fish:mum:pregnancy"), 1);
  EXPECT_EQ(world.state->get_timer_speedup_count("fish:far:pregnancy"), 1);
  EXPECT_EQ(world.state->get_timer_speedup_count("fish:far:growth"), 0);
}

TEST_F(Feed, a_species_unlock_is_listed_in_finish_order_and_completes_when_due) {
  world.set_place({fish("mum", "female", 3 * 3600, {{"pregnancy_finish_unix", TimersWorld::NOW + 7200}})});
  // The unlock ends after 600 s and the pregnancy after 7200 s, so the unlock must come first in
  // the list.
  start_third_species_unlock(600);
  EventsFeedResult result = feed.build(1.0);
  ASSERT_GE(result.events.size(), 2u);
  EXPECT_EQ(rec::get_string(result.events.front(), "kind"), "fish_species_unlock");
  for (size_t i = 1; i < result.events.size(); ++i) {
    EXPECT_LE(rec::get_int(result.events[i - 1], "finish_unix"), rec::get_int(result.events[i], "finish_unix"));
  }
  // One second past the due time. The next build must complete the unlock itself, report the
  // species once, and leave its timer out of the events.
  world.clock.advance(601);
  result = feed.build(1.0);
  EXPECT_EQ(result.unlocked_species, (std::vector<std::string>{"fish_03_mosquito_tail"}));
  for (const Record& e : result.events) EXPECT_NE(rec::get_string(e, "kind"), "fish_species_unlock");
}

}  // namespace
}  // namespace aq
