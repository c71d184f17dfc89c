/*
 * Checks what the plant shop shows on its cards and which buy requests it sends. The fixture
 * builds a new ShopWorld for each test, with a cup on place 0. A test writes the game state first,
 * then calls open(), then reads a card's "reason" marker and its disabled flag; an empty reason
 * goes with a card that can be pressed. Presses run through world.press, and the ids sent by the
 * shop are collected in world.host->received.plants. State changed after open() is compared again
 * only after a new open() or a press.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "rules/plants/plant_catalog.hpp"
#include "shops/shop_test_host.hpp"

namespace aq::shop_test {
namespace {

const std::vector<std::string> PLANTS{"basic_bush", "lazy_grass", "unsure_moss", "bubble_weed"};
// The middle of the three limit steps: buying has stopped, but the place is not yet full. A cup
// shows it at 1 plant, a jar3l at 2 and at 4.
constexpr const char* NO_SPACE = "Купить больше нельзя, но кусты ещё могут расплодиться сами";

class PlantShop : public ::testing::Test {
protected:
  PlantsSelectPopup& shop() { return *world.host->plants; }
  void open() {
    shop().open_for_aquarium(0);
    world.h.step(2);
  }
  // The card is looked up by name on each call, so no pointer is carried over from one open() to
  // the next. The id must belong to a card that is a Button, because reason() uses the result
  // without a null check.
  Button* card(const std::string& id) { return dynamic_cast<Button*>(ShopWorld::card(shop(), "Card_" + id)); }
  std::string reason(const std::string& id) { return card(id)->marker("reason")->get<std::string>(); }
  void lay_ground() { world.slot(0)["ground_id"] = "cat_litter_sand"; }
  // Replaces the whole list, so calls do not add up, and plant(0) leaves an empty array.
  void plant(int count) {
    world.slot(0)["plants"] = Record::array();
    for (int i = 0; i < count; ++i) world.slot(0)["plants"].push_back({{"plant_id", "basic_bush"}});
  }

  ShopWorld world;
};

// Several reasons apply at once here: no coins, and one plant in a cup, which is already the
// buying limit. The missing ground has to win over them on each card.
TEST_F(PlantShop, without_ground_every_card_asks_for_ground_first_whatever_else_is_short) {
  world.state->fish_coins = 0;
  plant(1);
  open();
  for (const std::string& id : PLANTS) {
    EXPECT_EQ(reason(id), "Сначала купи грунт.") << id;
    EXPECT_TRUE(card(id)->is_disabled());
  }
}

// Buying stops at 1 plant in a cup and 2 in a jar3l; the place is full at 2 and 5. Below the first
// number the bush has no reason and stays enabled.
TEST_F(PlantShop, the_two_limits_read_as_three_steps_per_aquarium_type) {
  lay_ground();
  struct Case {
    const char* type;
    int plants;
    const char* text;  // of the bush card
  };
  for (const Case& c : {Case{"cup", 0, ""}, Case{"cup", 1, NO_SPACE}, Case{"cup", 2, "Кустовая маршрутка заполнена."},
                        Case{"jar3l", 1, ""}, Case{"jar3l", 2, NO_SPACE}, Case{"jar3l", 4, NO_SPACE},
                        Case{"jar3l", 5, "Кустовая маршрутка заполнена."}}) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.plants));
    world.put_aquarium(0, c.type);
    plant(c.plants);
    open();
    EXPECT_EQ(reason("basic_bush"), c.text);
    EXPECT_EQ(card("basic_bush")->is_disabled(), std::string(c.text) != "");
    // With room left the moss can have a reason of its own, such as the aquarium type in a cup. It
    // is compared only where a limit applies, which shows that the limit comes before that reason.
    if (std::string(c.text) != "") {
      EXPECT_EQ(reason("unsure_moss"), c.text);
    }
  }
}

TEST_F(PlantShop, in_a_cup_the_aquarium_reason_comes_before_the_missing_equipment) {
  lay_ground();
  open();
  EXPECT_EQ(reason("unsure_moss"), world.l10n->t("shop.plants.unsure_moss.locked_jar3l"));
  // The bubble weed shows the same text as the moss, so the key with "unsure_moss" in it is
  // intended for both cards.
  EXPECT_EQ(reason("bubble_weed"), world.l10n->t("shop.plants.unsure_moss.locked_jar3l"));
}

TEST_F(PlantShop, the_moss_needs_a_lamp_here_and_the_bubble_weed_a_second_filter_anywhere) {
  world.put_aquarium(0, "jar3l");
  lay_ground();
  world.state->fish_coins = 1000;
  world.state->unlocked_room_slot_count = 2;
  world.put_aquarium(1, "jar3l");
  world.slot(1)["equipment"] = {"lamp_basic", "filter_small_02"};
  // put_aquarium(1, ...) made place 1 current, so place 0 is made current again before its shop
  // opens. The lamp on place 1 then must not help the moss, while the filter there does unlock the
  // bubble weed.
  world.state->current_slot_id = 0;
  open();
  EXPECT_EQ(reason("unsure_moss"), world.l10n->t("shop.plants.unsure_moss.locked_lamp"));
  EXPECT_EQ(reason("bubble_weed"), "");
  EXPECT_FALSE(card("bubble_weed")->is_disabled());
  world.slot(0)["equipment"] = {"lamp_basic"};
  open();
  EXPECT_EQ(reason("unsure_moss"), "");
}

// The bush costs more than 17 coins and the grass does not. The shop sends the id and leaves both
// the coins and the coin sound alone.
TEST_F(PlantShop, seventeen_coins_buy_the_grass_but_not_the_bush) {
  lay_ground();
  world.state->fish_coins = 17;
  open();
  EXPECT_EQ(reason("basic_bush"), "Не хватает монет.");
  EXPECT_EQ(reason("lazy_grass"), "");
  world.press(shop(), *card("lazy_grass"));
  EXPECT_EQ(world.host->received.plants, std::vector<std::string>{"lazy_grass"});
  EXPECT_EQ(world.state->fish_coins, 17);  // the aquarium screen takes the coins
  EXPECT_EQ(world.coin_sounds(), 0);
}

TEST_F(PlantShop, a_request_whose_coins_ran_short_during_the_squash_is_not_sent) {
  lay_ground();
  open();
  // A wait of 0.05 seconds returns in the middle of the squash. The coins drop to 5 before it
  // ends, so the shop has to check the price again when it is about to send.
  world.press(shop(), *card("basic_bush"), 0.05);
  world.state->fish_coins = 5;
  world.wait_seconds(0.3);
  EXPECT_TRUE(world.host->received.plants.empty());
  EXPECT_EQ(reason("basic_bush"), "Не хватает монет.");
}

TEST_F(PlantShop, two_fast_presses_send_one_request) {
  lay_ground();
  open();
  // With a wait of 0 the second press follows at once, while the first card is still in its
  // squash. The later wait of 0.4 gives a second request time to arrive if one were sent.
  world.press(shop(), *card("basic_bush"), 0);
  world.press(shop(), *card("lazy_grass"), 0.4);
  EXPECT_EQ(world.host->received.plants, std::vector<std::string>{"basic_bush"});
}

TEST_F(PlantShop, card_titles_stand_above_the_description_in_the_weight_of_the_other_shops_titles) {
  world.host->ground->open_for_aquarium(0);
  world.h.step(2);
  const auto* ground_title =
      dynamic_cast<Label*>(ShopWorld::card(*world.host->ground, "Card_cat_litter_sand/Margin/Row/Description/Title"));
  ASSERT_NE(ground_title, nullptr);
  // ground_title is still read in the loop below, so the test relies on the ground cards staying
  // alive after the popup closes.
  world.host->ground->close_popup();
  open();
  for (const std::string& id : PLANTS) {
    SCOPED_TRACE(id);
    const auto* title = dynamic_cast<Label*>(ShopWorld::card(shop(), "Card_" + id + "/Margin/Row/Description/Title"));
    const auto* text = dynamic_cast<Label*>(ShopWorld::card(shop(), "Card_" + id + "/Margin/Row/Description/Text"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(title->text(), rec::get_string(PlantCatalog::get_data(id), "title"));
    EXPECT_EQ(title->style().face, ground_title->style().face);
    EXPECT_EQ(title->style().size, ground_title->style().size);
    // rfind with position 0 matches only at the start, so this is a prefix test: the card may add
    // more text after the description.
    EXPECT_EQ(text->text().rfind(rec::get_string(PlantCatalog::get_data(id), "desc"), 0), 0u);
  }
}

}  // namespace
}  // namespace aq::shop_test
