/*
 * Checks the two ways a place loses its present aquarium, by upgrade and by sale, and what happens
 * to everything in it. An upgrade swaps the aquarium and carries over fish, plants, ground and
 * decor, while a sale empties the place but leaves it open. Selling the residents alone is the
 * middle case. The sale tests read the preview first and then compare the payment with it, so the
 * two calculations must agree.
 */
#include "state/achievement_service.hpp"
#include "state/progress_fixture.hpp"

namespace aq {
namespace {

using testing_support::ProgressTest;
using PlaceUpgrade = ProgressTest;
using PlaceSale = ProgressTest;

class StockedCup : public ProgressTest {
protected:
  void SetUp() override {
    ProgressTest::SetUp();
    state->set_slot_aquarium(0, "cup");
    add_fish(0, new_fish("kotfish", "male"));
    add_plant(0, "basic_bush");
    state->buy_or_install_ground_for_slot(0, "cat_litter_sand", 20);
    // The decor is marked as owned directly, without buying it, and can then be applied. The
    // assertion stops a test whose place is not fully stocked, since the later checks count on one
    // piece of decor.
    state->unlocked_decor["honest_moss_pot_01"] = true;
    ASSERT_TRUE(state->apply_aquarium_decor_to_slot(0, "honest_moss_pot_01").changed());
  }
};

TEST_F(StockedCup, upgrading_to_a_jar_with_one_coin_short_is_refused_without_a_flag) {
  // The jar costs 120, so 119 is the largest sum that must still be refused.
  state->fish_coins = 119;
  const OperationResult refused = state->upgrade_slot_aquarium(0, "jar3l");
  EXPECT_FALSE(refused.changed());
  EXPECT_EQ(refused.message(), "Не хватает монет.");
  // This refusal carries its reason in the message alone, so a caller that looks for the flag
  // would miss it.
  EXPECT_FALSE(refused.has(OperationFlag::NotEnoughCoins));
  EXPECT_EQ(state->get_slot_aquarium_id(0), "cup");
  EXPECT_EQ(state->fish_coins, 119);
}

TEST_F(StockedCup, upgrading_to_a_jar_keeps_everything_in_the_place) {
  state->fish_coins = 120;
  const OperationResult upgraded = state->upgrade_slot_aquarium(0, "jar3l");
  ASSERT_TRUE(upgraded.changed());
  EXPECT_EQ(upgraded.message(), "Аквариум обновлён.");
  EXPECT_EQ(upgraded.values()["price"], 120);
  EXPECT_EQ(upgraded.values()["old_aquarium_id"], "cup");
  // The full price of 120 is taken, with nothing credited for the old cup.
  EXPECT_EQ(state->fish_coins, 0);
  const SlotRecord& slot = state->get_slot_data(0);
  EXPECT_EQ(slot["aquarium_id"], "jar3l");
  EXPECT_EQ(slot["fish"].size(), 1u);
  EXPECT_EQ(slot["plants"].size(), 1u);
  EXPECT_EQ(slot["ground_id"], "cat_litter_sand");
  EXPECT_EQ(slot["decor"].size(), 1u);
  EXPECT_EQ(state->current_aquarium_type, "jar3l");
  EXPECT_EQ(state->get_first_day_guide_slot_id(), 0);
  // The goals are judged after the swap: the jar now in the place makes its goal ready, while the
  // cup that stood there before does not count for the cup goal.
  EXPECT_EQ(AchievementService(*state, ctx()).get_status("buy_jar3l"), "ready");
  EXPECT_EQ(AchievementService(*state, ctx()).get_status("first_cup_placed"), "locked");
}

TEST_F(PlaceUpgrade, refusals_name_their_reason_in_order) {
  struct Case {
    int64_t slot_id;
    const char* target;
    const char* message;
  };
  state->set_slot_aquarium(0, "jar3l");
  // The order of the checks shows in the mixed cases. Place 1 is still locked in a new game, yet
  // the answer is that it has no aquarium, and the 55 starting coins would not pay for a jar, yet
  // no row gets the message about coins.
  const Case cases[] = {
      {5, "jar3l", "Слот не найден."},
      {1, "jar3l", "В слоте нет аквариума."},
      {0, "bucket", "Аквариум не найден."},
      {0, "jar3l", "Этот аквариум уже установлен."},
      {0, "cup", "Это не апгрейд."},
  };
  for (const Case& c : cases) EXPECT_EQ(state->upgrade_slot_aquarium(c.slot_id, c.target).message(), c.message);
}

TEST_F(PlaceUpgrade, a_cup_with_more_plants_than_a_jar_allows_stays_a_cup) {
  state->set_slot_aquarium(0, "cup");
  SlotRecord slot = state->get_slot_data(0);
  for (int i = 0; i < 6; ++i) slot["plants"].push_back(AquariumPlantRuntime::create_plant("basic_bush", ctx()));
  state->set_slot_data(0, slot, false);
  // With 500 coins the price of 120 is covered, so the six plants are what causes the refusal.
  state->fish_coins = 500;
  EXPECT_EQ(state->upgrade_slot_aquarium(0, "jar3l").message(), "В новом аквариуме не хватит места растениям.");
}

TEST_F(StockedCup, selling_the_whole_place_pays_the_residents_and_leaves_it_open_and_empty) {
  const Record preview = state->preview_sell_aquarium_slot(0);
  EXPECT_TRUE(preview["valid"].get<bool>());
  EXPECT_EQ(preview["aquarium_income"], 0);
  EXPECT_EQ(preview["fish_count"], 1);
  EXPECT_EQ(preview["plant_count"], 1);
  const int64_t total = preview["total_income"].get<int64_t>();
  EXPECT_EQ(total, preview["fish_income"].get<int64_t>() + preview["plant_income"].get<int64_t>());
  // The preview must not touch the place: the fish is still there after it.
  EXPECT_EQ(state->get_slot_data(0)["fish"].size(), 1u);

  // The coins are noted before the sale because SetUp may already have spent some of the starting
  // sum.
  const int64_t coins_before = state->fish_coins;
  const Record sold = state->sell_aquarium_slot(0);
  ASSERT_TRUE(sold["changed"].get<bool>());
  EXPECT_EQ(sold["message"], "Аквариум продан. Получено " + std::to_string(total) + " монет.");
  EXPECT_EQ(sold["old_aquarium_id"], "cup");
  EXPECT_EQ(state->fish_coins, coins_before + total);
  EXPECT_FALSE(state->has_aquarium(0));
  EXPECT_TRUE(state->is_room_slot_unlocked(0));
  EXPECT_EQ(state->current_slot_id, -1);
  EXPECT_EQ(state->get_slot_data(0)["ground_id"], "");
  // The decor stays owned when its place is sold and is merely taken off it, so it can be applied
  // again elsewhere.
  EXPECT_TRUE(state->has_decor("honest_moss_pot_01"));
  EXPECT_EQ(state->get_decor_applied_slot_id("honest_moss_pot_01"), -1);
  // A second sale finds no aquarium and changes nothing, so the income cannot be collected twice.
  EXPECT_FALSE(state->sell_aquarium_slot(0)["changed"].get<bool>());
}

TEST_F(PlaceSale, an_empty_jar_sells_for_half_its_price_and_a_dead_fish_adds_nothing) {
  state->set_slot_aquarium(0, "jar3l");
  Record dead = new_fish("fish_02_spoon_tail", "male");
  // The fish is made 200 hours old before it is added, which is past its life span, so it counts
  // as dead without moving the clock.
  dead["created_unix"] = START - 200 * 3600;
  add_fish(0, dead);
  const Record preview = state->preview_sell_aquarium_slot(0);
  EXPECT_EQ(preview["dead_fish_count"], 1);
  EXPECT_EQ(preview["fish_income"], 0);
  // Half of the jar's price of 120 is 60, and that is the whole income here because the dead fish
  // brings 0.
  EXPECT_EQ(preview["aquarium_income"], 60);
  EXPECT_EQ(preview["message"], "Продажа аквариума принесёт 60 монет.");
  EXPECT_EQ(state->preview_sell_aquarium_slot(1)["message"], "Слот уже пустой.");
  EXPECT_EQ(state->preview_sell_aquarium_slot(7)["message"], "Слота нет.");
}

TEST_F(StockedCup, selling_only_the_residents_keeps_the_aquarium_and_its_ground) {
  const Record sold = state->clear_aquarium_slot_residents(0);
  ASSERT_TRUE(sold["changed"].get<bool>());
  EXPECT_TRUE(state->get_slot_data(0)["fish"].empty());
  EXPECT_TRUE(state->get_slot_data(0)["plants"].empty());
  EXPECT_EQ(state->get_slot_data(0)["ground_id"], "cat_litter_sand");
  // With fish and plants gone there is nothing left to sell, so a repeated call is refused
  // although the aquarium still stands.
  EXPECT_EQ(state->clear_aquarium_slot_residents(0)["message"], "Некого выселять.");
}

}  // namespace
}  // namespace aq
