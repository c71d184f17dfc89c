/*
 * Opens the five shops on damaged or extreme game states and presses their enabled buttons. Each
 * test prepares a ShopWorld, runs open_all_and_press, and then compares the coins left with the
 * payloads the host recorded. The shops share one state, so coins spent in an earlier shop are
 * missing in the later ones.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/base_button.hpp"
#include "engine/ui/box_container.hpp"
#include "shops/shop_test_host.hpp"

namespace aq::shop_test {
namespace {

// Every enabled purchase control of a shop, pressed one after the other.
void press_everything(ShopWorld& world, ShopWindow& shop) {
  // The list is walked anew each round because a press may disable or replace buttons, which would
  // leave a stored pointer stale. At most 12 buttons are pressed per shop.
  for (int round = 0; round < 12; ++round) {
    BaseButton* target = nullptr;
    int index = 0;
    shop.cards()->for_each_descendant_of_kind<BaseButton>([&](BaseButton& button) {
      // index grows only for buttons that pass both checks, so round 2 picks the third enabled
      // button. Without the deletion check, cards on their way out would be counted too.
      if (!button.is_disabled() && !button.is_queued_for_deletion() && index++ == round) target = &button;
    });
    // Fewer enabled buttons than rounds ends the loop early; a shop with none gets no press.
    if (target == nullptr) return;
    world.press(shop, *target, 0.3);
  }
}

void open_all_and_press(ShopWorld& world) {
  ShopHost& host = *world.host;
  // The arguments are the place, the fish limit and the fish count: an aquarium for 3 fish that
  // holds 0.
  host.fish->open_for_aquarium(0, 3, 0);
  press_everything(world, *host.fish);
  host.ground->open_for_aquarium(0);
  press_everything(world, *host.ground);
  host.plants->open_for_aquarium(0);
  press_everything(world, *host.plants);
  host.equipment->open_for_aquarium(0);
  press_everything(world, *host.equipment);
  host.equipment->close_popup();
  host.decor->open();
  press_everything(world, *host.decor);
  // Places -1 and 7 hold no aquarium in these tests, and the fish shop also gets a negative limit
  // and count. These shops are opened and stepped but not pressed.
  for (int64_t slot : {int64_t{-1}, int64_t{7}}) {
    host.fish->open_for_aquarium(slot, -3, -2);
    host.ground->open_for_aquarium(slot);
    host.plants->open_for_aquarium(slot);
    host.equipment->open_for_aquarium(slot);
    world.h.step(2);
  }
}

void expect_no_negative_prices(const Received& received) {
  // Plants and upgrades arrive as bare ids without a price, so they are left out. Fish keep theirs
  // under "buy_price_paid" and are checked separately.
  for (const std::vector<Record>* list : {&received.grounds, &received.equipment, &received.room_slots, &received.decor}) {
    for (const Record& payload : *list) EXPECT_GE(rec::get_int(payload, "price"), 0) << payload.dump();
  }
  for (const Record& fish : received.fish) EXPECT_GE(rec::get_int(fish, "buy_price_paid"), 0);
}

TEST(ShopsWithBadState, wrong_kinds_unknown_ids_and_an_unknown_aquarium_type_open_every_shop) {
  ShopWorld world;
  world.put_aquarium(0, "no_such_type");
  Record& slot = world.slot(0);
  slot["fish"] = "not a list";
  slot["plants"] = 5;
  slot["equipment"] = {{"weird", true}};
  slot["ground_id"] = 7;
  // Mixes null, a number, an empty id, a duplicate and an unknown id with one real ground, so the
  // list has to be read entry by entry.
  slot["owned_ground_ids"] = {nullptr, 3, "", "cat_litter_sand", "cat_litter_sand", "lava"};
  world.state->unlocked_fish_species = "all of them";
  world.state->pending_fish_species_unlocks = {"no_such_fish", ""};
  world.state->claimed_achievements = Record::array({1, 2});
  world.state->unlocked_decor = 5;
  world.state->progression_state = "garbled";
  world.state->fish_coins = 300;
  open_all_and_press(world);
  expect_no_negative_prices(world.host->received);
  EXPECT_GE(world.state->fish_coins, 0);
}

TEST(ShopsWithBadState, negative_coins_buy_nothing_not_even_the_free_fish) {
  ShopWorld world;
  world.state->fish_coins = -50;
  // The ground is laid so that its absence is not what stops the plants; the negative coins have
  // to do that.
  world.slot(0)["ground_id"] = "cat_litter_sand";
  open_all_and_press(world);
  EXPECT_EQ(world.state->fish_coins, -50);
  EXPECT_TRUE(world.host->received.fish.empty());
  EXPECT_TRUE(world.host->received.plants.empty());
  EXPECT_TRUE(world.host->received.decor.empty());
  EXPECT_EQ(world.coin_sounds(), 0);
}

TEST(ShopsWithBadState, huge_coins_pay_the_catalog_prices_and_nothing_else) {
  ShopWorld world;
  // Half of the int64 range, 4611686018427387903, is far above any sum spent here and leaves room
  // for additions without overflow.
  constexpr int64_t HUGE_COINS = std::numeric_limits<int64_t>::max() / 2;
  world.put_aquarium(0, "jar3l");
  world.state->fish_coins = HUGE_COINS;
  open_all_and_press(world);
  const Received& got = world.host->received;
  expect_no_negative_prices(got);
  int64_t paid = 0;
  for (const Record& fish : got.fish) paid += rec::get_int(fish, "buy_price_paid");
  for (const auto* list : {&got.grounds, &got.equipment, &got.room_slots, &got.decor}) {
    for (const Record& payload : *list) paid += rec::get_int(payload, "price");
  }
  // Without this check the balance below would also hold if no purchase had happened at all. Plant
  // requests are not in the sum, since that shop leaves the coins untouched.
  EXPECT_GT(paid, 0);
  EXPECT_EQ(world.state->fish_coins, HUGE_COINS - paid);
}

}  // namespace
}  // namespace aq::shop_test
