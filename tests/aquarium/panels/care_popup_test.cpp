/*
 * Exercises the care menu, whose cards feed the fish, clean the water, buy feed and ask for an
 * inspection. A test edits the game state behind the host and calls open(), so the cards are
 * worked out from it, then usually clicks a card and reads the emitted action, the coins and feed,
 * and whether the menu stayed open. Buying feed and removing dead fish are carried out by the
 * popup and leave it open, while feeding, cleaning and inspecting close it and pass on an action.
 * A card acts when its press animation ends, which is why clicking and waiting are separate
 * helpers.
 */
#include <gtest/gtest.h>

#include "aquarium/panels/care_popup.hpp"
#include "aquarium/panels/panel_test_host.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll.hpp"

namespace aq::panels_test {
namespace {

struct Emitted {
  std::string action;
  Record payload;
};

class CarePopupTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(host.h.ok());
    popup = &host.add<CarePopup>();
    popup->care_action_applied.connect([this](std::string id, Record payload) { emitted.push_back({id, payload}); });
    // A baseline in which no card is blocked: one living fish, satiety 80 under the limit of 105,
    // water 60 under 99.5, and 50 coins against a price of 12. Tests override only what they are
    // about.
    host.place()["fish"] = Record::array({fish_aged(1)});
    host.place()["hunger_value"] = 80.0;
    host.place()["water_state"] = 60.0;
    host.state->fish_coins = 50;
    host.state->feed_stock = 3;
  }

  // Also called on a popup that is already open: that makes the cards take in state edited since
  // the last call.
  void open() {
    popup->open_for_aquarium(0);
    host.h.step(2);
    host.h.draw();
  }
  Button* card(const std::string& id) const {
    return popup->get_node_as<Button>(std::string(CarePopup::CARDS_PATH) + "/Card_" + id);
  }
  std::string card_text(const std::string& id) const {
    const Button* c = card(id);
    const auto* text = c != nullptr ? c->get_node_as<Label>("Margin/Row/Text") : nullptr;
    return text != nullptr ? text->text() : std::string();
  }
  std::string status_line() const { return popup->get_node_as<Label>("Window/Margin/Box/Status")->text(); }
  // Scrolls the card into view and clicks it, without waiting for its press animation.
  void click(const std::string& id) {
    host.h.draw();
    auto* list = popup->get_node_as<Scroll>("Window/Margin/Box/List");
    list->set_scroll_offset(card(id)->position().y);
    host.h.draw();
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on to its own
    // checks.
    ASSERT_TRUE(host.h.press("UI/CarePopup/" + std::string(CarePopup::CARDS_PATH) + "/Card_" + id)) << id;
  }
  void press(const std::string& id) {
    click(id);
    host.wait_seconds(0.3);
  }

  PanelHost host;
  CarePopup* popup = nullptr;
  std::vector<Emitted> emitted;
};

TEST_F(CarePopupTest, buying_feed_takes_the_price_adds_ten_units_and_keeps_the_menu_open) {
  // The price is 12: with 11 coins the card is blocked, with exactly 12 it is open and the
  // purchase leaves 0. Feed goes from 3 to 13.
  host.state->fish_coins = 11;
  open();
  EXPECT_TRUE(card("buy_feed")->is_disabled());
  EXPECT_NE(card_text("buy_feed").find("Не хватает монет."), std::string::npos);

  host.state->fish_coins = 12;
  open();
  ASSERT_FALSE(card("buy_feed")->is_disabled());
  press("buy_feed");
  EXPECT_EQ(host.state->fish_coins, 0);
  EXPECT_EQ(host.state->get_feed_stock(), 13);
  ASSERT_EQ(emitted.size(), 1u);
  EXPECT_EQ(emitted[0].action, "buy_feed");
  EXPECT_EQ(emitted[0].payload, (Record{{"feed_added", 10}, {"price", 12}}));
  EXPECT_TRUE(popup->is_visible());
  EXPECT_NE(status_line().find("Монеты: 0    Корм: 13"), std::string::npos);
  EXPECT_TRUE(card("buy_feed")->is_disabled());
  // The purchase went to the save file together with the new feed.
  GameState::Setup setup;
  setup.data_folder = host.folder.path();
  setup.clock = &host.clock;
  // A second GameState over the same folder and clock reads what was written, so the numbers below
  // can't come from the first one's memory.
  GameState reloaded(setup);
  reloaded.load_or_create();
  EXPECT_EQ(reloaded.fish_coins, 0);
  EXPECT_EQ(reloaded.get_feed_stock(), 13);
}

