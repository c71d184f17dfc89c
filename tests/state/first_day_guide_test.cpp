/*
 * Follows the first-day guide, the goals it points at and the notice that the first cycle is
 * complete. GameState stores the guide's place, its dismissed cards and whether it is finished,
 * while AchievementService works out goal statuses and the next goal from that same state. Some
 * queries also write: asking for the guide's place can adopt one, and asking about a card or the
 * next goal can complete the guide.
 */
#include "state/achievement_service.hpp"
#include "state/progress_fixture.hpp"

namespace aq {
namespace {

using testing_support::ProgressTest;
using FirstDay = ProgressTest;
using FirstCycle = ProgressTest;

TEST_F(FirstDay, later_cups_do_not_move_the_guides_place) {
  state->unlocked_room_slot_count = 2;
  // The cup in place 1 comes first and fixes the guide there, even though the later cup stands in
  // a lower place.
  state->set_slot_aquarium(1, "cup");
  state->set_slot_aquarium(0, "cup");
  EXPECT_EQ(state->get_first_day_guide_slot_id(), 1);
}

TEST_F(FirstDay, without_a_cup_the_first_query_adopts_the_lowest_place_with_an_aquarium) {
  state->unlocked_room_slot_count = 3;
  state->set_slot_aquarium(2, "jar3l");
  // A jar does not tie the guide to its place, so the stored value stays -1 until the query looks
  // for an aquarium. What the query finds is stored, so the jar put later into place 1 does not
  // change the answer.
  EXPECT_EQ(state->first_day_guide["slot_id"], -1);
  EXPECT_EQ(state->get_first_day_guide_slot_id(), 2);
  state->set_slot_aquarium(1, "jar3l");
  EXPECT_EQ(state->get_first_day_guide_slot_id(), 2);
}

TEST_F(FirstDay, a_stored_place_out_of_range_is_kept_by_ensure_but_replaced_by_the_query) {
  state->set_slot_aquarium(0, "jar3l");
  state->first_day_guide["slot_id"] = 7;
  // Ensure leaves any place already stored alone, even one that does not exist. Only the query
  // checks the range, so 7 gives way to place 0.
  state->ensure_first_day_guide_slot(0);
  EXPECT_EQ(state->first_day_guide["slot_id"], 7);
  EXPECT_EQ(state->get_first_day_guide_slot_id(), 0);
}

TEST_F(FirstDay, a_dismissed_card_stays_hidden_while_the_others_can_show) {
  state->mark_first_day_goal_dismissed("first_ground");
  // Dismissing the same card twice must leave it in the list once.
  state->mark_first_day_goal_dismissed("first_ground");
  EXPECT_EQ(state->first_day_guide["dismissed_goal_ids"], Record::parse(R"(["first_ground"])"));
  EXPECT_EQ(state->first_day_guide["last_shown_goal_id"], "first_ground");
  EXPECT_FALSE(state->can_show_first_day_goal("first_ground"));
  EXPECT_TRUE(state->can_show_first_day_goal("first_plant"));
  EXPECT_FALSE(state->can_show_first_day_goal(""));
}

TEST_F(FirstDay, a_claimed_jar_goal_completes_the_guide_whatever_was_saved) {
  state->claimed_achievements["buy_jar3l"] = true;
  state->first_day_guide = Record::parse(R"({"enabled": true, "completed": false})");
  // The question itself repairs the guide: the saved record says it is running, and after the call
  // it is completed and switched off.
  EXPECT_FALSE(state->can_show_first_day_goal("first_plant"));
  EXPECT_TRUE(state->first_day_guide["completed"].get<bool>());
  EXPECT_FALSE(state->first_day_guide["enabled"].get<bool>());
}

TEST_F(FirstDay, the_next_goal_skips_ready_and_claimed_goals_and_completes_the_guide_at_the_end) {
  state->set_slot_aquarium(0, "cup");
  AchievementService goals(*state, ctx());
  goals.claim_achievement("first_cup_placed");
  EXPECT_EQ(goals.get_first_day_next_goal_id(), "first_two_fish");
  for (const char* id : {"first_two_fish", "first_ground", "first_plant", "first_pair_started", "first_newborn",
                         "first_sale", "first_large_bush", "buy_jar3l"}) {
    // The claims are set directly, so the rest of the first day need not be played through.
    state->claimed_achievements[id] = true;
  }
  clock.advance(10);
  const std::string saved_before = testing_support::read_file(folder.file("aquarium_save_v1.json"));
  // An empty id means no goal is left. The guide is completed in memory only, and the clock was
  // moved on so that a save would show in the file.
  EXPECT_EQ(goals.get_first_day_next_goal_id(), "");
  EXPECT_TRUE(state->first_day_guide["completed"].get<bool>());
  EXPECT_EQ(testing_support::read_file(folder.file("aquarium_save_v1.json")), saved_before);
}

TEST_F(FirstDay, a_ready_goal_whose_condition_stops_holding_is_locked_again) {
  state->set_slot_aquarium(0, "cup");
  AchievementService goals(*state, ctx());
  EXPECT_EQ(goals.get_status("first_cup_placed"), "ready");
  state->fish_coins = 120;
  // Being ready is worked out anew at each query and not remembered, so once the cup has become a
  // jar its goal can no longer be claimed.
  ASSERT_TRUE(state->upgrade_slot_aquarium(0, "jar3l").changed());
  EXPECT_EQ(goals.get_status("first_cup_placed"), "locked");
  EXPECT_EQ(goals.claim_achievement("first_cup_placed")["message"], "Условие ещё не выполнено.");
}

TEST_F(FirstDay, a_large_bush_readies_two_goals_claimed_one_by_one) {
  state->set_slot_aquarium(0, "jar3l");
  SlotRecord slot = state->get_slot_data(0);
  Record bush = AquariumPlantRuntime::create_plant("basic_bush", ctx());
  // Stage 2 already counts as a large bush, so this one plant serves both the plant goal and the
  // large bush goal.
  bush["stage_index"] = 2;
  slot["plants"].push_back(bush);
  state->set_slot_data(0, slot, false);
  AchievementService goals(*state, ctx());
  const auto available = goals.get_available_achievements();
  const char* ready_in_catalog_order[] = {"first_plant", "first_large_bush", "buy_jar3l", "first_room_decor"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(available[i]["id"], ready_in_catalog_order[i]);
    EXPECT_EQ(available[i]["status"], "ready");
  }
  // The fifth entry is locked, so exactly four are ready and they stand before the locked ones.
  EXPECT_EQ(available[4]["status"], "locked");
  const int64_t coins = state->fish_coins;
  EXPECT_TRUE(goals.claim_achievement("first_large_bush")["changed"].get<bool>());
  EXPECT_EQ(state->fish_coins, coins + 15);
  const Record decor = goals.claim_achievement("first_room_decor");
  EXPECT_EQ(decor["target_tab_after_claim"], "decor");
  EXPECT_TRUE(state->has_decor("poster_01"));
  // The reward makes the poster owned but does not hang it in the room.
  EXPECT_FALSE(state->is_room_decor_applied("poster_01"));
}

TEST_F(FirstDay, only_an_untouched_moss_at_its_last_stage_counts_as_honest) {
  state->set_slot_aquarium(0, "jar3l");
  SlotRecord slot = state->get_slot_data(0);
  Record moss = AquariumPlantRuntime::create_plant("unsure_moss", ctx());
  // The test sets no stage; the creation time 400 days back is what makes the moss old enough. The
  // speed-up flag is then the only thing that keeps the goal locked.
  moss["created_unix"] = START - 400 * 86400;
  moss["used_growth_speedup"] = true;
  slot["plants"].push_back(moss);
  state->set_slot_data(0, slot, false);
  AchievementService goals(*state, ctx());
  EXPECT_EQ(goals.get_status("first_honest_unsure_moss"), "locked");
  // The accessor gives the state's own record, so this changes the plant in place without handing
  // the slot back.
  state->get_slot_data(0)["plants"][0]["used_growth_speedup"] = false;
  EXPECT_EQ(goals.get_status("first_honest_unsure_moss"), "ready");
}

// Four set-up places, equipment, every species, a rare guest whose offer clock started, a
// bought decor and a reward decor.
TEST_F(FirstCycle, is_due_once_everything_of_the_first_cycle_is_done_and_stays_off_once_seen) {
  fill_room("jar3l");
  for (int id = 0; id < SLOT_COUNT; ++id) {
    add_fish(id, new_fish("kotfish", "male"));
    add_plant(id, "basic_bush");
    // Coins are topped up on every pass, so paying for one ground cannot leave the next place
    // without.
    state->fish_coins = 1000;
    state->buy_or_install_ground_for_slot(id, "cat_litter_sand", 20);
  }
  state->buy_equipment_for_slot(0, "lamp_basic", 0);
  for (const char* species : {"fish_02_spoon_tail", "fish_03_mosquito_tail", "fish_04_puddle_pancake",
                              "fish_05_bubble_loach"}) {
    state->unlocked_fish_species[species] = true;
  }
  ASSERT_TRUE(state->start_rare_fish_offer("rare_guest_uncle_bulb"));
  state->unlocked_decor["poster_01"] = true;
  // Everything but the reward decor is in place by now, so adding that one item has to turn the
  // answer to true.
  EXPECT_FALSE(state->is_first_cycle_complete_ready());
  state->unlocked_decor["poster_04_pineapple_house_01"] = true;
  EXPECT_TRUE(state->is_first_cycle_complete_ready());

  // A single place whose only fish is long dead is enough to undo readiness for the whole room.
  state->get_slot_data(2)["fish"][0]["state"] = "dead";
  state->get_slot_data(2)["fish"][0]["created_unix"] = START - 400 * 3600;
  EXPECT_FALSE(state->is_first_cycle_complete_ready());
  state->get_slot_data(2)["fish"][0]["created_unix"] = START;
  // A fry counts as a living fish, so the place is complete again without a grown one.
  state->get_slot_data(2)["fish"][0]["state"] = "fry";
  EXPECT_TRUE(state->is_first_cycle_complete_ready());
  // All the conditions still hold, so the false that follows comes from the seen mark alone.
  state->mark_first_cycle_complete_seen();
  EXPECT_FALSE(state->is_first_cycle_complete_ready());
}

}  // namespace
}  // namespace aq
