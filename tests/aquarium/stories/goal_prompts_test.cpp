/*
 * Checks the prompts around goals: the notice that rewards are ready, the first-day card, the
 * goals button and the claiming of rewards. Delayed checks look at the state and put entries into
 * the host's shared queue, which opens one window at a time. Announced ids, the blink flag and
 * dismissed cards live in the saved state, so many expectations read the save instead of memory.
 * Tests must let time pass after scheduling a check and step the host after pressing a button.
 */
#include "aquarium/stories/goal_prompts.hpp"

#include <gtest/gtest.h>

#include "aquarium/stories/fish_news_notices.hpp"
#include "aquarium/stories/goal_rewards.hpp"
#include "aquarium/stories/story_test_host.hpp"

namespace aq::stories_test {
namespace {

Record adult(const std::string& uid, const std::string& sex, int64_t now) {
  return Record{{"fish_uid", uid}, {"species_id", "kotfish"}, {"sex", sex}, {"color_id", "kot_green"},
                {"created_unix", now - 3600}, {"born_unix", now - 3600}, {"state", "adult"}};
}

struct GoalPromptsTest : testing::Test {
  StoryTestHost host;
  GoalRewards rewards{host};
  FishNewsNotices* news = nullptr;
  GoalPrompts* prompts = nullptr;

