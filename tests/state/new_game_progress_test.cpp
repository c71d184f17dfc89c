/*
 * Checks what a player has when a new game begins, before anything is bought or placed. The
 * fixture creates the game with load_or_create, and the tests then read it through GameState,
 * through AchievementService and from the save file. None of them changes the state, so a failure
 * points at the starting values or at the query that reads them.
 */
#include "state/achievement_service.hpp"
#include "state/progress_fixture.hpp"

namespace aq {
namespace {

using testing_support::ProgressTest;
using NewGame = ProgressTest;

TEST_F(NewGame, starts_with_one_open_place_coins_feed_and_only_the_starter_species) {
  EXPECT_EQ(state->fish_coins, 55);
  EXPECT_EQ(state->get_feed_stock(), 3);
  EXPECT_TRUE(state->is_room_slot_unlocked(0));
  for (int64_t id : {1, 2, 3}) EXPECT_FALSE(state->is_room_slot_unlocked(id));
  EXPECT_EQ(state->get_next_locked_room_slot_id(), 1);
  // Place 0 is open but holds no aquarium yet, so both lookups answer -1; 0 could not mean "none"
  // because it is a valid id.
  EXPECT_EQ(state->get_first_occupied_slot_id(), -1);
  EXPECT_EQ(state->get_first_day_guide_slot_id(), -1);
  EXPECT_TRUE(state->is_fish_species_unlocked("kotfish"));
  EXPECT_FALSE(state->is_fish_species_unlocked("fish_02_spoon_tail"));
  EXPECT_TRUE(state->peek_pending_fish_species_unlocks().empty());
  EXPECT_FALSE(state->is_first_cycle_complete_ready());
}

TEST_F(NewGame, every_goal_is_locked_and_no_decor_is_owned) {
  AchievementService goals(*state, ctx());
  const auto available = goals.get_available_achievements();
  ASSERT_EQ(available.size(), 16u);
  for (const Record& goal : available) EXPECT_EQ(goal["status"], "locked") << goal["id"];
  EXPECT_TRUE(goals.get_claimed_achievements().empty());
  EXPECT_TRUE(goals.get_unlocked_decor_items().empty());
  EXPECT_EQ(goals.get_first_day_next_goal_id(), "first_cup_placed");
}

TEST_F(NewGame, unlock_timers_have_not_started) {
  for (const Record& status : {state->get_fish_03_mosquito_tail_unlock_status(),
                               state->get_fish_04_puddle_pancake_unlock_status(),
                               state->get_fish_05_bubble_loach_unlock_status()}) {
    EXPECT_FALSE(status["started"].get<bool>());
    EXPECT_EQ(status["unlock_at_unix"], 0);
    // Before the start seconds_left is 0 too, so 0 alone does not mean that a timer has run out:
    // started has to be read first.
    EXPECT_EQ(status["seconds_left"], 0);
  }
  EXPECT_FALSE(state->get_fish_04_puddle_pancake_unlock_status()["requirements_met"].get<bool>());
  EXPECT_FALSE(state->get_fish_05_bubble_loach_unlock_status()["requirements_met"].get<bool>());
  // Code that treats the three statuses alike must allow for this key being absent here.
  EXPECT_FALSE(state->get_fish_03_mosquito_tail_unlock_status().contains("requirements_met"));
}

TEST_F(NewGame, the_save_holds_the_progress_records_in_their_full_form) {
  // The test itself saves nothing, so this file was written by load_or_create.
  const Record file = saved();
  EXPECT_EQ(file["first_day_guide"], Record::parse(R"({"completed": false, "dismissed_goal_ids": [], "enabled": true,
                                                       "last_shown_goal_id": "", "slot_id": -1})"));
  EXPECT_EQ(file["progression_state"]["first_play_day_key"], "2023-11-14");
  EXPECT_EQ(file["progression_state"]["unlocked_day_index"], 1);
  EXPECT_EQ(file["rare_fish_state"]["rare_guest_uncle_bulb"]["offer_started_at"], 0);
}

}  // namespace
}  // namespace aq
