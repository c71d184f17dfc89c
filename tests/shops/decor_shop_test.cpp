/*
 * Drives the decor shop popup inside a complete ShopWorld and checks the order of its cards, its
 * button texts and what a purchase changes. A test sets the coins or the catalogue, opens the shop
 * so that its cards show that state, presses a buy button and then reads the host's received
 * records, the game state and the redrawn card. A press completes after a short animation, so the
 * time given to it decides whether the purchase is over when the checks run.
 */
#include <gtest/gtest.h>

#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "shops/shop_test_host.hpp"
#include "state/decor_catalog.hpp"

namespace aq::shop_test {
namespace {

constexpr const char* PINEAPPLE = "poster_04_pineapple_house_01";
constexpr const char* CACTUS = "poster_cactus_windowsill_01";
constexpr const char* SHELF = "shelf_feed_note_01";

class DecorShop : public ::testing::Test {
protected:
  DecorSelectPopup& shop() { return *world.host->decor; }
  void open() {
    shop().open();
    world.h.step(2);
  }
  // The id becomes part of a node path, and callers use the result without a null check, so pass
  // an id that has a card in the shop.
  Button* buy_button(const std::string& id) {
    return dynamic_cast<Button*>(ShopWorld::card(shop(), "Card_" + id + "/Margin/Row/Action/BuyButton"));
  }

