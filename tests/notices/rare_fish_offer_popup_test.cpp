/*
 * Drives the window of a rare guest from opening to closing and records its signals as strings in
 * the order they arrive. It is opened either as an offer or as a farewell, its buttons are pressed
 * by node path, and time is advanced so that its fades can run. The order of events is the main
 * result: a choice has to be reported before closed.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/texture_rect.hpp"
#include "notices/notice_test_host.hpp"
#include "notices/rare_fish_offer_popup.hpp"

namespace aq::notices_test {
namespace {

constexpr const char* ROWS = "Window/Margin/Rows/";
constexpr const char* GUEST = "rare_guest_uncle_bulb";

// The window and what it reports to its owner; the aquarium screen puts a closed offer off for
// the visit, and declines it only on "Позже".
struct RareOffer : ::testing::Test {
  NoticeHost host;
  RareFishOfferPopup* popup = nullptr;
  std::vector<std::string> events;
  void SetUp() override {
    ASSERT_TRUE(host.h.ok());
    host.set_language("ru");
    popup = &host.add<RareFishOfferPopup>();
    // The guest's id is kept in the entry, so a test also sees which guest the choice was reported
    // for.
    popup->accepted.connect([this](const std::string& id) { events.push_back("accepted:" + id); });
    popup->postponed.connect([this](const std::string& id) { events.push_back("postponed:" + id); });
    popup->closed.connect([this] { events.push_back("closed"); });
  }
  void offer(bool can_accept = true) { popup->open_offer(GUEST, can_accept); }
  bool press(const char* name) { return host.press(*popup, std::string(ROWS) + "Buttons/" + name); }
  Button* button(const char* name) { return popup->get_node_as<Button>(std::string(ROWS) + "Buttons/" + name); }
  std::string text(const char* name) { return popup->get_node_as<Label>(std::string(ROWS) + name)->text(); }
};

TEST_F(RareOffer, an_accepted_offer_names_the_guest_before_closed) {
  offer();
  host.wait(0.3);
  EXPECT_EQ(text("Title"), "Редкая гостья? Нет, редкий дядя.");
  EXPECT_NE(popup->get_node_as<TextureRect>(std::string(ROWS) + "Picture")->texture(), nullptr);
  host.clear_sounds();
  ASSERT_TRUE(press("AcceptButton"));
  // closed is not sent at the press but once the window has faded out, so time has to pass before
  // the events are compared.
  host.wait(0.2);
  EXPECT_EQ(events, (std::vector<std::string>{"accepted:rare_guest_uncle_bulb", "closed"}));
  EXPECT_TRUE(host.sounds().empty()) << "the guest's buttons make no click";
}

TEST_F(RareOffer, without_an_aquarium_accept_is_disabled_and_later_puts_it_off) {
  // With can_accept false the button is disabled and its label gives the reason, while Later keeps
  // working.
  offer(false);
  host.wait(0.3);
  EXPECT_TRUE(button("AcceptButton")->is_disabled());
  EXPECT_EQ(button("AcceptButton")->text(), "Сначала нужен аквариум.");
  ASSERT_TRUE(press("LaterButton"));
  host.wait(0.2);
  EXPECT_EQ(events, (std::vector<std::string>{"postponed:rare_guest_uncle_bulb", "closed"}));
}

TEST_F(RareOffer, closing_the_offer_reports_no_choice_only_that_the_window_closed) {
  offer();
  host.wait(0.3);
  ASSERT_TRUE(press("CloseButton"));
  host.wait(0.2);
  // "Закрыть" only closes: the screen keeps a closed offer away for its visit without declining it.
  EXPECT_EQ(events, std::vector<std::string>{"closed"});
  EXPECT_FALSE(popup->is_shown());
}

TEST_F(RareOffer, later_during_the_fade_of_a_close_still_puts_it_off_and_the_window_closes_once) {
  offer();
  host.wait(0.3);
  ASSERT_TRUE(press("CloseButton"));
  // No frame passes between the two presses, so Later arrives while the close is still fading.
  // postponed therefore comes first, and closed is sent once although two buttons were pressed.
  ASSERT_TRUE(press("LaterButton"));
  host.wait(0.2);
  EXPECT_EQ(events, (std::vector<std::string>{"postponed:rare_guest_uncle_bulb", "closed"}));
  EXPECT_FALSE(popup->is_shown());
}

TEST_F(RareOffer, the_farewell_has_only_the_close_button_and_esc_or_the_dimmer_do_nothing) {
  // The farewell uses the same nodes as the offer: the title and meta texts are refilled and the
  // two choice buttons hidden.
  popup->open_left_notice(GUEST);
  host.wait(0.3);
  EXPECT_EQ(text("Title"), "Дядя Пузырь уплыл дальше");
  EXPECT_EQ(text("Meta"), "Гостила");
  EXPECT_FALSE(button("AcceptButton")->is_visible());
  EXPECT_FALSE(button("LaterButton")->is_visible());
  host.h.key(SDLK_ESCAPE);
  host.h.click({5, 5});
  // This is as long as the wait after a real close, so a close wrongly started by the key or the
  // press would show in the next check.
  host.wait(0.2);
  EXPECT_TRUE(popup->is_shown());
  ASSERT_TRUE(press("CloseButton"));
  host.wait(0.2);
  EXPECT_EQ(events, std::vector<std::string>{"closed"});
}

TEST_F(RareOffer, the_language_refills_a_shown_offer_and_leaves_a_hidden_one) {
  offer(false);
  host.set_language("en");
  EXPECT_EQ(button("AcceptButton")->text(), "You need an aquarium first.");
  popup->close_popup();
  // The fade has to end before the next language change, so that the window is really hidden by
  // then. Its label then keeps the English text instead of turning Spanish.
  host.wait(0.2);
  host.set_language("es");
  EXPECT_EQ(button("AcceptButton")->text(), "You need an aquarium first.");
}

TEST_F(RareOffer, an_unknown_guest_shows_the_russian_fallbacks) {
  // An id without data still opens the window: the title falls back to Russian, the description is
  // empty and the picture has no texture.
  popup->open_offer("nobody", true);
  host.wait(0.3);
  EXPECT_EQ(text("Title"), "Редкая гостья? Нет, редкий дядя.");
  EXPECT_EQ(text("Description"), "");
  EXPECT_EQ(popup->get_node_as<TextureRect>(std::string(ROWS) + "Picture")->texture(), nullptr);
}

}  // namespace
}  // namespace aq::notices_test
