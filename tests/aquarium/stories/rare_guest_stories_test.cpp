#include "aquarium/stories/rare_guest_stories.hpp"

#include <gtest/gtest.h>

#include "aquarium/stories/goal_rewards.hpp"
#include "aquarium/stories/story_test_host.hpp"
#include "rules/rare/rare_fish_catalog.hpp"

namespace aq::stories_test {
namespace {

constexpr const char* GUEST = RareFishCatalog::RARE_GUEST_UNCLE_BULB_ID;

// Member order matters: rewards is built from host, and rare from both, so they must be declared
// in this order. Destruction runs the other way, with host going last.
struct RareGuestTest : testing::Test {
  StoryTestHost host;
  GoalRewards rewards{host};
  RareGuestStories rare{host, rewards};

  void SetUp() override {
    rare.install();
    host.place();
  }
  // One frame of the screen: the poll, then the frame's deferred calls.
  void frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      rare.update_rare_fish_system(false);
      host.h.step();
    }
  }
  StandInRare* window() { return host.window<StandInRare>(RareGuestStories::WINDOW_NAME); }
  // Writes into the live record that place() returns by reference, replacing the whole plant list
  // with a single plant. It also makes place 0 current again.
  void plant_bubble_weed() {
    host.place()["plants"] = Record::array({Record{{"plant_id", "bubble_weed"}, {"uid", "bw1"}}});
  }
  // Moves the clock by exactly the delay, so the tests also pin the boundary: an offer is due once
  // the full delay has passed, not a second later.
  void wait_offer_delay() { host.clock.advance(RareFishCatalog::get_offer_delay_seconds(GUEST)); }
};

TEST_F(RareGuestTest, ABubbleWeedStartsTheClockWithinAFrameAndTheOfferComesAfterTheDelay) {
  frame();
  EXPECT_EQ(host.saved()["rare_fish_state"][GUEST]["offer_started_at"].get<int64_t>(), 0);
  plant_bubble_weed();
  frame();
  EXPECT_EQ(host.saved()["rare_fish_state"][GUEST]["offer_started_at"].get<int64_t>(), StoryTestHost::START_UNIX);
  EXPECT_EQ(host.refreshes, (std::vector<StoryRefresh>{StoryRefresh::EventsList}));
  // The clock stands still over these frames, so polling alone must not bring the offer nearer.
  frame(3);
  ASSERT_NE(window(), nullptr);  // built at set-up
  EXPECT_TRUE(window()->opens.empty());
  wait_offer_delay();
  frame();
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(window()->opens, (std::vector<std::string>{std::string("offer:") + GUEST + "+accept"}));
  EXPECT_EQ(rare.active_rare_fish_popup_id(), GUEST);
  EXPECT_TRUE(host.saved()["rare_fish_state"][GUEST]["offered"].get<bool>());
  EXPECT_EQ(host.refreshes.size(), 1u);
}

TEST_F(RareGuestTest, BehindAnotherStoryTheReadyOfferWaitsOnceAndAPutOffKeepsItAwayForTheVisit) {
  plant_bubble_weed();
  frame();
  wait_offer_delay();
  // A show step that answers true makes the queue treat the birth as showing, which blocks
  // whatever comes next. Five polls must then leave one waiting offer, not five.
  host.queue->set_show_step("fish_birth", [](const Record&) { return true; });
  host.queue->enqueue(Record{{"type", "fish_birth"}});
  host.h.step();
  frame(5);
  ASSERT_EQ(host.queue->entries().size(), 1u);
  EXPECT_EQ(ModalEventQueue::key_of(host.queue->entries()[0]), std::string("rare_fish_offer:") + GUEST);
  host.queue->on_story_closed();
  host.h.step();
  ASSERT_EQ(window()->opens.size(), 1u);
  // "Позже" or "Закрыть": the window's owner puts the guest off, then the window closes.
  rare.postpone_offer_for_this_visit(GUEST);
  // The window is hidden before the queue hears of the close, because the queue's hook asks
  // whether a window is still open.
  window()->finish_close();
  rare.clear_active_rare_fish_popup_id();
  host.queue->on_story_closed();
  frame(5);
  EXPECT_EQ(window()->opens.size(), 1u);
  EXPECT_TRUE(host.queue->entries().empty());
  // The next visit of the screen brings it again.
  RareGuestStories next_visit{host, rewards};
  next_visit.install();
  // The put-off does not carry over to a new RareGuestStories on the same host, so the opens go
  // from 1 to 2.
  next_visit.update_rare_fish_system(true);
  host.h.step();
  EXPECT_EQ(window()->opens.size(), 2u);
}

TEST_F(RareGuestTest, AnOfferForAnEmptyPlaceCannotBeAcceptedAndAStaleEntryIsDropped) {
  plant_bubble_weed();
  frame();
  wait_offer_delay();
  // Place 2 was never set up by the test. The offer still opens, but without the "+accept" mark.
  host.state->current_slot_id = 2;
  frame();
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(window()->opens.back(), std::string("offer:") + GUEST);
  window()->finish_close();
  host.queue->on_story_closed();
  // Accepting behind the queue's back makes the entry added next out of date. It must neither open
  // the window again nor stay active and block later stories.
  host.state->accept_rare_fish_offer(GUEST, "0", true);
  host.queue->enqueue(Record{{"type", "rare_fish_offer"}, {"rare_id", GUEST}});
  host.h.step();
  EXPECT_EQ(window()->opens.size(), 1u);
  EXPECT_TRUE(host.queue->active_id().empty());
}

TEST_F(RareGuestTest, AGuestWhoseTimeRunsOutBringsOneFarewellARedrawAndFreshGoals) {
  plant_bubble_weed();
  frame();
  ASSERT_TRUE(host.state->accept_rare_fish_offer(GUEST, "0", true));
  // The goals window is opened with an empty object, so the "rare" key checked below can only come
  // from data sent to it later.
  auto* goals = dynamic_cast<StandInGoals*>(host.goals_window());
  goals->open_with_data(Record::object());
  host.clock.advance(RareFishCatalog::get_life_seconds(GUEST));
  // Drops the refreshes recorded so far, so the counts below belong to the departure alone.
  host.refreshes.clear();
  frame();
  EXPECT_EQ(host.refreshes, (std::vector<StoryRefresh>{StoryRefresh::Full}));
  EXPECT_TRUE(goals->data.contains("rare"));
  EXPECT_TRUE(host.saved()["rare_fish_state"][GUEST]["gone"].get<bool>());
  // The goals window is open: the farewell waits for it.
  EXPECT_EQ(host.queue->entries().size(), 1u);
  // Hiding the window this way sends no closed signal, so the queue has to be asked to try again
  // by hand.
  goals->set_visible(false);
  host.queue->try_show_next();
  frame(3);
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(window()->opens, (std::vector<std::string>{std::string("left:") + GUEST}));
  EXPECT_EQ(host.refreshes.size(), 1u);
}

// Does not use the fixture because the flag must be set before the pieces are built; ui_layer()
// then returns null.
TEST(RareGuestWithoutLayer, BothShowStepsAnswerFalse) {
  StoryTestHost host;
  host.no_ui_layer = true;
  GoalRewards rewards{host};
  RareGuestStories rare{host, rewards};
  EXPECT_FALSE(rare.show_rare_fish_offer_event(GUEST));
  EXPECT_FALSE(rare.show_rare_fish_left_event(GUEST));
}

}  // namespace
}  // namespace aq::stories_test
