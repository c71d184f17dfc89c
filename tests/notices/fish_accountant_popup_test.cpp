/*
 * Opens the advice card with different records and checks its texts, its two buttons and the
 * action it passes on. Pressing the jump button hides the card first and then sends the action's
 * id, so the owner can open another window in its handler. Closing by the dimmer sends no action.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "notices/fish_accountant_popup.hpp"
#include "notices/notice_test_host.hpp"

namespace aq::notices_test {
namespace {

constexpr const char* ROWS = "Window/Margin/Rows/";

struct Accountant : ::testing::Test {
  NoticeHost host;
  FishAccountantPopup* card = nullptr;
  std::vector<std::string> jumps;
  void SetUp() override {
    ASSERT_TRUE(host.h.ok());
    host.set_language("ru");
    card = &host.add<FishAccountantPopup>();
    card->primary_action_requested.connect([this](const std::string& id) {
      // This check runs inside the signal itself, where the order of hiding and sending can still
      // be seen; after the press it would be lost.
      EXPECT_FALSE(card->is_shown()) << "the card is hidden before the owner hears of the jump";
      jumps.push_back(id);
    });
  }
  Button* button(const char* name) { return card->get_node_as<Button>(std::string(ROWS) + "Buttons/" + name); }
};

TEST_F(Accountant, the_jump_closes_the_card_and_then_asks_for_the_action) {
  // The record has an action but no button text, so the jump button gets the default wording.
  card->open_advice({{"severity", "critical"}, {"title", "Беда"}, {"body", "Мёртвые рыбы: 2"}, {"action_id", "open_residents"}});
  host.wait(0.2);
  EXPECT_EQ(card->get_node_as<Label>(std::string(ROWS) + "Title")->text(), "Беда");
  EXPECT_EQ(button("JumpButton")->text(), "Понятно");
  ASSERT_TRUE(host.press(*card, std::string(ROWS) + "Buttons/JumpButton"));
  EXPECT_EQ(jumps, std::vector<std::string>{"open_residents"});
  // The id is cleared with the jump, so the closed card holds no old action.
  EXPECT_EQ(card->action_id(), "");
}

TEST_F(Accountant, without_an_action_only_close_shows_and_the_dimmer_closes_silently) {
  // An empty record is valid advice: it brings the calm default text and, having no action, hides
  // the jump button.
  card->open_advice(Record::object());
  host.wait(0.2);
  EXPECT_EQ(card->get_node_as<Label>(std::string(ROWS) + "Body")->text(), "Пока всё спокойно. Это подозрительно, но приятно.");
  EXPECT_FALSE(button("JumpButton")->is_visible());
  host.h.key(SDLK_ESCAPE);
  host.h.step();
  EXPECT_TRUE(card->is_shown()) << "Esc leaves the card open";
  // The card is still open here, and the new advice replaces the old in place. It has an action,
  // so the empty list at the end shows that the dimmer does not trigger it.
  card->open_advice({{"action_id", "open_care"}, {"button_text", "В уход"}});
  host.h.click({5, 5});
  EXPECT_FALSE(card->is_shown());
  EXPECT_TRUE(jumps.empty());
}

TEST_F(Accountant, a_language_change_renames_only_the_close_button) {
  card->open_advice({{"title", "Совет"}, {"body", "Текст"}, {"button_text", "В магазин"}, {"action_id", "open_fish_shop"}});
  // Title, body and jump text came in with the record and stay in its language; the close button's
  // text is the card's own and is translated.
  host.set_language("en");
  EXPECT_EQ(button("CloseButton")->text(), "Close");
  EXPECT_EQ(button("JumpButton")->text(), "В магазин");
  EXPECT_EQ(card->get_node_as<Label>(std::string(ROWS) + "Title")->text(), "Совет");
}

}  // namespace
}  // namespace aq::notices_test
