/*
 * Opens the notice about waiting rewards in a test host, works its buttons and dimmer, and checks
 * texts, sounds and size. The fixture writes the notice's three signals into one list, so a test
 * compares their order as well as their number. Answers are sent at the press, while "closed"
 * follows after the fade, which is why many checks come after a short wait.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "notices/achievement_ready_popup.hpp"
#include "notices/notice_test_host.hpp"

namespace aq::notices_test {
namespace {

constexpr const char* ROWS = "Window/Margin/Rows/";

struct WaitingReward : ::testing::Test {
  NoticeHost host;
  AchievementReadyPopup* notice = nullptr;
  std::vector<std::string> events;
  void SetUp() override {
    ASSERT_TRUE(host.h.ok());
    host.set_language("ru");
    notice = &host.add<AchievementReadyPopup>();
    notice->go_requested.connect([this] { events.push_back("go"); });
    notice->later_requested.connect([this] { events.push_back("later"); });
    notice->closed.connect([this] { events.push_back("closed"); });
  }
  // The wait lets the opening run before a test presses anything; tests that look at the first
  // frame call open_notice themselves.
  void open(int count) {
    notice->open_notice(count);
    host.wait(0.2);
  }
  bool press(const std::string& path) { return host.press(*notice, ROWS + path); }
  std::string description() { return notice->get_node_as<Label>(std::string(ROWS) + "Description")->text(); }
};

TEST_F(WaitingReward, the_count_picks_the_description_and_survives_a_language_change) {
  // Zero and negative counts share the text for one reward; the plural starts at 2.
  for (int count : {0, -3, 1}) {
    notice->open_notice(count);
    EXPECT_EQ(description(), "Забери её в целях.") << count;
  }
  notice->open_notice(2);
  EXPECT_EQ(description(), "В целях ждут новые награды.");
  host.set_language("en");
  EXPECT_EQ(description(), "New rewards are waiting in the goals.");
}

TEST_F(WaitingReward, go_asks_for_the_goals_once_and_never_later) {
  open(1);
  ASSERT_TRUE(press("Buttons/GoButton"));
  // This press and the two after it arrive before any wait, while the notice is still closing.
  // They must add neither a second "go" nor a "later".
  ASSERT_TRUE(press("Buttons/GoButton"));
  ASSERT_TRUE(press("Buttons/LaterButton"));
  host.h.click({5, 5});
  host.wait(0.2);
  EXPECT_EQ(events, (std::vector<std::string>{"go", "closed"}));
  EXPECT_FALSE(notice->is_shown());
}

TEST_F(WaitingReward, later_the_cross_and_the_dimmer_all_put_it_off) {
  for (const char* way : {"later", "cross", "dimmer"}) {
    SCOPED_TRACE(way);
    events.clear();
    open(1);
    if (std::string(way) == "later") {
      ASSERT_TRUE(press("Buttons/LaterButton"));
    }
    if (std::string(way) == "cross") {
      ASSERT_TRUE(press("Head/CloseButton"));
    }
    if (std::string(way) == "dimmer") host.h.click({5, 5});
    EXPECT_EQ(events, std::vector<std::string>{"later"}) << "before the fade";
    host.wait(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"later", "closed"}));
  }
}

TEST_F(WaitingReward, the_owners_close_sends_only_closed_and_a_hidden_one_sends_nothing) {
  // The notice has not been opened yet, so this close must stay silent.
  notice->close_popup(true);
  EXPECT_TRUE(events.empty());
  open(1);
  notice->close_popup();
  host.wait(0.2);
  EXPECT_EQ(events, std::vector<std::string>{"closed"});
}

TEST_F(WaitingReward, its_sound_plays_once_per_opening_one_frame_after_showing) {
  host.clear_sounds();
  notice->open_notice(1);
  EXPECT_TRUE(host.sounds().empty());
  EXPECT_TRUE(notice->is_shown());
  // The sound is not there right after open_notice and must have come by the end of these frames.
  host.h.step(2);
  EXPECT_EQ(host.sounds(), std::vector<std::string>{"achievement_ready"});
  host.clear_sounds();
  ASSERT_TRUE(press("Buttons/LaterButton"));
  host.wait(0.2);
  // The list was cleared after the opening, so the click alone shows that closing does not repeat
  // the notice's own sound.
  EXPECT_EQ(host.sounds(), std::vector<std::string>{"button"});
}

TEST(WaitingRewardSize, is_between_320_and_400_wide_and_at_least_170_high) {
  EXPECT_EQ(AchievementReadyPopup::window_size_for({1280, 720}).x, 400);
  // The floor wins over the viewport: at 300 wide the window is still 320.
  EXPECT_EQ(AchievementReadyPopup::window_size_for({300, 300}).x, 320);
  EXPECT_GE(AchievementReadyPopup::window_size_for({300, 300}).y, 170);
}

}  // namespace
}  // namespace aq::notices_test
