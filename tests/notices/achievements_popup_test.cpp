/*
 * Exercises the goals window through its fixture: which cards a tab shows, how scroll and tab
 * survive updates, which goal draws attention, and how claims and toasts behave. Tests hand it a
 * record of lists and then read cards, markers and labels back from the node tree. A claim goes
 * out to the owner, which changes the game state, and the window then shows the result. Toast and
 * scroll checks depend on the order of waits and layouts.
 */
#include <gtest/gtest.h>

#include "notices/goals_window_fixture.hpp"

namespace aq::notices_test {
namespace {

using TabId = AchievementsPopup::TabId;

TEST(GoalsWindowSize, follows_the_viewport_down_to_its_floor) {
  EXPECT_EQ(AchievementsPopup::window_size_for({1280, 720}), (Vector2{760, 520}));
  EXPECT_EQ(AchievementsPopup::window_size_for({400, 300}), (Vector2{352, 300}));
  // Below the floor the width stops following: a viewport of 300 still gives 320.
  EXPECT_EQ(AchievementsPopup::window_size_for({300, 280}).x, 320);
}

TEST_F(GoalsWindow, opens_on_the_goals_of_the_bundle_and_keeps_its_tab_across_closing) {
  open(bundle());
  EXPECT_TRUE(goals->is_shown());
  EXPECT_EQ(goals->active_tab(), TabId::AVAILABLE);
  EXPECT_NE(card("first_cup_placed"), nullptr);
  EXPECT_EQ(goals->get_node_as<Label>("Window/Margin/Rows/Header/Title")->text(), "Достижения");
  EXPECT_EQ(tab("Claimed")->text(), "Получено");
  ASSERT_TRUE(host.h.press("UI/AchievementsPopup/Window/Margin/Rows/Tabs/Claimed"));
  // An empty tab is not blank: it holds one node, EmptyText, whose wording depends on the tab.
  EXPECT_EQ(shown_card_names(), std::vector<std::string>{"EmptyText"});
  EXPECT_EQ(goals->cards()->get_node_as<Label>("EmptyText")->text(), "Пока пусто. Рыбы делают вид, что заняты.");
  // A click near the corner lands outside the window and closes it. The signal is counted at once,
  // without a wait.
  host.h.click({8, 8});
  EXPECT_FALSE(goals->is_shown());
  EXPECT_EQ(closed, 1);
  goals->close_popup();
  EXPECT_EQ(closed, 1) << "a close while hidden sends nothing";
  open(bundle());
  // Opening again with the same data must not go back to the first tab; the claimed tab chosen
  // before the close is still active.
  EXPECT_EQ(goals->active_tab(), TabId::CLAIMED);
}

TEST_F(GoalsWindow, a_bundle_with_missing_or_wrong_parts_gives_empty_tabs) {
  // The first list is a string and the second mixes a number and a text with one proper record.
  // Wrong parts are dropped one by one, so the record with id "g" still gets its card.
  open({{"available", "not a list"}, {"claimed", Record::array({1, "x", Record{{"id", "g"}, {"status", "claimed"}}})}});
  EXPECT_EQ(shown_card_names(), std::vector<std::string>{"EmptyText"});
  goals->show_tab("claimed");
  EXPECT_EQ(shown_card_names(), std::vector<std::string>{"Card_g"});
  goals->show_tab("decor");
  EXPECT_EQ(goals->cards()->get_node_as<Label>("EmptyText")->text(),
            "Декора пока нет. Комната ждёт, когда её перестанут игнорировать.");
  // Here the whole bundle has the wrong type, a list in place of an object, and must count as
  // empty.
  goals->update_data(Record::array());
  goals->show_tab("rare");
  EXPECT_EQ(shown_card_names(), std::vector<std::string>{"EmptyText"});
}

TEST_F(GoalsWindow, a_loosely_written_tab_name_selects_and_an_unknown_one_changes_nothing) {
  Record data{{"available", Record::array()}};
  // Twelve cards make the list long enough to be scrolled to 120.
  for (int i = 0; i < 12; ++i) data["available"].push_back(Record{{"id", "g" + std::to_string(i)}, {"status", "locked"}});
  open(data);
  goals->card_list()->set_scroll_offset(120);
  goals->show_tab("bogus");
  EXPECT_EQ(goals->active_tab(), TabId::AVAILABLE);
  EXPECT_DOUBLE_EQ(goals->card_list()->scroll_offset(), 120);
  // Blanks and letter case are ignored, and "collection" is another name for the rare tab.
  goals->show_tab("  COLLECTION ");
  EXPECT_EQ(goals->active_tab(), TabId::RARE);
  goals->show_tab("Available");
  EXPECT_EQ(goals->active_tab(), TabId::AVAILABLE);
  // The tab switches rebuilt the cards, so they are laid out before the list is scrolled again.
  host.h.tree().layout();
  goals->card_list()->set_scroll_offset(120);
  host.clear_sounds();
  ASSERT_TRUE(host.h.press("UI/AchievementsPopup/Window/Margin/Rows/Tabs/Available"));
  EXPECT_DOUBLE_EQ(goals->card_list()->scroll_offset(), 120) << "a press on the active tab keeps the scroll";
  EXPECT_EQ(host.sounds(), std::vector<std::string>{"button"});
  goals->update_data(data);
  host.h.tree().layout();
  EXPECT_DOUBLE_EQ(goals->card_list()->scroll_offset(), 120) << "fresh data keeps the scroll where its cards reach";
  // Choosing a tab from code goes back to the top even when that tab is already active, unlike a
  // press on its button.
  goals->show_tab("available");
  EXPECT_DOUBLE_EQ(goals->card_list()->scroll_offset(), 0);
}

TEST_F(GoalsWindow, attention_marks_only_the_first_ready_goal_and_the_goals_tab) {
  const Record data{{"available", Record::array({Record{{"id", "a"}, {"status", "ready"}}, Record{{"id", "b"}, {"status", "ready"}},
                                                 Record{{"id", "c"}, {"status", "locked"}}})}};
  open(data);
  goals->set_attention_enabled(true);
  // Goal "b" is ready too, but the mark goes to the first ready one in list order.
  EXPECT_EQ(goals->attention_card_id(), "a");
  EXPECT_EQ(*card("a")->marker("attention"), true);
  EXPECT_EQ(*card("b")->marker("attention"), false);
  EXPECT_EQ(*tab("Available")->marker("attention"), true);
  goals->show_tab("decor");
  EXPECT_EQ(*tab("Available")->marker("attention"), true) << "whichever tab is active";
  // With just a locked goal left, the id becomes empty and the tab loses its mark along with the
  // card.
  goals->update_data({{"available", Record::array({Record{{"id", "c"}, {"status", "locked"}}})}});
  EXPECT_EQ(goals->attention_card_id(), "");
  EXPECT_EQ(*tab("Available")->marker("attention"), false);
}

TEST_F(GoalsWindow, a_claim_pays_through_the_owner_with_its_sound_and_toast_and_no_click) {
  // The cup in slot 0, made the current slot, is what the goal asks for; the check of the
  // attention id below confirms that it is ready before the claim.
  host.state->set_slot_aquarium(0, "cup");
  host.state->current_slot_id = 0;
  open(bundle());
  goals->set_attention_enabled(true);
  ASSERT_EQ(goals->attention_card_id(), "first_cup_placed");
  // The reward is compared as a difference, 3 more than before, so the starting stock does not
  // matter.
  const int64_t feed_before = host.state->feed_stock;
  host.clear_sounds();
  ASSERT_TRUE(press_card_button("first_cup_placed", "ClaimButton"));
  EXPECT_EQ(claims, std::vector<std::string>{"first_cup_placed"});
  EXPECT_EQ(host.state->feed_stock, feed_before + 3);
  EXPECT_EQ(host.sounds(), std::vector<std::string>{"reward"}) << "the claim button makes no click";
  EXPECT_TRUE(goals->toast_label()->is_visible_in_tree());
  EXPECT_EQ(goals->toast_label()->text(), "Награда получена");
  // The claimed goal leaves the available tab at once, and with it goes the attention, as no other
  // goal is ready.
  EXPECT_EQ(goals->attention_card_id(), "");
  EXPECT_EQ(card("first_cup_placed"), nullptr);
  host.wait(1.7);
  EXPECT_FALSE(goals->toast_label()->is_visible_in_tree());
  goals->show_tab("claimed");
  EXPECT_NE(card("first_cup_placed"), nullptr);
  EXPECT_EQ(card_label("first_cup_placed", "Status")->text(), "Получено");
}

TEST_F(GoalsWindow, a_second_toast_replaces_the_first_and_runs_its_full_time) {
  open(bundle());
  goals->show_status_toast("one");
  host.wait(0.8);
  goals->show_status_toast("two");
  EXPECT_EQ(goals->toast_label()->text(), "two");
  // At this point 2.2 seconds have passed since the first toast and 1.4 since the second. A timer
  // left over from the first would have hidden the label by now; the second ends between 1.4 and
  // 1.7 seconds.
  host.wait(1.4);
  EXPECT_TRUE(goals->toast_label()->is_visible_in_tree());
  host.wait(0.3);
  EXPECT_FALSE(goals->toast_label()->is_visible_in_tree());
}

TEST_F(GoalsWindow, a_refusal_shows_the_game_states_text_and_else_that_an_aquarium_is_needed) {
  open(bundle());
  goals->show_refusal_toast("Декор ещё не открыт.");
  EXPECT_EQ(goals->toast_label()->text(), "Декор ещё не открыт.");
  // An empty reason selects the general text, looked up in the language of the moment, as the
  // English call below shows.
  goals->show_refusal_toast("");
  EXPECT_EQ(goals->toast_label()->text(), "Нужен аквариум");
  host.set_language("en");
  goals->show_refusal_toast("");
  EXPECT_EQ(goals->toast_label()->text(), "Needs an aquarium");
}

TEST_F(GoalsWindow, the_language_renames_tabs_and_cards_while_hidden) {
  open(bundle());
  // Closing first proves that the texts follow the language without the window being shown or
  // opened again.
  goals->close_popup();
  host.set_language("en");
  EXPECT_EQ(goals->get_node_as<Label>("Window/Margin/Rows/Header/Title")->text(), "Achievements");
  EXPECT_EQ(tab("Rare")->text(), "Rarities");
  EXPECT_EQ(goals->card_list()->get_node_as<Label>("Cards/Card_first_cup_placed/Margin/Row/Texts/Title")->text(),
            host.l10n->t("goals.achievement.first_cup_placed.title"));
}

}  // namespace
}  // namespace aq::notices_test
