/*
 * Tests the two first tutorials, one leading to the residents and one to the events panel, which
 * share a single overlay card. A check looks at the place and the saved flags, sets the blinking
 * of the matching top button and, if no window or entry is in the way, queues the card. The card's
 * button closes it, saves that tutorial as done and jumps to the place it spoke of. Opening that
 * place by hand also marks it done. Blinking and card are separate: the button can blink while the
 * card has to wait.
 */
#include "aquarium/stories/first_tutorials.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include "aquarium/stories/first_residents_events_tutorial_overlay.hpp"
#include "aquarium/stories/story_test_host.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace aq::stories_test {
namespace {

Record fish(const std::string& uid, double age_hours) {
  // The age is turned into whole seconds: 30 hours is 108000 s, and 0.01 hours is 36 s.
  const int64_t born = StoryTestHost::START_UNIX - static_cast<int64_t>(age_hours * 3600);
  return Record{{"fish_uid", uid}, {"species_id", "kotfish"}, {"sex", "female"}, {"color_id", "kot_green"},
                {"created_unix", born}, {"born_unix", born}};
}

struct FirstTutorialsTest : testing::Test {
  StoryTestHost host;
  FirstTutorials* tutorials = nullptr;

  void SetUp() override {
    tutorials = &host.screen->add<FirstTutorials>(host);
    tutorials->install();
    host.place();
    host.h.step();
  }
  FirstResidentsEventsTutorialOverlay* overlay() { return tutorials->overlay(); }
  // Queues the card if it is due, then steps the tree once so that the queue can show it.
  void check() {
    tutorials->refresh_first_tutorial_state();
    host.h.step();
  }
  // Thirty hours is old enough to leave no growth timer running, so the events tutorial has no
  // reason to appear.
  void adult_without_timers() { host.place()["fish"] = Record::array({fish("a", 30)}); }
  // A fry 36 s old has its growth timer running, which makes both tutorials possible at once, with
  // the residents one first.
  void growing_fry() { host.place()["fish"] = Record::array({fish("fry", 0.01)}); }
  std::string title() { return overlay()->get_node_as<Label>("Card/Margin/Content/Title")->text(); }
};

TEST_F(FirstTutorialsTest, FishAloneAreNotEnoughAPlantMakesTheResidentsCardDueAndItsButtonLeadsThere) {
  adult_without_timers();
  check();
  EXPECT_FALSE(tutorials->residents_button_attention_enabled());
  EXPECT_FALSE(overlay()->is_visible());
  // The plant is the missing half: the same fish alone gave neither a blinking button nor a card.
  host.place()["plants"] = Record::array({Record{{"plant_id", "plant_01"}, {"uid", "p1"}}});
  tutorials->schedule_first_tutorial_check();
  // The check is only scheduled here, so it gets two steps, where check() calls the refresh
  // directly and needs one.
  host.h.step(2);
  EXPECT_TRUE(tutorials->residents_button_attention_enabled());
  ASSERT_TRUE(overlay()->is_visible());
  EXPECT_EQ(host.queue->active_id(), "first_residents_tutorial");
  EXPECT_EQ(title(), "Загляни к жителям");
  EXPECT_EQ(host.prepares, (std::vector<std::string>{"first_residents_tutorial"}));
  ASSERT_TRUE(host.h.press("UI/FirstResidentsEventsTutorialOverlay/Card/Margin/Content/ActionButton"));
  host.h.step();
  EXPECT_FALSE(overlay()->is_visible());
  EXPECT_TRUE(host.queue->active_id().empty());
  EXPECT_TRUE(host.saved()["first_residents_tutorial_done"].get<bool>());
  EXPECT_EQ(host.jumps, (std::vector<StoryJump>{StoryJump::Residents}));
  EXPECT_FALSE(tutorials->residents_button_attention_enabled());
  // One restyle covers the whole run. It is asked for the residents button alone, as the events
  // button never blinked.
  EXPECT_EQ(host.restyles, (std::vector<StoryTopButton>{StoryTopButton::Residents}));
}

TEST_F(FirstTutorialsTest, OpeningTheResidentsByHandMarksItDoneThenTheEventsCardComesForARunningTimer) {
  growing_fry();
  // No card has been shown yet. The visit by hand is enough to save the tutorial as done and clear
  // the way for the events one.
  tutorials->mark_residents_tutorial_done_from_manual_open();
  EXPECT_TRUE(host.saved()["first_residents_tutorial_done"].get<bool>());
  check();
  EXPECT_FALSE(tutorials->residents_button_attention_enabled());
  EXPECT_TRUE(tutorials->events_button_attention_enabled());
  ASSERT_TRUE(overlay()->is_visible());
  EXPECT_EQ(title(), "Проверь события");
  host.h.press("UI/FirstResidentsEventsTutorialOverlay/Card/Margin/Content/ActionButton");
  host.h.step();
  EXPECT_TRUE(host.saved()["first_events_tutorial_done"].get<bool>());
  EXPECT_EQ(host.jumps, (std::vector<StoryJump>{StoryJump::EventsPanel}));
  EXPECT_FALSE(tutorials->events_button_attention_enabled());
  // With both tutorials done the fry's timer still runs, but no card comes back.
  check();
  EXPECT_FALSE(overlay()->is_visible());
}

TEST_F(FirstTutorialsTest, OpeningTheEventsPanelByHandFirstMarksOnlyTheEventsTutorialDone) {
  growing_fry();
  tutorials->mark_events_tutorial_done_from_manual_open();
  const Record saved = host.saved();
  EXPECT_TRUE(saved["first_events_tutorial_done"].get<bool>());
  EXPECT_FALSE(saved["first_residents_tutorial_done"].get<bool>());
  check();
  // The order of the tutorials does not depend on what was opened first: the residents card still
  // comes, though the events one is already done.
  EXPECT_EQ(overlay()->kind(), "residents");
  EXPECT_FALSE(tutorials->events_button_attention_enabled());
}

TEST_F(FirstTutorialsTest, NoCardWhileAWindowIsOpenOrAnEntryWaitsButTheButtonKeepsBlinking) {
  growing_fry();
  host.other_window_open = true;
  check();
  EXPECT_TRUE(tutorials->residents_button_attention_enabled());
  // Nothing is queued for later either. The card has to wait for a new check after the window has
  // closed.
  EXPECT_TRUE(host.queue->entries().empty());
  // A story window on screen.
  host.queue->set_show_step("fish_birth", [](const Record&) { return true; });
  host.other_window_open = false;
  host.queue->enqueue(Record{{"type", "fish_birth"}});
  host.h.step();
  ASSERT_EQ(host.queue->active_id(), "fish_birth");
  check();
  // The active birth window is not among the entries, so an empty list shows that the check added
  // no tutorial behind it.
  EXPECT_TRUE(host.queue->entries().empty());
  EXPECT_FALSE(overlay()->is_visible());
  EXPECT_TRUE(tutorials->residents_button_attention_enabled());
  EXPECT_FALSE(tutorials->events_button_attention_enabled());
}

TEST_F(FirstTutorialsTest, TheCardIgnoresTheCancelKeyAndAHideByAToolEndsTheEntryButNotTheTutorial) {
  growing_fry();
  check();
  ASSERT_TRUE(overlay()->is_visible());
  // The card has no close button and does not react to Escape, so the player leaves it through its
  // action button.
  host.h.key(SDLK_ESCAPE);
  host.h.step();
  EXPECT_TRUE(overlay()->is_visible());
  EXPECT_EQ(overlay()->find_child("CloseButton"), nullptr);
  // A care tool closes the windows.
  overlay()->set_visible(false);
  host.h.step();
  // Hiding the card from outside has to end its queue entry too, or the queue would wait for a
  // window that is no longer there. The tutorial stays undone, so the next check shows it again.
  EXPECT_TRUE(host.queue->active_id().empty());
  EXPECT_FALSE(host.state->first_residents_tutorial_done);
  check();
  EXPECT_TRUE(overlay()->is_visible());
}

TEST_F(FirstTutorialsTest, AnEntryWhoseTutorialIsNoLongerDueIsDroppedAndMissingButtonsAreSkipped) {
  host.no_top_buttons = true;
  growing_fry();
  host.other_window_open = true;
  check();
  EXPECT_TRUE(tutorials->residents_button_attention_enabled());
  // The entry is added by hand while the other window holds the queue. The tutorial is then marked
  // done, so the entry is out of date when its turn comes.
  host.queue->enqueue(Record{{"type", "first_residents_tutorial"}});
  tutorials->mark_residents_tutorial_done(false);
  host.other_window_open = false;
  host.queue->try_show_next();
  EXPECT_FALSE(overlay()->is_visible());
  EXPECT_TRUE(host.queue->active_id().empty());
  // The attention flag was set above even without top buttons. Only the restyling is skipped, as
  // there is no button to restyle.
  EXPECT_TRUE(host.restyles.empty());
}

TEST(FirstTutorialsWithoutLayer, TheShowStepAnswersFalse) {
  StoryTestHost host;
  host.no_ui_layer = true;
  auto& tutorials = host.screen->add<FirstTutorials>(host);
  tutorials.install();
  host.place()["fish"] = Record::array({fish("fry", 0.01)});
  // The fry makes the tutorial due, so the refusal comes from the absent UI layer, which leaves
  // the overlay nowhere to stand.
  EXPECT_FALSE(tutorials.show_first_tutorial_event("residents"));
}

}  // namespace
}  // namespace aq::stories_test
