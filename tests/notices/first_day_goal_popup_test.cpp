/*
 * Tests the card that presents one goal: its icon layers, texts, buttons and size. A card serves
 * for one showing and frees itself after closing, so tests make a new one whenever they need
 * another. Signals land in one list with the goal's id attached: dismissal comes at the press, a
 * request for the goals follows it, and "closed" arrives after the fade.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/texture_rect.hpp"
#include "notices/first_day_goal_popup.hpp"
#include "notices/notice_test_host.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "state/achievement_service.hpp"

namespace aq::notices_test {
namespace {

constexpr const char* LINES = "Window/Margin/Rows/Body/Row/Lines/";
constexpr const char* ICON = "Window/Margin/Rows/Body/Row/Icon/";

struct FirstDayCard : ::testing::Test {
  NoticeHost host;
  std::vector<std::string> events;
  // The returned pointer is valid until the card has closed and freed itself. The listeners write
  // to the fixture's list, so events of successive cards gather there unless a test clears it.
  FirstDayGoalPopup* make() {
    auto& card = host.add<FirstDayGoalPopup>();
    card.dismissed.connect([this](const std::string& id) { events.push_back("dismissed:" + id); });
    card.open_goals_requested.connect([this](const std::string& id) { events.push_back("open_goals:" + id); });
    card.closed.connect([this] { events.push_back("closed"); });
    return &card;
  }
  void SetUp() override {
    ASSERT_TRUE(host.h.ok());
    host.set_language("ru");
  }
  // The data comes from the real service, so the tests that use it also cover the fields the
  // service fills in.
  Record goal(const char* id) { return AchievementService(*host.state).get_achievement_ui_data(id); }
};

TEST_F(FirstDayCard, the_newborn_goal_draws_its_green_fry_and_its_texts) {
  FirstDayGoalPopup* card = make();
  card->open_goal(goal("first_newborn"));
  host.wait(0.3);
  auto* colour = card->get_node_as<TextureRect>(std::string(ICON) + "ColourLayer");
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(colour->texture(), host.h.renderer().textures().get("assets/fish/test_fish/fry_overlay.png"));
  Color green = FishColorCatalog::get_tint("kot_green");
  // The catalogue's tint may carry its own alpha; the card draws the colour layer opaque, so alpha
  // is set to 1 before comparing.
  green.a = 1.0;
  EXPECT_EQ(colour->self_modulate(), green);
  EXPECT_NE(card->get_node_as<TextureRect>(std::string(ICON) + "LineLayer"), nullptr);
  EXPECT_EQ(card->get_node_as<Label>(std::string(LINES) + "GoalTitle")->text(),
            host.l10n->t("goals.achievement.first_newborn.title"));
  // rfind with position 0 tests for a prefix: the label must begin with the word for reward,
  // whatever amount follows.
  EXPECT_EQ(card->get_node_as<Label>(std::string(LINES) + "Reward")->text().rfind("Награда: ", 0), 0u);
}

TEST_F(FirstDayCard, ok_the_cross_and_esc_dismiss_once_then_close_and_free_the_card) {
  for (const char* way : {"ok", "cross", "esc"}) {
    SCOPED_TRACE(way);
    events.clear();
    FirstDayGoalPopup* card = make();
    // The handle is taken while the card lives and gives null once it is freed, so it can be asked
    // when the raw pointer no longer may be used.
    Handle<Node> held = card->handle();
    card->open_goal({{"id", "g1"}, {"title", "Цель"}});
    host.wait(0.3);
    if (std::string(way) == "ok") {
      ASSERT_TRUE(host.press(*card, "Window/Margin/Rows/Buttons/OkButton"));
    }
    if (std::string(way) == "cross") {
      ASSERT_TRUE(host.press(*card, "Window/Margin/Rows/Header/CloseButton"));
    }
    if (std::string(way) == "esc") host.h.key(SDLK_ESCAPE);
    // One more Esc while the card is closing must not dismiss it a second time. In the "esc" round
    // this makes two in a row.
    host.h.key(SDLK_ESCAPE);
    EXPECT_EQ(events, std::vector<std::string>{"dismissed:g1"});
    host.wait(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"dismissed:g1", "closed"}));
    EXPECT_EQ(held.get(), nullptr) << "the card frees itself";
  }
}

TEST_F(FirstDayCard, open_goals_asks_for_the_goals_after_dismissing_even_during_a_close) {
  FirstDayGoalPopup* card = make();
  // A goal without an id is still shown, and its signals carry an empty id.
  card->open_goal({{"title", "Без id"}});
  host.wait(0.3);
  ASSERT_TRUE(host.press(*card, "Window/Margin/Rows/Buttons/OkButton"));
  // The card is already fading after OK, yet this press still counts: it dismisses again and asks
  // for the goals. The close that is under way goes on, so "closed" comes once.
  ASSERT_TRUE(host.press(*card, "Window/Margin/Rows/Buttons/OpenGoalsButton"));
  host.wait(0.2);
  EXPECT_EQ(events, (std::vector<std::string>{"dismissed:", "dismissed:", "open_goals:", "closed"}));
}

TEST_F(FirstDayCard, a_language_change_rebuilds_the_shown_card_for_the_same_goal) {
  FirstDayGoalPopup* card = make();
  card->open_goal(goal("first_cup_placed"));
  host.wait(0.3);
  host.set_language("en");
  // The rebuilt nodes are looked up by path after a frame; pointers to labels taken before the
  // change should not be kept.
  host.h.step();
  EXPECT_EQ(card->get_node_as<Label>("Window/Margin/Rows/Header/Title")->text(), "Next goal");
  EXPECT_EQ(card->get_node_as<Label>(std::string(LINES) + "GoalTitle")->text(),
            host.l10n->t("goals.achievement.first_cup_placed.title"));
  EXPECT_DOUBLE_EQ(card->modulate().a, 1.0) << "no second opening animation";
}

TEST_F(FirstDayCard, a_plain_icon_is_tinted_only_with_a_colour_and_a_missing_one_stays_empty) {
  FirstDayGoalPopup* card = make();
  // An empty colour id means no tint, so the image keeps plain white.
  card->open_goal({{"id", "plain"}, {"icon_path", "assets/ui/coin.png"}, {"icon_tint_color_id", ""}});
  host.wait(0.3);
  auto* image = card->get_node_as<TextureRect>(std::string(ICON) + "Image");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->self_modulate(), (Color{1, 1, 1, 1}));
  card->close_popup(false);
  // The first card has time to fade and free itself before the second is added.
  host.wait(0.2);
  FirstDayGoalPopup* missing = make();
  // The folder does not exist, so neither the single image nor the layered fish is made, and the
  // card opens without an icon.
  missing->open_goal({{"id", "gone"}, {"icon_kind", "fish"}, {"icon_asset_dir", "assets/nowhere/"}});
  host.wait(0.3);
  EXPECT_EQ(missing->get_node(std::string(ICON) + "Image"), nullptr);
  EXPECT_EQ(missing->get_node(std::string(ICON) + "ColourLayer"), nullptr);
}

TEST(FirstDayCardSize, fits_the_card_and_its_body_to_the_viewport) {
  EXPECT_EQ(FirstDayGoalPopup::card_size_for({1280, 720}).x, 560);
  // The card keeps its minimum of 460 even in a viewport 400 wide.
  EXPECT_EQ(FirstDayGoalPopup::card_size_for({400, 300}).x, 460);
  EXPECT_EQ(FirstDayGoalPopup::body_height_for(720), 180);
  // The body is 180 high in a tall viewport and gives way to 120 in a low one.
  EXPECT_EQ(FirstDayGoalPopup::body_height_for(300), 120);
}

}  // namespace
}  // namespace aq::notices_test
