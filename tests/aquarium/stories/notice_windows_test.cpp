// The game's own notice windows under the layouts the story pieces build them from.
#include <gtest/gtest.h>

#include "aquarium/stories/aquarium_stories.hpp"
#include "aquarium/stories/fish_news_notices.hpp"
#include "aquarium/stories/goal_prompts.hpp"
#include "aquarium/stories/story_test_host.hpp"
#include "notices/achievement_ready_popup.hpp"
#include "notices/achievements_popup.hpp"
#include "notices/fish_birth_popup.hpp"
#include "notices/notice_layouts.hpp"

namespace aq::stories_test {
namespace {

// The layout is built as a loose node that is never put in the tree. A null node and a node
// without the face both give false, since dynamic_cast of a null pointer is null.
template <typename Face>
bool builds_with_face(StoryTestHost& host, const char* layout) {
  std::unique_ptr<Node> node = host.h.tree().layouts().build(layout);
  return dynamic_cast<Face*>(node.get()) != nullptr;
}

TEST(NoticeWindowsForStories, EveryStoryLayoutBuildsAWindowWithItsFace) {
  StoryTestHost host(false);
  register_notice_layouts(host.h.tree().layouts());
  EXPECT_TRUE(builds_with_face<FishBirthWindow>(host, FISH_BIRTH_POPUP_LAYOUT));
  EXPECT_TRUE(builds_with_face<AchievementReadyWindow>(host, ACHIEVEMENT_READY_POPUP_LAYOUT));
  EXPECT_TRUE(builds_with_face<FirstDayGoalWindow>(host, FIRST_DAY_GOAL_POPUP_LAYOUT));
  EXPECT_TRUE(builds_with_face<RareGuestWindow>(host, RARE_FISH_OFFER_POPUP_LAYOUT));
  EXPECT_TRUE(builds_with_face<AccountantWindow>(host, FISH_ACCOUNTANT_POPUP_LAYOUT));
  EXPECT_TRUE(builds_with_face<GoalAdvisorWindow>(host, GOAL_ADVISOR_POPUP_LAYOUT));
  EXPECT_TRUE(builds_with_face<ShopButtonWindow>(host, FISH_UNLOCK_POPUP_LAYOUT));
  EXPECT_TRUE(builds_with_face<FirstCyclePage>(host, FIRST_CYCLE_COMPLETE_POPUP_LAYOUT));
  // This window is made directly instead of through a layout. The static_cast compiles only while
  // AchievementsPopup derives from GoalsWindow, and a fresh one must report itself closed.
  AchievementsPopup goals;
  EXPECT_FALSE(static_cast<GoalsWindow&>(goals).is_open());
}

TEST(NoticeWindowsForStories, TheRealBirthAndRewardNoticesOpenThroughTheQueueAndReportTheirClose) {
  StoryTestHost host(false);
  register_notice_layouts(host.h.tree().layouts());
  host.place();
  auto& stories = host.screen->add<AquariumStories>(host);
  stories.install();
  const Record gold{{"fish_uid", "gold"}, {"species_id", "kotfish"}, {"sex", "female"}, {"color_id", "kot_gold"},
                    {"created_unix", StoryTestHost::START_UNIX}, {"born_unix", StoryTestHost::START_UNIX}};
  // The birth is asked for before the reward check, and that order decides which notice shows
  // first. The second must wait in the queue although its window already exists.
  stories.fish_news().queue_special_birth_popups({gold}, {});
  stories.goal_prompts().schedule_achievement_ready_notice_check();
  host.wait_seconds(0.3);
  auto* birth = host.window<FishBirthPopup>(FishNewsNotices::BIRTH_WINDOW_NAME);
  auto* ready = host.window<AchievementReadyPopup>(GoalPrompts::READY_WINDOW_NAME);
  ASSERT_NE(birth, nullptr);
  ASSERT_NE(ready, nullptr);
  EXPECT_TRUE(birth->is_shown());
  EXPECT_FALSE(ready->is_shown());
  // Closing the birth notice has to reach the queue, which then brings up the waiting one. The
  // test never tells the queue itself.
  birth->close_popup();
  host.wait_seconds(0.3);
  EXPECT_FALSE(birth->is_shown());
  EXPECT_TRUE(ready->is_shown());
  EXPECT_EQ(host.queue->active_id(), "achievement_ready");
  Node* later = ready->find_descendant("LaterButton");
  ASSERT_NE(later, nullptr);
  // The press goes by the full path, so moving the button inside the window breaks this test even
  // if find_descendant still finds it.
  ASSERT_TRUE(host.h.press("UI/AchievementReadyPopup/Window/Margin/Rows/Buttons/LaterButton"));
  host.wait_seconds(0.3);
  EXPECT_FALSE(ready->is_shown());
  EXPECT_TRUE(host.queue->active_id().empty());
  // This is read back from the save file, so the blink must have been written to disk and not just
  // set in memory.
  EXPECT_TRUE(host.saved()["achievement_notice_state"]["goals_button_blink"].get<bool>());
}

}  // namespace
}  // namespace aq::stories_test
