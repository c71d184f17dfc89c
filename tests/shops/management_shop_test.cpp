/*
 * Tests the management popup, which gathers the aquarium upgrade, the sale of a place, new room
 * places and equipment in one list of cards. Each test shapes the slots, coins and achievements,
 * opens the shop for a slot and reads labels and markers by path. The kinds of card end
 * differently: upgrades and sales are passed to the host as requests and cost nothing here, while
 * room places and equipment are paid for at once. The tests therefore check the coins as well as
 * the records received.
 */
#include <gtest/gtest.h>

#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "rules/equipment/equipment_effects_service.hpp"
#include "shops/shop_test_host.hpp"

namespace aq::shop_test {
namespace {

class ManagementShop : public ::testing::Test {
protected:
  EquipmentSelectPopup& shop() { return *world.host->equipment; }
  void open(int64_t slot = 0) {
    shop().open_for_aquarium(slot);
    world.h.step(2);
  }
  Control* card(const std::string& name) { return ShopWorld::card(shop(), name); }
  std::string label(const std::string& path) {
    auto* found = dynamic_cast<Label*>(ShopWorld::card(shop(), path));
    // Returns a text no label would show, so a wrong path fails a comparison instead of passing
    // for a blank label.
    return found != nullptr ? found->text() : "<none>";
  }
  Button* button(const std::string& card_name) {
    return dynamic_cast<Button*>(ShopWorld::card(shop(), card_name + "/Margin/Row/Action/Button"));
  }
  // An equipment card is itself the button, unlike the other cards, whose button sits deeper under
  // Action.
  Button* equipment(const std::string& id) { return dynamic_cast<Button*>(card("EquipmentCard_" + id)); }
  // The marker holds the reason as a fixed word, independent of the language; the label read by
  // hint_text holds what the player sees.
  std::string hint(const std::string& id) { return equipment(id)->marker("hint")->get<std::string>(); }
  std::string hint_text(const std::string& id) {
    return equipment(id)->get_node_as<Label>("Margin/Row/PriceBlock/Hint")->text();
  }

