/*
 * Checks what the shop windows have in common: drawing order, hidden start, language refresh,
 * coins line and scroll position. Each test builds its own ShopWorld and drives the shops through
 * the host's pointers, stepping frames before it reads rebuilt content.
 */
#include <gtest/gtest.h>

#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll.hpp"
#include "shops/shop_test_host.hpp"

namespace aq::shop_test {
namespace {

TEST(ShopFrame, every_shop_sits_at_its_drawing_order_hidden_until_opened) {
  ShopWorld world;
  ShopHost& host = *world.host;
  // Equipment and decor share order 23; the other three have an order of their own.
  const std::pair<ShopWindow*, int> orders[] = {
      {host.fish, 20}, {host.ground, 21}, {host.plants, 22}, {host.equipment, 23}, {host.decor, 23}};
  for (const auto& [shop, z] : orders) {
    EXPECT_EQ(shop->z_index(), z) << shop->name();
    EXPECT_FALSE(shop->is_open());
    ASSERT_NE(shop->card_list(), nullptr);
    EXPECT_NE(shop->card_list()->find_child("TouchScrollNormalizer"), nullptr) << shop->name();
  }
}

TEST(ShopFrame, the_language_refresh_rebuilds_a_shown_shop_and_leaves_a_hidden_one) {
  ShopWorld world;
  ShopHost& host = *world.host;
  host.ground->open_for_aquarium(0);
  world.h.step();
  world.set_language("en");
  host.ground->refresh_language();
  // The decor shop is hidden, so this call must leave its old Russian title in place. The new
  // language reaches it in open(), as the last checks show.
  host.decor->refresh_language();
  world.h.step();
  EXPECT_EQ(host.ground->title_label()->text(), "Choose a ground");
  EXPECT_EQ(host.ground->coins_label()->text(), "Coins: 55");
  EXPECT_TRUE(shows_text(*host.ground, "Close"));
  EXPECT_EQ(host.decor->title_label()->text(), "Декор");
  host.decor->open();
  world.h.step();
  EXPECT_EQ(host.decor->title_label()->text(), "Decor");
  EXPECT_TRUE(shows_text(*host.decor, "Close"));
}

TEST(ShopFrame, without_the_translation_service_the_coins_lines_fill_their_own_placeholders) {
  ShopWorld world;
  // With the service gone the shops use built-in Russian texts and must fill in the numbers
  // themselves. Limit 3 and count 2 become "2 / 3".
  world.services.remove("Aqua_L10n");
  world.state->fish_coins = 0;
  world.host->decor->open();
  EXPECT_EQ(world.host->decor->coins_label()->text(), "Монеты: 0");
  world.host->fish->open_for_aquarium(0, 3, 2);
  EXPECT_EQ(world.host->fish->coins_label()->text(), "Монеты: 0   •   Рыб: 2 / 3");
}

TEST(ShopFrame, opening_keeps_the_scroll_position_of_the_list) {
  ShopWorld world;
  world.state->fish_coins = 5000;
  world.put_aquarium(0, "jar3l");
  EquipmentSelectPopup& shop = *world.host->equipment;
  shop.open_for_aquarium(0);
  world.h.step(2);
  // The list is laid out before it is scrolled, so that the offset is set on cards with real
  // sizes. The jar3l gives the list its content, and closing and reopening must then bring back
  // exactly 200.
  world.h.tree().layout();
  shop.card_list()->set_scroll_offset(200);
  shop.close_popup();
  shop.open_for_aquarium(0);
  world.h.step(2);
  EXPECT_DOUBLE_EQ(shop.card_list()->scroll_offset(), 200);
}

}  // namespace
}  // namespace aq::shop_test