  void SetUp() override {
    news = &host.screen->add<FishNewsNotices>(host);
    news->install();
    prompts = &host.screen->add<GoalPrompts>(host, rewards, news);
    prompts->install();
    // Having a place is enough to make first_cup_placed ready, so every test in this fixture
    // starts with one claimable goal.
    host.place();
    host.h.step();
  }
  // The pair makes first_two_fish ready as well, next to the goal met by the place itself.
  void add_two_fish() {
    SlotRecord& slot = host.place();
    slot["fish"] = Record::array({adult("f1", "female", StoryTestHost::START_UNIX),
                                  adult("m1", "male", StoryTestHost::START_UNIX)});
  }
  StandInReady* notice() { return host.window<StandInReady>(GoalPrompts::READY_WINDOW_NAME); }
  StandInFirstDay* card() { return host.window<StandInFirstDay>(GoalPrompts::FIRST_DAY_WINDOW_NAME); }
  StandInGoals* goals() { return dynamic_cast<StandInGoals*>(host.goals_window()); }
  // Schedules the check and waits past its delay, so on return it has run and its entry has had a
  // chance to open.
  void run_ready_check() {
    prompts->schedule_achievement_ready_notice_check();
    host.wait_seconds(0.3);
  }
  void run_first_day_check() {
    prompts->schedule_first_day_goal_popup_check();
    host.wait_seconds(0.7);
  }
  // Reads the ids from the save, which proves they were written out and not just kept in memory.
  std::vector<std::string> saved_notified() {
    return rec::to_text_list(host.saved()["achievement_notice_state"]["last_notified_ids"]);
  }
};

TEST_F(GoalPromptsTest, TwoGoalsReadyAtOnceGiveOneNoticeForSeveralAndGoOpensTheAvailableTab) {
  add_two_fish();
  run_ready_check();
  ASSERT_NE(notice(), nullptr);
  // The window logs the number of goals it was opened for, so one opening with 2 means the goals
  // share a notice.
  ASSERT_EQ(notice()->opens, (std::vector<std::string>{"2"}));
  EXPECT_EQ(saved_notified(), (std::vector<std::string>{"first_cup_placed", "first_two_fish"}));
  EXPECT_TRUE(host.saved()["achievement_notice_state"]["goals_button_blink"].get<bool>());
  // True presses the button that leads to the goals, false the one for later. Going there settles
  // the blink, while later leaves it on.
  notice()->press(true);
  host.h.step();
  EXPECT_FALSE(host.saved()["achievement_notice_state"]["goals_button_blink"].get<bool>());
  ASSERT_TRUE(goals()->is_open());
  EXPECT_EQ(goals()->tab, "available");
  EXPECT_TRUE(goals()->attention);
  EXPECT_EQ(goals()->data["available"][0]["id"], "first_cup_placed");
  EXPECT_EQ(host.prepares.back(), "achievement_ready_goals");
  EXPECT_EQ(host.events_panel_closes, 1);
  // The queue must be released once the notice is done, or later entries would never get their
  // turn.
  EXPECT_TRUE(host.queue->active_id().empty());
}

TEST_F(GoalPromptsTest, LaterKeepsTheButtonBlinkingAndEachGoalIsAnnouncedOnce) {
  run_ready_check();
  ASSERT_EQ(notice()->opens, (std::vector<std::string>{"1"}));
  notice()->press(false);
  host.h.step();
  EXPECT_TRUE(host.saved()["achievement_notice_state"]["goals_button_blink"].get<bool>());
  EXPECT_FALSE(goals()->is_open());
  // The goal is still ready but already listed as announced, so this check keeps the button
  // blinking without a second notice.
  run_ready_check();
  EXPECT_EQ(notice()->opens.size(), 1u);
  EXPECT_TRUE(host.blinking());
  // Blink flag off and everything announced: the button only stays still.
  host.state->achievement_notice_state["goals_button_blink"] = false;
  run_ready_check();
  EXPECT_FALSE(host.blinking());
  EXPECT_EQ(notice()->opens.size(), 1u);
}

TEST_F(GoalPromptsTest, AGoalReadyWhileTheGoalsWindowIsOpenIsMarkedWithoutANotice) {
  // The player is already looking at the goals, so the check records the id and marks the window
  // instead of blinking the button or queueing a notice.
  goals()->open_with_data(rewards.build_achievements_popup_data());
  run_ready_check();
  EXPECT_TRUE(notice()->opens.empty());
  EXPECT_EQ(saved_notified(), (std::vector<std::string>{"first_cup_placed"}));
  EXPECT_FALSE(host.blinking());
  EXPECT_TRUE(goals()->attention);
}

TEST_F(GoalPromptsTest, AGoalReadyWhileTheNoticeIsShownIsMarkedAndBlinksButGetsNoSecondNotice) {
  run_ready_check();
  ASSERT_EQ(notice()->opens.size(), 1u);
  // The second goal becomes ready while the first notice is on screen. It is recorded as announced
  // at once and no entry is queued, so the blinking button is its only sign.
  add_two_fish();
  run_ready_check();
  EXPECT_EQ(saved_notified(), (std::vector<std::string>{"first_cup_placed", "first_two_fish"}));
  EXPECT_TRUE(host.blinking());
  EXPECT_TRUE(host.queue->entries().empty());
  notice()->press(false);
  host.h.step(3);
  EXPECT_EQ(notice()->opens.size(), 1u);
}

// The entry of two announced goals at its turn: it opens while either can still be claimed and
// drops itself, with no notice, once both were claimed while it waited.
TEST_F(GoalPromptsTest, AWaitingRewardEntryOpensOnlyWhileOneOfItsGoalsIsStillReady) {
  struct Case {
    const char* what;
    std::vector<std::string> claimed;
    bool opens;
  };
  const Case cases[] = {
      {"none claimed", {}, true},
      {"one of the two claimed", {"first_cup_placed"}, true},
      {"both claimed", {"first_cup_placed", "first_two_fish"}, false},
  };
  add_two_fish();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Claims are reset for each case because all three run on the same state.
    host.state->claimed_achievements = Record::object();
    for (const std::string& id : c.claimed) host.state->claimed_achievements[id] = true;
    // The log of openings grows across the cases, so each one compares with the count before its
    // own entry.
    const size_t opened_before = notice()->opens.size();
    // Queued directly, which skips the filter for announced ids; otherwise only the first case
    // could get an entry.
    host.queue->enqueue(Record{{"type", "achievement_ready"}, {"ids", {"first_cup_placed", "first_two_fish"}}});
    host.h.step();
    EXPECT_EQ(notice()->opens.size() - opened_before, c.opens ? 1u : 0u);
    EXPECT_EQ(host.queue->active_id(), c.opens ? "achievement_ready" : "");
    // An open notice must be closed to free the queue for the next case.
    if (c.opens) notice()->press(false);
    host.h.step();
  }
}

TEST_F(GoalPromptsTest, NoReadyGoalSwitchesTheAttentionOffAndChecksDoNotPileUp) {
  host.state->claimed_achievements["first_cup_placed"] = true;
  prompts->schedule_achievement_ready_notice_check();
  // The second call joins the pending check. The single attention value recorded below shows that
  // one check ran, not two.
  prompts->schedule_achievement_ready_notice_check();
  EXPECT_TRUE(prompts->achievement_ready_check_pending());
  host.wait_seconds(0.3);
  EXPECT_FALSE(prompts->achievement_ready_check_pending());
  EXPECT_EQ(host.attention, (std::vector<bool>{false}));
  // A check that fires after the screen started to leave does nothing.
  host.state->claimed_achievements.erase("first_cup_placed");
  prompts->schedule_achievement_ready_notice_check();
  host.running = false;
  host.wait_seconds(0.3);
  EXPECT_TRUE(notice()->opens.empty());
}

TEST_F(GoalPromptsTest, TheFirstDayCardWaitsForAnOpenShopThenShowsTheNextGoal) {
  host.other_window_open = true;
  // With a window open the check queues nothing and stays pending. It then repeats by itself,
  // which is why the next wait needs no new scheduling.
  run_first_day_check();
  EXPECT_TRUE(host.queue->entries().empty());
  EXPECT_TRUE(prompts->first_day_check_pending());
  host.other_window_open = false;
  host.wait_seconds(0.7);
  ASSERT_NE(card(), nullptr);
  // The place already meets the cup goal, so the card names the next one, two fish.
  EXPECT_EQ(card()->opens, (std::vector<std::string>{"first_two_fish"}));
  EXPECT_EQ(host.prepares.back(), "first_day_goal");
}

TEST_F(GoalPromptsTest, ADismissedCardNeverReturnsAndTheNextComesOnceItsGoalIsTheNextUnmetOne) {
  add_two_fish();
  // The rewards waiting meanwhile were announced before, so no notice comes between the cards.
  rewards.mark_achievement_ready_ids_notified({"first_cup_placed", "first_two_fish", "first_ground"});
  run_first_day_check();
  ASSERT_EQ(card()->opens, (std::vector<std::string>{"first_ground"}));
  card()->press(false);
  host.h.step(2);
  EXPECT_EQ(host.saved()["first_day_guide"]["dismissed_goal_ids"], Record::array({"first_ground"}));
  // The dismissed goal is still the next unmet one, so the guide waits there instead of skipping
  // ahead to the plant.
  run_first_day_check();
  // Unlike the reward notice, the card cannot be found once it has closed, so its log starts
  // afresh with each new card.
  EXPECT_EQ(card(), nullptr);
  EXPECT_TRUE(host.queue->entries().empty());
  // Laying the ground meets the dismissed goal and moves the chain on to first_plant.
  host.place()["ground_id"] = "ground_sand_01";
  run_first_day_check();
  ASSERT_NE(card(), nullptr);
  EXPECT_EQ(card()->opens, (std::vector<std::string>{"first_plant"}));
  // Its goals button dismisses it too and opens the goals on the available tab.
  card()->press(true);
  host.h.step(2);
  EXPECT_TRUE(goals()->is_open());
  EXPECT_EQ(goals()->tab, "available");
  EXPECT_EQ(host.saved()["first_day_guide"]["dismissed_goal_ids"], Record::array({"first_ground", "first_plant"}));
}

TEST_F(GoalPromptsTest, TheCardIsOnlyForTheGuidesPlaceAndAnExhaustedChainCompletesTheGuide) {
  // The guide belongs to slot 0; from another slot the check neither queues a card nor marks the
  // guide as completed.
  host.state->current_slot_id = 1;
  run_first_day_check();
  EXPECT_TRUE(host.queue->entries().empty());
  host.state->current_slot_id = 0;
  // Claimed goals count as met, so claiming all of these leaves the chain without a next goal. The
  // check then completes the guide instead of queueing a card.
  for (const char* id : {"first_cup_placed", "first_two_fish", "first_ground", "first_plant", "first_pair_started",
                         "first_newborn", "first_sale", "first_large_bush", "buy_jar3l"}) {
    host.state->claimed_achievements[id] = true;
  }
  run_first_day_check();
  EXPECT_TRUE(host.queue->entries().empty());
  EXPECT_TRUE(host.saved()["first_day_guide"]["completed"].get<bool>());
}

TEST_F(GoalPromptsTest, TheFirstPairCountsOnlyOnTheGuidesPlace) {
  // A pair started in slot 1 must leave no mark. The same call for slot 0 sets the flag in the
  // state and in the save.
  prompts->register_first_day_pair_started(1);
  EXPECT_FALSE(rec::get_bool(host.saved()["slot_data"]["1"], "first_pair_started"));
  prompts->register_first_day_pair_started(0);
  EXPECT_TRUE(rec::get_bool(host.state->get_slot_data(0), "first_pair_started"));
  EXPECT_TRUE(host.saved()["slot_data"]["0"]["first_pair_started"].get<bool>()) << host.saved()["slot_data"].dump();
}

TEST_F(GoalPromptsTest, AClaimPaysSavesRefreshesTellsTheWindowAndStopsTheBlinkWithTheLastReward) {
  add_two_fish();
  goals()->open_with_data(rewards.build_achievements_popup_data());
  const int64_t coins = host.state->fish_coins;
  // The cup reward is left for later on purpose, so the attention must survive this claim and end
  // with the next one.
  prompts->on_achievement_claim_requested("first_two_fish");
  EXPECT_EQ(host.saved()["fish_coins"].get<int64_t>(), coins + 5);
  EXPECT_EQ(goals()->toasts, (std::vector<std::string>{"goals.reward_received.toast"}));
  EXPECT_TRUE(goals()->attention);  // the cup's reward still waits
  EXPECT_EQ(host.refreshes, (std::vector<StoryRefresh>{StoryRefresh::Full, StoryRefresh::NonVisual}));
  EXPECT_TRUE(host.attention.empty());
  prompts->on_achievement_claim_requested("first_cup_placed");
  EXPECT_FALSE(goals()->attention);
  EXPECT_EQ(host.attention, (std::vector<bool>{false}));
  // A claim can change both which goal comes next and which rewards are waiting, so it schedules
  // both checks again.
  EXPECT_TRUE(prompts->first_day_check_pending());
  EXPECT_TRUE(prompts->achievement_ready_check_pending());
  // A refused claim changes nothing and shows nothing.
  prompts->on_achievement_claim_requested("first_cup_placed");
  prompts->on_achievement_claim_requested("no_such_goal");
  // Two accepted claims give two toasts and two refreshes each, four in all; the refused ones must
  // add nothing to either count.
  EXPECT_EQ(goals()->toasts.size(), 2u);
  EXPECT_EQ(host.refreshes.size(), 4u);
}

TEST_F(GoalPromptsTest, TheGoalsButtonOpensTheAvailableTabOnlyWhileItBlinks) {
  // The tab is set to a different value first, so finding it unchanged proves that a press without
  // blinking leaves the choice alone.
  goals()->tab = "claimed";
  prompts->on_achievements_button_pressed();
  EXPECT_TRUE(goals()->is_open());
  EXPECT_EQ(goals()->tab, "claimed");
  EXPECT_TRUE(goals()->attention);
  goals()->set_visible(false);
  host.set_goals_button_attention(true);
  prompts->on_achievements_button_pressed();
  EXPECT_EQ(goals()->tab, "available");
  EXPECT_FALSE(host.saved()["achievement_notice_state"]["goals_button_blink"].get<bool>());
  EXPECT_EQ(host.prepares, (std::vector<std::string>{"achievements_popup", "achievements_popup"}));
  EXPECT_EQ(host.events_panel_closes, 2);
}

TEST_F(GoalPromptsTest, ClaimingTheJarFinishesTheGuideWithTheClaim) {
  // The slot's type and the place record both name the jar, which keeps the two descriptions of
  // the slot in agreement before the claim.
  host.state->slot_aquarium_types[0] = "jar3l";
  host.place()["aquarium_id"] = "jar3l";
  prompts->on_achievement_claim_requested("buy_jar3l");
  // Read straight after the claim with no waiting, so the completed guide must come from the claim
  // itself and not from the delayed check.
  const Record saved = host.saved();
  EXPECT_TRUE(saved["claimed_achievements"]["buy_jar3l"].get<bool>());
  EXPECT_TRUE(saved["first_day_guide"]["completed"].get<bool>());
}

TEST(GoalRewardsTest, TheRewardSoundFollowsTheRewardType) {
  // Both the type and the amount matter. The three coin spellings share one sound and other types
  // get the general one, but a zero amount or an empty type stays silent.
  struct Case {
    const char* type;
    int amount;
    GoalRewards::RewardSound sound;
  } cases[] = {{"coins", 5, GoalRewards::RewardSound::CoinGain},   {"fishcoins", 1, GoalRewards::RewardSound::CoinGain},
               {"fish_coins", 2, GoalRewards::RewardSound::CoinGain}, {"feed", 3, GoalRewards::RewardSound::Reward},
               {"decor_unlock", 1, GoalRewards::RewardSound::Reward}, {"coins", 0, GoalRewards::RewardSound::None},
               {"", 4, GoalRewards::RewardSound::None}};
  for (const Case& c : cases) {
    EXPECT_EQ(GoalRewards::claim_reward_sound(Record{{"reward_type", c.type}, {"reward_amount", c.amount}}), c.sound)
        << c.type << " " << c.amount;
  }
}

TEST(GoalRewardsTest, AnnouncedIdsAreKeptInOrderWithoutDuplicatesOrBlanks) {
  StoryTestHost host;
  GoalRewards rewards(host);
  // The stored list is untidy on purpose: the blank must disappear and the number 7 must be
  // treated as the text "7".
  host.state->achievement_notice_state["last_notified_ids"] = Record::array({"a", "", 7});
  // Both "a" and "7" are already announced and the blank is dropped, which leaves b and c in the
  // order given.
  EXPECT_EQ(rewards.get_unnotified_ready_achievement_ids({"a", "b", "", "7", "c"}),
            (std::vector<std::string>{"b", "c"}));
  // New ids go after the old ones: b is added once although it comes twice, and a keeps its first
  // place, giving a, 7, b.
  rewards.mark_achievement_ready_ids_notified({"b", "a", "", "b"});
  EXPECT_EQ(rec::to_text_list(host.state->achievement_notice_state["last_notified_ids"]),
            (std::vector<std::string>{"a", "7", "b"}));
  EXPECT_TRUE(rec::to_text_list(Record("not a list")).empty());
}

}  // namespace
}  // namespace aq::stories_test