  ShopWorld world;
};

TEST_F(DecorShop, lists_the_shop_items_in_id_order_with_locked_ones_last) {
  open();
  std::vector<std::string> names;
  for (const auto& child : shop().cards()->children()) names.push_back(child->name());
  EXPECT_EQ(names, (std::vector<std::string>{std::string("Card_") + PINEAPPLE, std::string("Card_") + CACTUS,
                                             std::string("Card_") + SHELF}));
  Record catalog = DecorCatalog::items();
  // A locked item leaves the id order and goes to the end. Unlocked, poster_04 sorts ahead of
  // poster_cactus because '0' comes before 'c'; locked, it falls behind even the shelf.
  catalog[PINEAPPLE]["shop_unlock_state"] = "locked";
  // Neither added entry has a shop_unlock_state, so a missing state must not count as locked. The
  // pair also checks that an id which is a prefix of another sorts first.
  catalog["a_short"] = {{"id", "a_short"}, {"is_shop_item", true}};
  catalog["a_short_longer"] = {{"id", "a_short_longer"}, {"is_shop_item", true}};
  std::vector<std::string> ids;
  for (const Record& item : DecorSelectPopup::shop_items(catalog)) ids.push_back(rec::get_string(item, "id"));
  EXPECT_EQ(ids, (std::vector<std::string>{"a_short", "a_short_longer", CACTUS, SHELF, PINEAPPLE}));
}

TEST_F(DecorShop, a_new_game_can_afford_none_of_the_items) {
  open();
  EXPECT_EQ(shop().title_label()->text(), "Декор");
  EXPECT_EQ(shop().coins_label()->text(), "Монеты: 55");
  for (const char* id : {PINEAPPLE, CACTUS, SHELF}) {
    EXPECT_EQ(buy_button(id)->text(), "Не хватает") << id;
    EXPECT_TRUE(buy_button(id)->is_disabled());
  }
  auto* price = ShopWorld::card(shop(), std::string("Card_") + PINEAPPLE + "/Margin/Row/Action/PriceRow/Price");
  EXPECT_EQ(dynamic_cast<Label*>(price)->text(), "900 рыбк.");
}

TEST_F(DecorShop, buying_the_pineapple_poster_owns_it_but_hangs_it_nowhere) {
  world.state->fish_coins = 1000;
  open();
  EXPECT_EQ(buy_button(PINEAPPLE)->text(), "Купить");
  EXPECT_EQ(buy_button(CACTUS)->text(), "Не хватает");
  world.press(shop(), *buy_button(PINEAPPLE));
  ASSERT_EQ(world.host->received.decor.size(), 1u);
  EXPECT_EQ(world.host->received.decor[0], (Record{{"decor_id", PINEAPPLE}, {"price", 900}}));
  EXPECT_EQ(world.state->fish_coins, 100);
  EXPECT_EQ(world.coin_sounds(), 1);
  EXPECT_EQ(world.click_sounds(), 0);
  EXPECT_EQ(buy_button(PINEAPPLE)->text(), "Куплено");
  EXPECT_EQ(buy_button(SHELF)->text(), "Не хватает");
  EXPECT_EQ(world.state->get_room_decor_placement_for_item(PINEAPPLE), "");
  EXPECT_EQ(shop().coins_label()->text(), "Монеты: 100");
}

TEST_F(DecorShop, exactly_the_price_buys_the_feed_shelf_which_goes_onto_its_shelf_at_once) {
  world.state->fish_coins = 2200;
  open();
  world.press(shop(), *buy_button(SHELF));
  EXPECT_EQ(world.state->fish_coins, 0);
  EXPECT_EQ(world.state->get_room_decor_at("room_shelf_feed_note"), SHELF);
  EXPECT_EQ(buy_button(SHELF)->text(), "Куплено");
}

TEST_F(DecorShop, a_refused_purchase_sends_nothing_and_two_presses_buy_once) {
  world.state->fish_coins = 5000;
  open();
  world.press(shop(), *buy_button(PINEAPPLE), 0);
  world.press(shop(), *buy_button(CACTUS), 0.4);
  EXPECT_EQ(world.host->received.decor.size(), 1u);
  world.press(shop(), *buy_button(CACTUS), 0.05);
  // The coins drop after the press was accepted but before its animation ends. The price has to be
  // tested again at that point: no second record or coin sound may appear, and the card is redrawn
  // as too dear.
  world.state->fish_coins = 10;
  world.wait_seconds(0.3);
  EXPECT_EQ(world.host->received.decor.size(), 1u);
  EXPECT_EQ(world.coin_sounds(), 1);
  EXPECT_EQ(buy_button(CACTUS)->text(), "Не хватает");
}


TEST(DecorShopLockedItem, is_listed_last_greyed_with_soon_and_its_reason_even_when_affordable) {
  ShopWorld world;
  Record catalog = DecorCatalog::items();
  catalog[PINEAPPLE]["shop_unlock_state"] = "locked";
  auto& shop = world.host->ui_layer()->add<DecorSelectPopup>(&catalog);
  world.state->fish_coins = 5000;
  shop.open();
  world.h.step(2);
  EXPECT_EQ(shop.cards()->child(2)->name(), std::string("Card_") + PINEAPPLE);
  const std::string card = std::string("Card_") + PINEAPPLE + "/Margin/Row/";
  auto* button = dynamic_cast<Button*>(ShopWorld::card(shop, card + "Action/BuyButton"));
  EXPECT_EQ(button->text(), "Скоро");
  EXPECT_TRUE(button->is_disabled());
  auto* description = dynamic_cast<Label*>(ShopWorld::card(shop, card + "Texts/Description"));
  const std::string reason = "\nОткроется позже";
  // Compares just the tail, so the description ahead of the reason may change freely. Both sizes
  // are in bytes, which suits Cyrillic text; a description shorter than the reason would make
  // substr throw std::out_of_range.
  EXPECT_EQ(description->text().substr(description->text().size() - reason.size()), reason);
  EXPECT_DOUBLE_EQ(ShopWorld::card(shop, card + "PictureBox/Picture")->modulate().r, DecorSelectPopup::LOCKED_PICTURE);
  EXPECT_DOUBLE_EQ(ShopWorld::card(shop, card + "Action/PriceRow/Coin")->modulate().r, 0.55);
  // Ownership outranks the lock: the catalogue still says locked, yet once the item is in
  // unlocked_decor the reopened card reads as bought.
  world.state->unlocked_decor[PINEAPPLE] = true;
  shop.open();
  EXPECT_EQ(dynamic_cast<Button*>(ShopWorld::card(shop, card + "Action/BuyButton"))->text(), "Куплено");
}

}  // namespace
}  // namespace aq::shop_test
