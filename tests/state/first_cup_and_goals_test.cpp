/*
 * Plays the first steps of a game through GameState and AchievementService: placing an aquarium,
 * buying ground, filters and room places, using feed and claiming goals. The goal service works on
 * the same state that the purchases change, so a purchase shows at once in a goal's status. The
 * checks compare exact coins, feed and messages, starting from 55 coins, 3 feed and one open
 * place. Some also read the save file, to show what was or was not written.
 */
#include "state/achievement_service.hpp"
#include "state/progress_fixture.hpp"

namespace aq {
namespace {

using testing_support::ProgressTest;
using testing_support::read_file;
using FirstCup = ProgressTest;

TEST_F(FirstCup, placing_a_cup_costs_nothing_and_ties_the_guide_to_its_place) {
  // The cup is free, so the 55 coins stay. No save is asked for here, yet the file already holds
  // the cup, so placing it saves by itself.
  state->set_slot_aquarium(0, "cup");
  EXPECT_EQ(state->fish_coins, 55);
  EXPECT_EQ(state->current_slot_id, 0);
  EXPECT_EQ(state->current_aquarium_type, "cup");
  EXPECT_EQ(state->get_first_day_guide_slot_id(), 0);
  EXPECT_EQ(state->get_first_occupied_slot_id(), 0);
  EXPECT_EQ(saved()["slot_data"]["0"]["aquarium_id"], "cup");
}

TEST_F(FirstCup, a_locked_place_takes_no_aquarium_and_nothing_is_saved) {
  const std::string before = read_file(folder.file("aquarium_save_v1.json"));
  // With the clock moved on, a save made by mistake would carry a later time and differ from the
  // text read before.
  clock.advance(10);
  state->set_slot_aquarium(1, "cup");
  EXPECT_FALSE(state->has_aquarium(1));
  EXPECT_EQ(read_file(folder.file("aquarium_save_v1.json")), before);
}

TEST_F(FirstCup, the_first_goal_is_ready_and_its_claim_adds_three_feed_once) {
  state->set_slot_aquarium(0, "cup");
  AchievementService goals(*state, ctx());
  EXPECT_EQ(goals.get_status("first_cup_placed"), "ready");
  // The cup goal is ready and only waits to be claimed, so the guide already points at the one
  // after it.
  EXPECT_EQ(goals.get_first_day_next_goal_id(), "first_two_fish");
  EXPECT_EQ(goals.get_available_achievements().front()["id"], "first_cup_placed");

  const Record claim = goals.claim_achievement("first_cup_placed");
  EXPECT_TRUE(claim["changed"].get<bool>());
  EXPECT_EQ(claim["message"], "3 корма");
  EXPECT_EQ(claim["reward_type"], "feed");
  EXPECT_EQ(claim["reward_amount"], 3);
  EXPECT_EQ(state->get_feed_stock(), 6);
  EXPECT_EQ(saved()["feed_stock"], 6);

  // The second claim must report no change and leave the feed at 6, the 3 at the start plus the
  // reward of 3.
  const Record again = goals.claim_achievement("first_cup_placed");
  EXPECT_FALSE(again["changed"].get<bool>());
  EXPECT_EQ(again["message"], "Награда уже получена.");
  EXPECT_EQ(state->get_feed_stock(), 6);
  EXPECT_EQ(goals.get_claimed_achievements().front()["status"], "claimed");
}

TEST_F(FirstCup, claims_refuse_unknown_and_unmet_goals) {
  // An unknown goal and an unmet one get different messages, and neither may touch the feed.
  AchievementService goals(*state, ctx());
  EXPECT_EQ(goals.claim_achievement("no_such_goal")["message"], "Достижение не найдено.");
  EXPECT_EQ(goals.claim_achievement("first_cup_placed")["message"], "Условие ещё не выполнено.");
  EXPECT_TRUE(goals.get_achievement_ui_data("no_such_goal").empty());
  EXPECT_EQ(state->get_feed_stock(), 3);
}

TEST_F(FirstCup, two_living_fish_and_ground_in_the_guides_place_make_their_goals_ready) {
  state->set_slot_aquarium(0, "cup");
  add_fish(0, new_fish("kotfish", "male"));
  AchievementService goals(*state, ctx());
  // One fish is not enough; the goal turns ready with the second, without the service being built
  // again.
  EXPECT_EQ(goals.get_status("first_two_fish"), "locked");
  add_fish(0, new_fish("kotfish", "female"));
  EXPECT_EQ(goals.get_status("first_two_fish"), "ready");
  EXPECT_TRUE(state->buy_or_install_ground_for_slot(0, "cat_litter_sand", 20).changed());
  EXPECT_EQ(state->fish_coins, 35);
  EXPECT_EQ(goals.get_status("first_ground"), "ready");
  const Record claim = goals.claim_achievement("first_two_fish");
  // From 55 coins the ground takes 20, which leaves 35, and the reward of 5 makes 40.
  EXPECT_EQ(state->fish_coins, 40);
  EXPECT_EQ(claim["message"], "5 рыбкоинов");
}

TEST_F(FirstCup, the_first_filter_purchase_marks_its_goal_claimed_without_a_reward) {
  state->set_slot_aquarium(0, "jar3l");
  state->fish_coins = 500;
  const OperationResult bought = state->buy_equipment_for_slot(0, "filter_small", 0);
  ASSERT_TRUE(bought.changed());
  // Taken after the purchase, so the check below concerns the reward alone and not the filter's
  // price.
  const int64_t coins_after = state->fish_coins;
  AchievementService goals(*state, ctx());
  EXPECT_EQ(goals.get_status("first_filter_installed"), "claimed");
  EXPECT_EQ(goals.claim_achievement("first_filter_installed")["message"], "Награда уже получена.");
  EXPECT_EQ(state->get_feed_stock(), 3);
  EXPECT_EQ(state->fish_coins, coins_after);
}

TEST_F(FirstCup, the_upgraded_filter_needs_a_plain_filter_somewhere_and_replaces_it) {
  state->set_slot_aquarium(0, "jar3l");
  state->fish_coins = 3000;
  // With 3000 coins the refusal cannot come from the price: what is lacking is a plain filter.
  const OperationResult locked = state->buy_equipment_for_slot(0, "filter_small_02", 0);
  EXPECT_TRUE(locked.has(OperationFlag::Locked));
  ASSERT_TRUE(state->buy_equipment_for_slot(0, "lamp_basic", 0).changed());
  ASSERT_TRUE(state->buy_equipment_for_slot(0, "filter_small", 0).changed());
  ASSERT_TRUE(state->buy_equipment_for_slot(0, "filter_small_02", 0).changed());
  // The upgraded filter takes the place of the plain one, while the lamp is left alone.
  EXPECT_EQ(state->get_slot_data(0)["equipment"], Record::parse(R"(["lamp_basic", "filter_small_02"])"));
  EXPECT_TRUE(rec::get_bool(state->claimed_achievements, "filter_small_02_purchased"));
  EXPECT_TRUE(state->buy_equipment_for_slot(0, "lamp_basic", 0).has(OperationFlag::AlreadyInstalled));
}

// A ground once bought stays owned by its place: putting it back is free, installing it twice
// changes nothing, and another place must buy its own.
TEST_F(FirstCup, grounds_are_bought_once_per_place_and_put_back_for_free) {
  // Two places must be open before the cup can go into place 1.
  state->unlocked_room_slot_count = 2;
  state->set_slot_aquarium(1, "cup");
  state->set_slot_aquarium(0, "cup");
  state->fish_coins = 100;
  const OperationResult bought = state->buy_or_install_ground_for_slot(0, "cat_litter_sand", -5);
  EXPECT_TRUE(bought.has(OperationFlag::Purchased));
  // A negative price is taken as 0, so buying the sand does not add coins: the 100 are still whole
  // when the pebbles take 45 and leave 55.
  EXPECT_EQ(bought.values()["price"], 0);
  ASSERT_TRUE(state->buy_or_install_ground_for_slot(0, "pebbles_brown", 45).changed());
  EXPECT_EQ(state->fish_coins, 55);
  const OperationResult again = state->buy_or_install_ground_for_slot(0, "pebbles_brown", 45);
  EXPECT_FALSE(again.changed());
  EXPECT_TRUE(again.has(OperationFlag::AlreadyInstalled));
  EXPECT_EQ(again.values()["price"], 0);
  const OperationResult back = state->buy_or_install_ground_for_slot(0, "cat_litter_sand", 20);
  EXPECT_TRUE(back.changed());
  // The price of 20 is passed again but not charged, because place 0 already owns the sand. Place
  // 1 does not own it and pays, which brings 55 down to 35.
  EXPECT_TRUE(back.has(OperationFlag::InstalledFromOwned));
  EXPECT_EQ(back.message(), "Купленный грунт установлен.");
  EXPECT_EQ(state->fish_coins, 55);
  const OperationResult other_place = state->buy_or_install_ground_for_slot(1, "cat_litter_sand", 20);
  EXPECT_TRUE(other_place.has(OperationFlag::Purchased));
  EXPECT_EQ(state->fish_coins, 35);
  // One coin short of 45, so the purchase is refused and the sand stays in place.
  state->fish_coins = 44;
  const OperationResult short_of_coins = state->buy_or_install_ground_for_slot(1, "pebbles_brown", 45);
  EXPECT_TRUE(short_of_coins.has(OperationFlag::NotEnoughCoins));
  EXPECT_EQ(short_of_coins.values()["ground_id"], "pebbles_brown");
  EXPECT_EQ(state->get_slot_data(1)["ground_id"], "cat_litter_sand");
}

TEST_F(FirstCup, the_plain_filter_replaces_the_upgraded_one_for_its_catalog_price) {
  state->set_slot_aquarium(0, "jar3l");
  state->fish_coins = 3000;
  ASSERT_TRUE(state->buy_equipment_for_slot(0, "filter_small", 0).changed());
  ASSERT_TRUE(state->buy_equipment_for_slot(0, "filter_small_02", 0).changed());
  state->fish_coins = 95;
  // The caller passes 1, but 95 is charged, so the price passed in does not decide here. The coins
  // were set to exactly 95 to show that an exact sum is enough.
  const OperationResult plain = state->buy_equipment_for_slot(0, "filter_small", 1);
  ASSERT_TRUE(plain.changed());
  EXPECT_EQ(plain.values()["price"], 95);
  EXPECT_EQ(state->fish_coins, 0);
  EXPECT_EQ(state->get_slot_data(0)["equipment"], Record::parse(R"(["filter_small"])"));
}

TEST_F(FirstCup, equipment_that_does_not_fit_a_cup_is_refused_with_the_fallback_text) {
  state->set_slot_aquarium(0, "cup");
  const OperationResult refused = state->buy_equipment_for_slot(0, "room_slot_unlock_02", 0);
  // The item is refused for not fitting, and the 55 coins stay.
  EXPECT_TRUE(refused.has(OperationFlag::Incompatible));
  EXPECT_EQ(refused.message(), "Не помещается в стакан. Подходит для банок от 3 л.");
  EXPECT_EQ(state->fish_coins, 55);
}

TEST_F(FirstCup, feed_is_added_and_consumed_only_in_whole_positive_amounts) {
  state->add_feed(0);
  state->add_feed(-3);
  EXPECT_EQ(state->get_feed_stock(), 3);
  // Consuming nothing succeeds and takes nothing. Of the 3 portions, 2 are then used, and the next
  // request for 2 is refused whole, so the last one stays.
  EXPECT_TRUE(state->consume_feed(0));
  EXPECT_TRUE(state->consume_feed(2));
  EXPECT_FALSE(state->consume_feed(2));
  EXPECT_EQ(state->get_feed_stock(), 1);
  // A negative stock put straight into the field is read as 0 and not as a debt.
  state->feed_stock = -4;
  EXPECT_EQ(state->get_feed_stock(), 0);
  EXPECT_FALSE(state->can_consume_feed(1));
}

TEST_F(FirstCup, room_places_open_in_order_for_the_given_price) {
  // A negative price costs nothing and opens place 1. A price of 56 against 55 coins is refused,
  // 55 is accepted and opens place 2, and the last place then opens for 0.
  EXPECT_TRUE(state->buy_next_room_slot(-5).changed());
  EXPECT_EQ(state->fish_coins, 55);
  const OperationResult short_of_coins = state->buy_next_room_slot(56);
  EXPECT_TRUE(short_of_coins.has(OperationFlag::NotEnoughCoins));
  const OperationResult exact = state->buy_next_room_slot(55);
  EXPECT_TRUE(exact.changed());
  EXPECT_EQ(exact.values()["slot_id"], 2);
  EXPECT_EQ(state->fish_coins, 0);
  EXPECT_TRUE(state->buy_next_room_slot(0).changed());
  EXPECT_EQ(state->buy_next_room_slot(0).message(), "Все места уже открыты.");
  AchievementService goals(*state, ctx());
  EXPECT_EQ(goals.get_claimed_achievements().size(), 3u);
  // The count is limited when read, so a stored 7 still gives the room's 4 places.
  state->unlocked_room_slot_count = 7;
  EXPECT_EQ(state->get_unlocked_room_slot_count(), 4);
}

}  // namespace
}  // namespace aq