TEST_F(CarePopupTest, a_purchase_no_longer_covered_at_the_press_takes_nothing) {
  host.state->fish_coins = 12;
  open();
  click("buy_feed");
  // The card was affordable when clicked, but the coins are checked again when the animation ends.
  // 5 is below 12, so nothing is taken or emitted, and the selection lock has to be released or
  // the menu would stop answering.
  host.state->fish_coins = 5;  // spent meanwhile, during the press animation
  host.wait_seconds(0.3);
  EXPECT_EQ(host.state->fish_coins, 5);
  EXPECT_EQ(host.state->get_feed_stock(), 3);
  EXPECT_TRUE(emitted.empty());
  EXPECT_TRUE(card("buy_feed")->is_disabled());
  EXPECT_FALSE(popup->is_selection_locked());
}

struct FeedCase {
  int fish;
  int64_t feed;
  double hunger;
  bool available;
  const char* hint;
};

TEST_F(CarePopupTest, the_feed_card_gives_the_first_reason_that_blocks_it) {
  // The limit for full fish is 105, not 100, so at 104.9 they can still be fed. In the last row
  // both fish and feed are missing, and the missing fish is the reason given.
  const FeedCase cases[] = {
      {1, 3, 104.9, true, ""},
      {1, 3, 105.0, false, "Рыбы уже сытые."},
      {1, 0, 50.0, false, "Нет корма."},
      {0, 0, 50.0, false, "Сначала купи рыбок."},
  };
  for (const FeedCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.fish) + " fish, feed " + std::to_string(c.feed) + ", hunger " + std::to_string(c.hunger));
    Record fish = Record::array();
    for (int i = 0; i < c.fish; ++i) fish.push_back(fish_aged(1));
    host.place()["fish"] = fish;
    host.place()["hunger_value"] = c.hunger;
    host.state->feed_stock = c.feed;
    open();
    EXPECT_EQ(!card("feed_fish")->is_disabled(), c.available);
    if (*c.hint != '\0') {
      EXPECT_NE(card_text("feed_fish").find(c.hint), std::string::npos) << card_text("feed_fish");
    }
  }
}

TEST_F(CarePopupTest, water_counts_as_clean_from_99_5) {
  host.place()["water_state"] = 99.4;
  open();
  EXPECT_FALSE(card("clean_water")->is_disabled());
  host.place()["water_state"] = 99.5;
  open();
  EXPECT_TRUE(card("clean_water")->is_disabled());
  EXPECT_NE(card_text("clean_water").find("Вода уже чистая."), std::string::npos);
}

TEST_F(CarePopupTest, dead_fish_turn_the_clean_card_into_removal_which_keeps_the_menu_open) {
  host.place()["fish"] = Record::array({fish_aged(200), fish_aged(1), fish_aged(300, "male")});
  // With clean water, removal is the card's only job, so once the two dead fish are gone the same
  // card turns back to cleaning and is disabled.
  host.place()["water_state"] = 100.0;
  open();
  EXPECT_NE(status_line().find("Мёртвых: 2"), std::string::npos);
  EXPECT_EQ(card_text("clean_water").rfind("Убрать\n", 0), 0u);
  EXPECT_NE(card_text("clean_water").find("Нужно убрать мёртвых рыбок: 2."), std::string::npos);
  ASSERT_FALSE(card("clean_water")->is_disabled());
  press("clean_water");
  ASSERT_EQ(emitted.size(), 1u);
  EXPECT_EQ(emitted[0].action, "remove_dead_fish");
  EXPECT_EQ(emitted[0].payload, (Record{{"removed_count", 2}}));
  EXPECT_EQ(host.place()["fish"].size(), 1u);
  EXPECT_TRUE(popup->is_visible());
  EXPECT_EQ(status_line().find("Мёртвых"), std::string::npos);
  EXPECT_EQ(card_text("clean_water").rfind("Почистить\n", 0), 0u);
  EXPECT_TRUE(card("clean_water")->is_disabled());
}

