#include "aquarium/stories/aquarium_stories.hpp"

#include <gtest/gtest.h>

#include "aquarium/stories/first_tutorials.hpp"
#include "aquarium/stories/fish_news_notices.hpp"
#include "aquarium/stories/goal_prompts.hpp"
#include "aquarium/stories/story_test_host.hpp"

namespace aq::stories_test {
namespace {

Record young(const std::string& uid, const std::string& sex, const std::string& color = "kot_green",
             int64_t age_seconds = 7200) {
  // Birth is counted back from the host's start time, so the default 7200 s gives a fish two hours
  // old.
  const int64_t born = StoryTestHost::START_UNIX - age_seconds;
  return Record{{"fish_uid", uid}, {"species_id", "kotfish"}, {"sex", sex}, {"color_id", color},
                {"created_unix", born}, {"born_unix", born}};
}

struct AquariumStoriesTest : testing::Test {
  StoryTestHost host;
  AquariumStories* stories = nullptr;

  void SetUp() override {
    host.place();
    stories = &host.screen->add<AquariumStories>(host);
    stories->install();
    stories->tutorials().install();  // as the screen does, after its buttons
    host.h.step();
  }
  template <typename T>
  T* window(const char* name) {
    return host.window<T>(name);
  }
  StandInReady* notice() { return window<StandInReady>(GoalPrompts::READY_WINDOW_NAME); }
  StandInFirstDay* card() { return window<StandInFirstDay>(GoalPrompts::FIRST_DAY_WINDOW_NAME); }
  StandInGoals* goals() { return dynamic_cast<StandInGoals*>(host.goals_window()); }
};

TEST_F(AquariumStoriesTest, AFirstVisitLeadsFromTheWaitingRewardThroughTheClaimToTheFirstDayCard) {
  stories->after_setup();
  host.wait_seconds(0.3);
  ASSERT_EQ(notice()->opens, (std::vector<std::string>{"1"}));
  // The first-day card is not even created while the reward notice is on screen.
  EXPECT_EQ(card(), nullptr);
  notice()->press(true);
  host.h.step();
  ASSERT_TRUE(goals()->is_open());
  const int64_t feed = host.state->get_feed_stock();
  stories->goal_prompts().on_achievement_claim_requested("first_cup_placed");
  // The claim adds 3 feed and is read back from the save, so it has to be written at once and not
  // only kept in memory.
  EXPECT_EQ(host.saved()["feed_stock"].get<int64_t>(), feed + 3);
  goals()->set_visible(false);
  stories->goal_prompts().on_achievements_popup_closed();
  host.wait_seconds(0.7);
  ASSERT_NE(card(), nullptr);
  EXPECT_EQ(card()->opens, (std::vector<std::string>{"first_two_fish"}));
  // Declining the card is remembered: its goal turns up among the dismissed ids at the end of the
  // test.
  card()->press(false);
  host.h.step(2);
  // Two fry bought: the residents tutorial's card comes at once, the new reward's notice waits
  // behind it and opens after the residents list the card leads to.
  host.place()["fish"] = Record::array({young("f", "female", "kot_green", 30), young("m", "male", "kot_green", 30)});
  stories->on_purchase(true);
  stories->on_non_visual_refresh();  // the screen's refresh after the purchase
  host.wait_seconds(0.7);
  auto* tutorial = window<Node>(FirstTutorials::OVERLAY_NAME);
  ASSERT_TRUE(tutorial->is_visible());
  EXPECT_TRUE(stories->tutorials().residents_button_attention_enabled());
  EXPECT_TRUE(host.queue->is_queued("achievement_ready"));
  ASSERT_TRUE(host.h.press("UI/FirstResidentsEventsTutorialOverlay/Card/Margin/Content/ActionButton"));
  host.h.step();
  EXPECT_EQ(host.jumps.back(), StoryJump::Residents);
  // Still the one opening from the start of the visit: the second notice is queued but held back
  // while the player is at the residents.
  EXPECT_EQ(notice()->opens.size(), 1u);
  host.other_window_open = false;  // the residents list closes after a sale
  // With the other window gone, this call makes the queue try again and show the notice that
  // waited.
  stories->on_residents_changed();
  host.h.step();
  EXPECT_EQ(notice()->opens.size(), 2u);
  EXPECT_TRUE(host.saved()["first_residents_tutorial_done"].get<bool>());
  EXPECT_EQ(host.saved()["first_day_guide"]["dismissed_goal_ids"], Record::array({"first_two_fish"}));
}

TEST_F(AquariumStoriesTest, NoticesDueAtOnceComeOneAfterAnotherInPriorityOrder) {
  // With the first reward already claimed, the two fish below supply the reward that the notice is
  // about.
  host.state->claimed_achievements["first_cup_placed"] = true;
  host.place()["fish"] = Record::array({young("f", "female"), young("m", "male")});
  host.state->pending_fish_species_unlocks.push_back("fish_03_mosquito_tail");
  // Holds every window back. Otherwise the first entry would open at once and the full order could
  // not be read from the queue.
  host.other_window_open = true;
  stories->fish_news().check_pending_fish_unlocks();  // the screen's start-up step before these
  stories->after_setup();
  stories->on_live_step_changed({young("gold", "female", "kot_gold")}, {}, Record::array());
  host.wait_seconds(0.7);
  std::vector<std::string> order;
  for (const Record& entry : host.queue->entries()) order.push_back(ModalEventQueue::key_of(entry));
  // The order follows priority, not arrival: the species unlock was checked first, yet the birth
  // stands ahead of it. The unlock's key carries the species id as well as the type.
  EXPECT_EQ(order, (std::vector<std::string>{"fish_birth", "fish_unlock:fish_03_mosquito_tail",
                                             "achievement_ready"}));
  host.other_window_open = false;
  host.queue->try_show_next();
  auto* birth = window<StandInBirth>(FishNewsNotices::BIRTH_WINDOW_NAME);
  auto* unlock = window<StandInUnlock>(FishNewsNotices::UNLOCK_WINDOW_NAME);
  ASSERT_EQ(birth->opens, (std::vector<std::string>{"gold"}));
  EXPECT_TRUE(unlock->opens.empty());
  // Each finish_close frees the queue for exactly one more window, so the unlock opens here while
  // the reward notice still waits.
  birth->finish_close();
  host.h.step();
  ASSERT_EQ(unlock->opens.size(), 1u);
  EXPECT_TRUE(notice()->opens.empty());
  unlock->finish_close();
  host.h.step();
  ASSERT_EQ(notice()->opens.size(), 1u);
  // Once its notice has been shown, the species is gone from the saved pending list and will not
  // be announced again from it.
  EXPECT_EQ(host.saved()["pending_fish_species_unlocks"], Record::array());
}

}  // namespace
}  // namespace aq::stories_test
