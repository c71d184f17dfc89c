/*
 * Checks a delayed hint that names the next aquarium to save for, with its price and the player's
 * coins. Scheduling starts a wait, after which the hint opens if the screen is free or stays
 * pending for a later try. The feature is off by default, so the fixture switches it on through
 * the constructor.
 */
#include "aquarium/stories/goal_advisor_hint.hpp"

#include <gtest/gtest.h>

#include "aquarium/stories/story_test_host.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"

namespace aq::stories_test {
namespace {

struct GoalAdvisorTest : testing::Test {
  StoryTestHost host;
  GoalAdvisorHint* hint = nullptr;

  void SetUp() override {
    hint = &host.screen->add<GoalAdvisorHint>(host, true);
    hint->ensure_goal_advisor_popup();
    host.place();
    // The balance has to stay below the price of the jar, since enough coins leave nothing to hint
    // at.
    host.state->fish_coins = 40;
  }
  StandInAdvisor* window() { return host.window<StandInAdvisor>(GoalAdvisorHint::WINDOW_NAME); }
};

TEST(GoalAdvisorSwitchedOff, NothingIsBuiltScheduledOrShown) {
  StoryTestHost host;
  // The build breaks if the default is switched on, because this test relies on constructing the
  // hint without the flag.
  static_assert(!GoalAdvisorHint::GOAL_ADVISOR_ENABLED);
  auto& hint = host.screen->add<GoalAdvisorHint>(host);
  host.place();
  hint.ensure_goal_advisor_popup();
  hint.schedule_goal_advisor_auto_show();
  host.wait_seconds(2.0);
  hint.try_show_goal_advisor_auto();
  EXPECT_EQ(host.screen->ui_layer()->find_child(GoalAdvisorHint::WINDOW_NAME), nullptr);
  EXPECT_TRUE(hint.build_goal_advisor_data().empty());
  EXPECT_TRUE(host.prepares.empty());
}

TEST_F(GoalAdvisorTest, InTheCupTheHintNamesTheJarWithItsPriceAndTheCoinsAfterItsDelay) {
  hint->schedule_goal_advisor_auto_show();
  // The two waits bracket the delay: nothing at 1.3 seconds, open by 1.5.
  host.wait_seconds(1.3);
  EXPECT_TRUE(window()->opens.empty());
  host.wait_seconds(0.2);
  ASSERT_EQ(window()->opens.size(), 1u);
  EXPECT_EQ(window()->goal["price"].get<int64_t>(), AquariumCatalog::get_price("jar3l"));
  EXPECT_EQ(window()->goal["coins"].get<int64_t>(), 40);
  EXPECT_FALSE(window()->goal["title"].get<std::string>().empty());
  EXPECT_EQ(host.prepares, (std::vector<std::string>{"goal_advisor"}));
  // Once per visit.
  window()->finish_close();
  hint->schedule_goal_advisor_auto_show();
  host.wait_seconds(2.0);
  EXPECT_EQ(window()->opens.size(), 1u);
}

TEST_F(GoalAdvisorTest, AnOpenWindowOrABusyEventsPanelKeepsItPendingUntilFree) {
  host.events_panel_busy = true;
  hint->schedule_goal_advisor_auto_show();
  host.wait_seconds(1.5);
  EXPECT_TRUE(hint->pending_auto_show());
  host.events_panel_busy = false;
  host.other_window_open = true;
  // A refused try must leave the hint pending, otherwise the later try would have nothing to show.
  hint->try_show_goal_advisor_auto();
  EXPECT_TRUE(hint->pending_auto_show());
  host.other_window_open = false;
  hint->try_show_goal_advisor_auto();
  EXPECT_FALSE(hint->pending_auto_show());
  EXPECT_EQ(window()->opens.size(), 1u);
}

TEST_F(GoalAdvisorTest, NothingToHintAtWithEnoughCoinsOrOutsideTheCup) {
  // Exactly the price already counts as enough, so this is the boundary value.
  host.state->fish_coins = AquariumCatalog::get_price("jar3l");
  EXPECT_TRUE(hint->build_goal_advisor_data().empty());
  // Zero coins rule out the balance as a reason, leaving the aquarium type alone to silence the
  // hint.
  host.state->fish_coins = 0;
  host.state->current_aquarium_type = "jar3l";
  EXPECT_TRUE(hint->build_goal_advisor_data().empty());
  hint->schedule_goal_advisor_auto_show();
  host.wait_seconds(1.5);
  EXPECT_FALSE(hint->pending_auto_show());
  EXPECT_TRUE(window()->opens.empty());
}

}  // namespace
}  // namespace aq::stories_test
