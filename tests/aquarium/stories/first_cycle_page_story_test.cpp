/*
 * Checks when the page for a completed first cycle appears and when it counts as seen.
 * complete_first_cycle() fills the game state until is_first_cycle_complete_ready() holds. The
 * story then puts an entry into the modal queue, and the queue opens the page on a layer of its
 * own. The seen flag is written when the page closes, not when it opens. A developer preview opens
 * the page past the queue and must leave both the flag and the active entry alone.
 */
#include "aquarium/stories/first_cycle_page_story.hpp"

#include <gtest/gtest.h>

#include "aquarium/stories/story_test_host.hpp"

namespace aq::stories_test {
namespace {

// Four set-up places, equipment, every species, the rare guest's clock, a bought and a reward decor.
void complete_first_cycle(GameState& state) {
  state.unlocked_room_slot_count = SLOT_COUNT;
  state.fish_coins = 1000;
  for (int id = 0; id < SLOT_COUNT; ++id) {
    state.set_slot_aquarium(id, "jar3l");
    // The record is edited here and written back with set_slot_data below. The ground is bought
    // after that write, so this earlier copy cannot overwrite it.
    SlotRecord slot = state.get_slot_data(id);
    slot["fish"] = Record::array({Record{{"fish_uid", "f" + std::to_string(id)}, {"species_id", "kotfish"},
                                         {"sex", "male"}, {"color_id", "kot_green"},
                                         {"created_unix", StoryTestHost::START_UNIX - 7200}}});
    slot["plants"] = Record::array({Record{{"plant_id", "basic_bush"}, {"uid", "p" + std::to_string(id)}}});
    state.set_slot_data(id, slot, false);
    state.buy_or_install_ground_for_slot(id, "cat_litter_sand", 20, false);
  }
  state.buy_equipment_for_slot(0, "lamp_basic", 0, false);
  // The fifth species, kotfish, is not in the list. It is already present as the fish put into
  // each place.
  for (const char* species : {"fish_02_spoon_tail", "fish_03_mosquito_tail", "fish_04_puddle_pancake",
                              "fish_05_bubble_loach"}) {
    state.unlocked_fish_species[species] = true;
  }
  state.start_rare_fish_offer("rare_guest_uncle_bulb", false);
  state.unlocked_decor["poster_01"] = true;
  state.unlocked_decor["poster_04_pineapple_house_01"] = true;
  state.current_slot_id = 0;
}

struct FirstCyclePageTest : testing::Test {
  StoryTestHost host;
  FirstCyclePageStory* story = nullptr;

  void SetUp() override {
    story = &host.screen->add<FirstCyclePageStory>(host);
    story->install();
  }
  StandInPage* page() { return dynamic_cast<StandInPage*>(story->page()); }
};

TEST_F(FirstCyclePageTest, ACompletedCycleShowsThePageAfterTheOtherStoriesAndBeforeATutorial) {
  // Asking too early is harmless: nothing is queued while the cycle is incomplete.
  story->schedule_first_cycle_complete_check();
  EXPECT_TRUE(host.queue->entries().empty());
  complete_first_cycle(*host.state);
  ASSERT_TRUE(host.state->is_first_cycle_complete_ready());
  // Keeps the queue from showing anything, so that all three entries can be compared.
  host.other_window_open = true;
  host.queue->enqueue(Record{{"type", "first_residents_tutorial"}});
  story->schedule_first_cycle_complete_check();
  // Asked twice, queued once: the three entries counted below include a single page.
  story->schedule_first_cycle_complete_check();
  host.queue->enqueue(Record{{"type", "rare_fish_offer"}, {"rare_id", "rare_guest_uncle_bulb"}});
  ASSERT_EQ(host.queue->entries().size(), 3u);
  // The entries arrived as tutorial, page, rare guest and stand in the reverse order, so their
  // place comes from priority.
  EXPECT_EQ(host.queue->entries()[0]["type"], "rare_fish_offer");
  EXPECT_EQ(host.queue->entries()[1]["type"], "first_cycle_complete");
  EXPECT_EQ(host.queue->entries()[2]["type"], "first_residents_tutorial");
  // With its neighbours gone, the page is the entry that try_show_next picks.
  host.queue->remove_if([](const Record& e) { return e["type"] != "first_cycle_complete"; });
  host.other_window_open = false;
  host.queue->try_show_next();
  ASSERT_NE(page(), nullptr);
  EXPECT_EQ(page()->opens.size(), 1u);
  EXPECT_EQ(host.prepares, (std::vector<std::string>{"first_cycle_complete"}));
  EXPECT_EQ(story->page()->parent()->name(), FirstCyclePageStory::LAYER_NAME);
}

TEST_F(FirstCyclePageTest, ThePageIsMarkedSeenOnlyWhenItHasClosedAndIsNeverDueAgain) {
  complete_first_cycle(*host.state);
  story->schedule_first_cycle_complete_check();
  host.h.step();
  ASSERT_NE(page(), nullptr);
  // While the page is on screen the save still says unseen. The flag turns only after finish_close
  // and the step that follows.
  EXPECT_FALSE(host.saved()["first_cycle_complete_seen"].get<bool>());
  page()->finish_close();
  host.h.step();
  EXPECT_TRUE(host.saved()["first_cycle_complete_seen"].get<bool>());
  // The close must also release the active entry, or later windows would stay blocked behind it.
  EXPECT_TRUE(host.queue->active_id().empty());
  story->schedule_first_cycle_complete_check();
  EXPECT_TRUE(host.queue->entries().empty());
}

TEST_F(FirstCyclePageTest, TheDeveloperPreviewLeavesThePageUnseenAndTheActiveEntryAlone) {
  complete_first_cycle(*host.state);
  // Both flags are needed for the preview. With {true, false}, as in the next test, nothing opens.
  host.state->developer_gate = {true, true};
  story->debug_show_first_cycle_complete_popup();
  ASSERT_NE(page(), nullptr);
  EXPECT_FALSE(story->mark_seen_on_close());
  EXPECT_TRUE(host.queue->active_id().empty());
  page()->finish_close();
  host.h.step();
  EXPECT_FALSE(host.state->first_cycle_complete_seen);
  // The preview switches marking off for its own showing only. It is back on after the close, so a
  // later real page is marked as seen.
  EXPECT_TRUE(story->mark_seen_on_close());
}

TEST_F(FirstCyclePageTest, OutsideADebugBuildTheDeveloperPreviewOpensNothing) {
  complete_first_cycle(*host.state);
  host.state->developer_gate = {true, false};
  story->debug_show_first_cycle_complete_popup();
  // Either outcome is accepted: the page was not created, or it exists but was not opened.
  EXPECT_TRUE(page() == nullptr || page()->opens.empty());
}

TEST(FirstCyclePageWithoutLayout, TheEntryIsDroppedAndThePageStaysDue) {
  // In a host without layouts the page cannot be built. The entry must still leave the queue, and
  // the cycle must stay ready so that the page is not lost.
  StoryTestHost host(false);
  auto& story = host.screen->add<FirstCyclePageStory>(host);
  story.install();
  complete_first_cycle(*host.state);
  story.schedule_first_cycle_complete_check();
  host.h.step(2);
  EXPECT_TRUE(host.queue->active_id().empty());
  EXPECT_TRUE(host.state->is_first_cycle_complete_ready());
}

}  // namespace
}  // namespace aq::stories_test