  ShopWorld world;
};

TEST_F(ManagementShop, a_cup_shows_itself_and_offers_the_jar_for_what_the_coins_cover) {
  open();
  EXPECT_EQ(shop().title_label()->text(), "Выбери оборудование");
  EXPECT_EQ(label("CurrentCard/Margin/Row/Texts/Title"), "Сейчас: Стакан");
  // Searching backwards from position 0 can match nowhere but at the start, so a result of 0 means
  // that the text begins with this line.
  EXPECT_EQ(label("CurrentCard/Margin/Row/Texts/Text").rfind("Рыб: 6 / растений: 2\n", 0), 0u);
  EXPECT_EQ(label("UpgradeCard_jar3l/Margin/Row/Texts/Badge/Text"), "АПГРЕЙД");
  Button* upgrade = button("UpgradeCard_jar3l");
  EXPECT_EQ(upgrade->text(), "Нужно 120");
  EXPECT_TRUE(upgrade->is_disabled());
  EXPECT_EQ(label("UpgradeCard_jar3l/Margin/Row/Action/Hint"), "Не хватает монет");
  const std::string text = label("UpgradeCard_jar3l/Margin/Row/Texts/Text");
  EXPECT_EQ(text.rfind("Рыб: 10 / растений: 5\n", 0), 0u);
  EXPECT_EQ(text.substr(text.size() - std::string("\nНе хватает монет.").size()), "\nНе хватает монет.");

  world.state->fish_coins = 120;
  open();
  EXPECT_EQ(button("UpgradeCard_jar3l")->text(), "Улучшить за 120");
  EXPECT_FALSE(button("UpgradeCard_jar3l")->is_disabled());
  EXPECT_EQ(label("UpgradeCard_jar3l/Margin/Row/Action/Hint"), "Новый дом");
  world.press(shop(), *button("UpgradeCard_jar3l"));
  EXPECT_EQ(world.host->received.upgrades, std::vector<std::string>{"jar3l"});
  EXPECT_EQ(world.state->fish_coins, 120);  // the aquarium screen carries it out
  EXPECT_EQ(world.coin_sounds(), 0);
  // The request ends the shop's part. If the selection stayed locked, the player could not press
  // again after an upgrade that was not carried out.
  EXPECT_FALSE(shop().is_selection_locked());
}

TEST_F(ManagementShop, a_jar_has_no_upgrade_and_a_status_message_survives_refresh_until_reopening) {
  world.put_aquarium(0, "jar3l");
  open();
  EXPECT_EQ(label("CurrentCard/Margin/Row/Texts/Title"), "Сейчас: Трёхлитровая банка");
  EXPECT_EQ(card("UpgradeCard_jar3l"), nullptr);
  EXPECT_EQ(label("EmptyUpgrades"), "Дальше пока только мечты и мокрый картон.");
  shop().show_status_message("Не хватает монет.");
  // A refresh rebuilds the texts but must keep the message; an empty message is what brings the
  // normal title back.
  shop().refresh();
  EXPECT_EQ(shop().title_label()->text(), "Не хватает монет.");
  shop().show_status_message("");
  EXPECT_EQ(shop().title_label()->text(), "Выбери оборудование");
}

TEST_F(ManagementShop, the_sale_card_counts_dead_fish_and_the_confirmation_shows_the_last_total) {
  Record& slot = world.slot(0);
  slot["fish"].push_back(kotfish(world.clock.unix_now() - 7200));
  slot["fish"].push_back(kotfish(world.clock.unix_now() - 7200, "female"));
  // Born 400 hours ago, this fish is meant to be dead by now. The card still counts it, giving 3
  // fish.
  slot["fish"].push_back(kotfish(world.clock.unix_now() - 400 * 3600));
  open();
  const std::string text = label("SaleCard/Margin/Row/Texts/Text");
  EXPECT_NE(text.find("\nРыбы: 3\n"), std::string::npos);
  EXPECT_NE(text.find("\nАквариум: +0\n"), std::string::npos);
  const Record preview = world.state->preview_sell_aquarium_slot(0);
  // The expected total comes from the state's own preview, so the test checks that the shop shows
  // that sum and does not depend on the prices of fish.
  const std::string total = std::to_string(rec::get_int(preview, "total_income"));
  EXPECT_EQ(button("SaleCard")->text(), "Продать всё за " + total);
  EXPECT_TRUE(button("SaleCard")->has_marker("skip_button_click_sound"));

  world.press(shop(), *button("SaleCard"), 0.05);
  ASSERT_TRUE(shop().is_sale_confirmation_shown());
  ASSERT_TRUE(shop().pending_sale_preview().has_value());
  auto* confirm = shop().get_node_as<Label>("SaleConfirm/Panel/Margin/Box/Text");
  EXPECT_EQ(confirm->text(), "Слот станет пустым.\nБудут проданы все рыбки, растения и сам аквариум.\nГрунт, "
                             "оборудование и декор будут сняты.\nПолучишь: " + total + " монет.");
  const std::string shown = confirm->text();
  // The place is now worth something else than the text says. The confirmation is a snapshot taken
  // when it opened and does not follow the place.
  world.slot(0)["fish"].push_back(kotfish(world.clock.unix_now() - 7300));  // more now, the text stays
  world.h.step();
  EXPECT_EQ(confirm->text(), shown);

  ASSERT_TRUE(world.h.press("UI/EquipmentSelectPopup/SaleConfirm/Panel/Margin/Box/Buttons/Cancel"));
  EXPECT_FALSE(shop().is_sale_confirmation_shown());
  // Cancelling has to drop the stored preview too, so that a later confirmation starts from fresh
  // numbers.
  EXPECT_FALSE(shop().pending_sale_preview().has_value());
  EXPECT_EQ(world.host->received.sale_requests, 0);
  EXPECT_EQ(world.click_sounds(), 1);

  world.press(shop(), *button("SaleCard"), 0.05);
  ASSERT_TRUE(world.h.press("UI/EquipmentSelectPopup/SaleConfirm/Panel/Margin/Box/Buttons/Accept"));
  EXPECT_EQ(world.host->received.sale_requests, 1);
  EXPECT_FALSE(shop().is_sale_confirmation_shown());
  // Still the one click from Cancel: neither the sale card nor Accept adds a click of its own.
  EXPECT_EQ(world.click_sounds(), 1);
  EXPECT_EQ(world.coin_sounds(), 0);
}

TEST_F(ManagementShop, a_jar_brings_back_half_its_price_and_an_empty_place_cannot_be_sold) {
  world.put_aquarium(0, "jar3l");
  open();
  // Half of the jar's price of 120. The cup in the sale test brings back 0.
  EXPECT_NE(label("SaleCard/Margin/Row/Texts/Text").find("\nАквариум: +60\n"), std::string::npos);
  // Slot 3 holds no aquarium, so there is nothing to show as current or to sell, yet the jar is
  // still offered.
  open(3);
  EXPECT_EQ(card("CurrentCard"), nullptr);
  EXPECT_NE(card("UpgradeCard_jar3l"), nullptr);
  EXPECT_EQ(label("SaleCard/Margin/Row/Texts/Text"), "Слот уже пустой.");
  EXPECT_EQ(button("SaleCard")->text(), "Слот уже пустой");
  EXPECT_TRUE(button("SaleCard")->is_disabled());
}

TEST_F(ManagementShop, the_second_place_waits_for_a_first_sale_and_then_for_its_price) {
  // 500 coins cover the price of 200, so the missing first sale is the one thing in the way. It
  // has to be named before any price.
  world.state->fish_coins = 500;
  open();
  const std::string need_sale = world.l10n->t("room.slot.unlock.need_first_sale");
  const std::string card_name = "RoomCard_room_slot_unlock_02";
  EXPECT_EQ(label("RoomSection"), "Комната");
  EXPECT_EQ(button(card_name)->text(), need_sale);
  EXPECT_TRUE(button(card_name)->is_disabled());
  EXPECT_EQ(label(card_name + "/Margin/Row/Action/Hint"), need_sale);
  const std::string text = label(card_name + "/Margin/Row/Texts/Text");
  EXPECT_EQ(text.substr(text.size() - need_sale.size()), need_sale);

  world.state->claimed_achievements["first_sale_progress"] = true;
  world.state->fish_coins = 150;
  open();
  EXPECT_EQ(button(card_name)->text(), "Нужно 200");
  EXPECT_EQ(label(card_name + "/Margin/Row/Action/Hint"), "Нужно 200");
  world.state->fish_coins = 200;
  open();
  EXPECT_EQ(button(card_name)->text(), "Открыть место");
  EXPECT_EQ(label(card_name + "/Margin/Row/Action/Hint"), "Цена: 200 рыбкоинов");

  world.press(shop(), *button(card_name));
  ASSERT_EQ(world.host->received.room_slots.size(), 1u);
  const Record& result = world.host->received.room_slots[0];
  EXPECT_TRUE(rec::get_bool(result, "changed"));
  // Slots count from 0, so the second place, unlocked by room_slot_unlock_02, has slot id 1.
  EXPECT_EQ(rec::get_int(result, "slot_id"), 1);
  EXPECT_EQ(rec::get_int(result, "price"), 200);
  EXPECT_EQ(rec::get_string(result, "equipment_id"), "room_slot_unlock_02");
  EXPECT_TRUE(rec::get_bool(result, "room_slot_unlock"));
  EXPECT_EQ(world.state->fish_coins, 0);
  EXPECT_EQ(world.coin_sounds(), 1);
  EXPECT_EQ(shop().title_label()->text(), "Открыто новое место под аквариум.");
  EXPECT_NE(card("RoomCard_room_slot_unlock_03"), nullptr);
}

TEST_F(ManagementShop, the_later_places_read_their_conditions_from_any_place_and_the_last_leaves_the_section) {
  world.state->unlocked_room_slot_count = 2;
  // The jar stands in slot 1 while the shop opens for slot 0. The condition for the third place
  // must be found by looking through the places, not just at the current one.
  world.put_aquarium(1, "jar3l");
  world.state->current_slot_id = 0;
  world.state->fish_coins = 5000;
  open();
  EXPECT_EQ(button("RoomCard_room_slot_unlock_03")->text(), "Открыть место");
  world.state->unlocked_room_slot_count = 3;
  world.state->claimed_achievements["first_filter_installed"] = true;
  open();
  world.press(shop(), *button("RoomCard_room_slot_unlock_04"));
  EXPECT_EQ(world.state->get_unlocked_room_slot_count(), 4);
  // With four places open there is nothing left to unlock, so the heading goes away together with
  // the cards.
  EXPECT_EQ(card("RoomSection"), nullptr);
  EXPECT_EQ(shop().title_label()->text(), "Открыто новое место под аквариум.");
}

TEST_F(ManagementShop, in_a_cup_no_equipment_fits_whatever_the_coins) {
  world.state->fish_coins = 5000;
  open();
  for (const char* id : {"filter_small", "filter_small_02", "lamp_basic", "aerator_basic"}) {
    // Not fitting outranks the other reasons: the second filter also lacks its first filter here,
    // which a jar would report as missing_requirement.
    EXPECT_EQ(hint(id), "does_not_fit") << id;
    EXPECT_EQ(hint_text(id), "Для банки от 3 л.");
    EXPECT_TRUE(equipment(id)->is_disabled());
  }
}

TEST_F(ManagementShop, equipment_in_a_jar_follows_requirements_coins_and_what_stands_where) {
  world.put_aquarium(0, "jar3l");
  world.state->fish_coins = 95;
  open();
  EXPECT_EQ(hint_text("filter_small"), "Купить");
  // 95 coins would not pay for the second filter either, so a missing first filter is reported
  // ahead of missing coins.
  EXPECT_EQ(hint("filter_small_02"), "missing_requirement");
  EXPECT_EQ(hint_text("filter_small_02"), world.l10n->t("shop.equipment.filter_small_02.locked_need_filter"));
  world.state->fish_coins = 94;
  open();
  EXPECT_EQ(hint_text("filter_small"), "Не хватает монет");

  world.state->fish_coins = 95;
  open();
  world.press(shop(), *equipment("filter_small"));
  ASSERT_EQ(world.host->received.equipment.size(), 1u);
  EXPECT_EQ(world.host->received.equipment[0], (Record{{"equipment_id", "filter_small"}, {"price", 95}}));
  EXPECT_EQ(world.state->fish_coins, 0);
  EXPECT_EQ(world.coin_sounds(), 1);
  EXPECT_EQ(hint_text("filter_small"), "Уже стоит");

  world.state->fish_coins = 1600;
  open();
  world.press(shop(), *equipment("filter_small_02"));
  EXPECT_EQ(hint("filter_small_02"), "already");
  // Fewer than 95 coins are left after the second filter, so the first one is short of coins and
  // no longer counts as standing.
  EXPECT_EQ(hint("filter_small"), "not_enough_coins");  // offered again: it would replace the second filter
  world.state->fish_coins = 95;
  open();
  world.press(shop(), *equipment("filter_small"));
  // One entry remains: buying the first filter took the second one's place instead of adding to
  // it.
  EXPECT_EQ(EquipmentEffectsService::normalize_equipment(world.slot(0)["equipment"]),
            std::vector<std::string>{"filter_small"});
}

TEST_F(ManagementShop, a_first_filter_in_another_place_is_enough_for_the_second_filter_here) {
  world.state->unlocked_room_slot_count = 2;
  world.put_aquarium(1, "jar3l");
  world.slot(1)["equipment"] = {"filter_small"};
  world.put_aquarium(0, "jar3l");
  world.state->fish_coins = 1600;
  open();
  EXPECT_EQ(hint("filter_small_02"), "available");
  // The second filter takes the first one's place there: no first filter stands anywhere now.
  open(1);
  world.press(shop(), *equipment("filter_small_02"));
  // The coins are restored so that the changed hint can be traced to the filter that was replaced
  // in slot 1 and not to the money spent on it.
  world.state->fish_coins = 1600;
  open(0);
  EXPECT_EQ(hint("filter_small_02"), "missing_requirement");
}

TEST_F(ManagementShop, a_press_while_another_is_animated_does_nothing) {
  world.put_aquarium(0, "jar3l");
  // 5000 coins keep the price out of it: the aerator is dropped because the lamp's animation is
  // still running.
  world.state->fish_coins = 5000;
  open();
  world.press(shop(), *equipment("lamp_basic"), 0);
  world.press(shop(), *equipment("aerator_basic"), 0.4);
  ASSERT_EQ(world.host->received.equipment.size(), 1u);
  EXPECT_EQ(rec::get_string(world.host->received.equipment[0], "equipment_id"), "lamp_basic");
}

}  // namespace
}  // namespace aq::shop_test