TEST_F(CarePopupTest, with_dead_fish_and_dirty_water_the_second_press_hands_cleaning_to_the_screen) {
  host.place()["fish"] = Record::array({fish_aged(200), fish_aged(1)});
  open();
  // Water is 60 from SetUp, so the card still has work after the removal. The second press closes
  // the menu, and its payload marks the cleaning as manual.
  press("clean_water");
  press("clean_water");
  ASSERT_EQ(emitted.size(), 2u);
  EXPECT_EQ(emitted[0].action, "remove_dead_fish");
  EXPECT_EQ(emitted[1].action, "clean_water");
  EXPECT_EQ(emitted[1].payload, (Record{{"manual_cleaning", true}}));
  EXPECT_FALSE(popup->is_visible());
}

TEST_F(CarePopupTest, a_place_of_only_dead_fish_can_still_be_fed) {
  host.place()["fish"] = Record::array({fish_aged(200)});
  host.place()["hunger_value"] = 50.0;
  open();
  EXPECT_FALSE(card("feed_fish")->is_disabled());
  press("feed_fish");
  ASSERT_EQ(emitted.size(), 1u);
  EXPECT_EQ(emitted[0].action, "feed_fish");
  EXPECT_EQ(emitted[0].payload, (Record{{"manual_feeding", true}}));
  EXPECT_FALSE(popup->is_visible());
}

TEST_F(CarePopupTest, a_second_card_pressed_during_the_press_animation_is_ignored) {
  open();
  click("inspect");
  host.h.step(2);
  // The click itself must succeed, since the helper asserts it; the popup then drops it because
  // "inspect" is still pending. The untouched 50 coins show that no purchase ran.
  click("buy_feed");
  host.wait_seconds(0.4);
  ASSERT_EQ(emitted.size(), 1u);
  EXPECT_EQ(emitted[0].action, "inspect");
  EXPECT_EQ(emitted[0].payload, rec::object());
  EXPECT_EQ(host.state->fish_coins, 50);
  EXPECT_FALSE(popup->is_visible());
}

TEST_F(CarePopupTest, free_cards_show_a_zero_price_and_the_free_word) {
  open();
  for (const char* id : {"feed_fish", "clean_water", "inspect"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(card(id)->get_node_as<Label>("Margin/Row/PriceBlock/PriceRow/Price")->text(), "0");
    EXPECT_EQ(card(id)->get_node_as<Label>("Margin/Row/PriceBlock/PriceHint")->text(), "бесплатно");
  }
  EXPECT_EQ(card("buy_feed")->get_node_as<Label>("Margin/Row/PriceBlock/PriceHint")->text(), "рыбкоинов");
}

TEST_F(CarePopupTest, a_place_without_fish_shows_its_stored_satiety) {
  host.place()["fish"] = Record::array();
  host.place()["hunger_value"] = 73.6;
  open();
  // 73.6 is rounded for display, and a place without the key counts as fully fed at 100%.
  EXPECT_NE(status_line().find("Рыбок: 0    Сытость: 74%"), std::string::npos) << status_line();
  host.place().erase("hunger_value");
  open();
  EXPECT_NE(status_line().find("Сытость: 100%"), std::string::npos) << status_line();
}

TEST_F(CarePopupTest, a_malformed_place_opens_and_takes_nothing_for_nothing) {
  // None of the three entries is a proper fish record, yet the status line still counts them as 3.
  // The negative balance must block the purchase without being changed.
  host.place()["fish"] = Record::array({Record("not a fish"), Record{{"species_id", "no_such_fish"}, {"color_id", 7}},
                                        Record{{"species_id", 3}, {"created_unix", "yesterday"}}});
  host.place()["hunger_value"] = "full";
  host.place()["water_state"] = Record::array();
  host.state->fish_coins = -40;
  open();
  EXPECT_NE(status_line().find("Рыбок: 3"), std::string::npos) << status_line();
  EXPECT_TRUE(card("buy_feed")->is_disabled());
  press("clean_water");
  EXPECT_EQ(host.state->fish_coins, -40);
  EXPECT_EQ(host.state->get_feed_stock(), 3);
  CarePopup& elsewhere = host.add<CarePopup>("Elsewhere");
  elsewhere.open_for_aquarium(42);
  host.h.step(2);
  EXPECT_TRUE(elsewhere.is_visible());
}

}  // namespace
}  // namespace aq::panels_test
