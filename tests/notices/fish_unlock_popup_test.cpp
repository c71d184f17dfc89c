/*
 * Checks the new-species notice: what it shows for a species id, which of its two signals it
 * sends, and in what order. Each test opens the popup through open_for_species, whose second
 * argument decides whether the shop button is offered, and waits for the opening to end. Labels
 * and buttons are then reached under one common node path, and the signals land in a shared event
 * list.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/texture_rect.hpp"
#include "notices/fish_unlock_popup.hpp"
#include "notices/notice_test_host.hpp"
#include "platform/fish_picture.hpp"
#include "rules/fish/fish_color_catalog.hpp"

namespace aq::notices_test {
namespace {

constexpr const char* ROWS = "Window/Margin/Rows/";

struct FishUnlock : ::testing::Test {
  NoticeHost host;
  FishUnlockPopup* popup = nullptr;
  // Both signals write to one list, so a test can compare their order as well as their number.
  std::vector<std::string> events;
  void SetUp() override {
    ASSERT_TRUE(host.h.ok());
    host.set_language("ru");
    popup = &host.add<FishUnlockPopup>();
    popup->closed.connect([this] { events.push_back("closed"); });
    popup->shop_requested.connect([this] { events.push_back("shop"); });
  }
  std::string text(const char* name) { return popup->get_node_as<Label>(std::string(ROWS) + name)->text(); }
  Button* button(const char* name) { return popup->get_node_as<Button>(std::string(ROWS) + "Buttons/" + name); }
};

TEST_F(FishUnlock, shows_the_species_male_adult_in_its_default_colour) {
  popup->open_for_species("fish_03_mosquito_tail", true);
  host.wait(0.4);
  EXPECT_EQ(text("Name"), "Мушкохвост");
  EXPECT_FALSE(text("Description").empty());
  EXPECT_EQ(text("Title"), "Открыта новая рыбка!");
  FishPicture* fish = popup->preview();
  ASSERT_TRUE(fish->has_picture());
  // The open call names no colour, so the popup has to find the species' default colour by itself.
  Color tint = FishColorCatalog::get_tint("kot_olive_soft");
  tint.a = 1.0;
  EXPECT_EQ(fish->colour_layer().modulate(), tint);
  EXPECT_NE(fish->line_layer().texture(), nullptr);
  EXPECT_NEAR(popup->get_node_as<Control>(std::string(ROWS) + "Preview")->scale().x, 1.0, 1e-9);
}

TEST_F(FishUnlock, with_the_shop_button_the_shop_is_asked_for_before_closed) {
  popup->open_for_species("fish_02_spoon_tail", true);
  host.wait(0.4);
  ASSERT_TRUE(button("ShopButton")->is_visible());
  // Close is pressed first and the shop second, yet the expected order is shop, then closed. That
  // holds only if closed waits for the end of the fade; sending it at the press would swap the
  // two.
  ASSERT_TRUE(host.press(*popup, std::string(ROWS) + "Buttons/CloseButton"));
  ASSERT_TRUE(host.press(*popup, std::string(ROWS) + "Buttons/ShopButton"));
  host.wait(0.3);
  EXPECT_EQ(events, (std::vector<std::string>{"shop", "closed"})) << "the shop still counts during the fade";
  EXPECT_FALSE(popup->is_shown());
}

TEST_F(FishUnlock, without_the_shop_button_only_closed_can_come_and_esc_closes) {
  popup->open_for_species("fish_02_spoon_tail", false);
  host.wait(0.4);
  EXPECT_FALSE(button("ShopButton")->is_visible());
  host.h.click({10, 10});
  host.wait(0.3);
  EXPECT_TRUE(popup->is_shown()) << "the dimmer only swallows the press";
  // The second Esc arrives while the notice is already closing and must not add another closed
  // event.
  host.h.key(SDLK_ESCAPE);
  host.h.key(SDLK_ESCAPE);
  host.wait(0.3);
  EXPECT_EQ(events, std::vector<std::string>{"closed"});
}

TEST_F(FishUnlock, an_unknown_species_shows_the_default_fish_and_no_raw_key) {
  popup->open_for_species("no_such_fish", true);
  host.wait(0.4);
  EXPECT_EQ(text("Name"), "Думал, что дохлая — оказалось живая, отнял у кота");
  EXPECT_EQ(text("Description"), "");
  EXPECT_TRUE(popup->preview()->has_picture());
  // The birth notice refills its texts on a language change; this one keeps them, so the Russian
  // title is expected under English.
  host.set_language("en");
  EXPECT_EQ(text("Title"), "Открыта новая рыбка!") << "the notice keeps the language it was opened in";
}

}  // namespace
}  // namespace aq::notices_test
