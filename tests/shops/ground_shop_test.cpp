/*
 * Checks the ground shop, where the whole card is the button and its state marker tells whether
 * the ground can be bought, is owned, is installed or does not fit. Tests set coins and aquariums,
 * reopen the shop to have the cards worked out again, and press a card. A purchase pays and
 * installs in one step, while an owned ground goes back in for nothing. Both paths report a record
 * to the host.
 */
#include <gtest/gtest.h>

#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "shops/shop_test_host.hpp"

namespace aq::shop_test {
namespace {

constexpr const char* SAND = "cat_litter_sand";
constexpr const char* PEBBLES = "pebbles_brown";

class GroundShop : public ::testing::Test {
protected:
  GroundSelectPopup& shop() { return *world.host->ground; }
  void open(int64_t slot = 0) {
    shop().open_for_aquarium(slot);
    world.h.step(2);
  }
  Button* card(const std::string& id) { return dynamic_cast<Button*>(ShopWorld::card(shop(), "Card_" + id)); }
  std::string state_of(const std::string& id) { return card(id)->marker("state")->get<std::string>(); }
  // An absent label reads the same as a blank one, so the checks against "" below do not prove
  // that the label exists.
  std::string text(const std::string& id, const std::string& part) {
    auto* label = card(id)->get_node_as<Label>("Margin/Row/" + part);
    return label != nullptr ? label->text() : "";
  }
  void buy(const std::string& id) { world.press(shop(), *card(id)); }

  ShopWorld world;
};

TEST_F(GroundShop, the_coins_decide_which_grounds_can_be_bought) {
  struct Case {
    int64_t coins;
    const char* sand;
    const char* pebbles;
  };
  // Sand costs 20 and pebbles 45, so 19 and 20 sit on either side of the first price and 44 lies
  // one below the second.
  for (const Case& c : {Case{55, "buy", "buy"}, Case{19, "locked", "locked"}, Case{20, "buy", "locked"},
                        Case{44, "buy", "locked"}}) {
    SCOPED_TRACE(c.coins);
    world.state->fish_coins = c.coins;
    open();
    EXPECT_EQ(state_of(SAND), c.sand);
    EXPECT_EQ(state_of(PEBBLES), c.pebbles);
  }
  world.state->fish_coins = 19;
  open();
  EXPECT_EQ(text(SAND, "PriceBlock/UnderPrice"), "Не хватает");
  EXPECT_EQ(text(SAND, "Description/Status"), "Не хватает");
  EXPECT_TRUE(card(SAND)->is_disabled());
  world.state->fish_coins = 55;
  open();
  EXPECT_EQ(text(SAND, "PriceBlock/UnderPrice"), "20 рыбк.");
  EXPECT_EQ(text(SAND, "PriceBlock/PriceRow/Price"), "20");
  EXPECT_EQ(text(SAND, "Description/Status"), "");
  EXPECT_EQ(shop().coins_label()->text(), "Монеты: 55");
}

TEST_F(GroundShop, buying_sand_pays_sounds_and_installs_it) {
  open();
  buy(SAND);
  ASSERT_EQ(world.host->received.grounds.size(), 1u);
  // The whole record is compared, so a missing or extra key fails the test as well as a wrong
  // value. The two flags tell a purchase apart from putting back an owned ground.
  EXPECT_EQ(world.host->received.grounds[0],
            (Record{{"ground_id", SAND}, {"price", 20}, {"purchased", true}, {"installed_from_owned", false}}));
  EXPECT_EQ(world.state->fish_coins, 35);
  EXPECT_EQ(world.coin_sounds(), 1);
  EXPECT_EQ(world.click_sounds(), 0);
  EXPECT_EQ(shop().coins_label()->text(), "Монеты: 35");
  EXPECT_EQ(state_of(SAND), "installed");
  for (const char* part : {"PriceBlock/PriceRow/Price", "PriceBlock/UnderPrice", "Description/Status"}) {
    EXPECT_EQ(text(SAND, part), "Установлено") << part;
  }
  EXPECT_TRUE(card(SAND)->is_disabled());
  EXPECT_TRUE(shop().is_open());
}

TEST_F(GroundShop, an_owned_ground_goes_back_in_free_and_silent_even_without_coins) {
  // 65 is exactly 20 + 45. It pays for both grounds and leaves 0, which proves that putting the
  // sand back needs no coins.
  world.state->fish_coins = 65;
  open();
  buy(SAND);
  buy(PEBBLES);
  EXPECT_EQ(world.state->fish_coins, 0);
  EXPECT_EQ(state_of(SAND), "owned");
  EXPECT_EQ(text(SAND, "PriceBlock/PriceRow/Price"), "Поставить");
  EXPECT_EQ(text(SAND, "PriceBlock/UnderPrice"), "Куплено");
  EXPECT_FALSE(card(SAND)->is_disabled());
  const int sounds = world.coin_sounds();
  buy(SAND);
  ASSERT_EQ(world.host->received.grounds.size(), 3u);
  EXPECT_EQ(world.host->received.grounds[2],
            (Record{{"ground_id", SAND}, {"price", 0}, {"purchased", false}, {"installed_from_owned", true}}));
  EXPECT_EQ(world.coin_sounds(), sounds);
  EXPECT_EQ(world.state->fish_coins, 0);
  EXPECT_EQ(state_of(SAND), "installed");
  EXPECT_EQ(state_of(PEBBLES), "owned");
}

TEST_F(GroundShop, a_ground_bought_for_one_place_is_not_owned_by_another) {
  world.state->fish_coins = 100;
  open();
  buy(SAND);
  // The second place has to be unlocked and given a cup of its own. 80 coins remain, so the sand
  // there is affordable and its state shows ownership alone.
  world.state->unlocked_room_slot_count = 2;
  world.put_aquarium(1, "cup");
  open(1);
  EXPECT_EQ(state_of(SAND), "buy");
}

TEST_F(GroundShop, a_place_without_an_aquarium_shows_every_ground_as_not_fitting) {
  open(2);
  EXPECT_EQ(state_of(SAND), "incompatible");
  EXPECT_EQ(text(SAND, "Description/Status"), "Подойдёт для аквариумов побольше.");
  EXPECT_EQ(text(SAND, "PriceBlock/UnderPrice"), "");
  EXPECT_TRUE(card(SAND)->is_disabled());
}

TEST_F(GroundShop, two_fast_presses_buy_one_ground) {
  open();
  world.press(shop(), *card(SAND), 0);
  world.press(shop(), *card(PEBBLES), 0.4);
  ASSERT_EQ(world.host->received.grounds.size(), 1u);
  // 55 - 20 = 35 shows that the sand was bought; the pebbles would have left 10.
  EXPECT_EQ(world.state->fish_coins, 35);
}

TEST_F(GroundShop, a_drag_that_starts_on_a_card_scrolls_and_buys_nothing) {
  open();
  world.h.step();
  // The card's rectangle is valid only after layout, and the drag has to start at its real centre.
  world.h.tree().layout();
  const Vector2 start = card(SAND)->global_rect().center();
  world.h.mouse_down(start);
  // Six moves of 5 units each end at 30 above the start, where the button is released. The wait
  // that follows gives a wrongly started purchase time to show itself.
  for (int i = 1; i <= 6; ++i) world.h.mouse_move(start + Vector2{0, -5.0 * i}, true);
  world.h.mouse_up(start + Vector2{0, -30});
  world.wait_seconds(0.4);
  EXPECT_TRUE(world.host->received.grounds.empty());
  EXPECT_EQ(world.state->fish_coins, 55);
}

}  // namespace
}  // namespace aq::shop_test
