/*
 * Checks how news about unlocked species and specially coloured newborns passes through the host's
 * shared notice queue. The notices object keeps its own lists of waiting species and fry, while
 * the shared queue holds entries that decide whose turn it is. A turn opens one window, and
 * closing it lets the next notice through on a following step. A species stays in the saved
 * pending list until its notice closes, so an announcement that never appeared is not lost.
 */
#include "aquarium/stories/fish_news_notices.hpp"

#include <gtest/gtest.h>

#include "aquarium/stories/story_test_host.hpp"

namespace aq::stories_test {
namespace {

Record fry(const std::string& uid, const std::string& color) {
  return Record{{"fish_uid", uid}, {"species_id", "kotfish"}, {"color_id", color}, {"state", "fry"}};
}

struct FishNewsTest : testing::Test {
  StoryTestHost host;
  FishNewsNotices* notices = nullptr;

  void SetUp() override {
    notices = &host.screen->add<FishNewsNotices>(host);
    notices->install();
    host.h.step();
  }
  StandInUnlock* unlock() { return host.window<StandInUnlock>(FishNewsNotices::UNLOCK_WINDOW_NAME); }
  StandInBirth* birth() { return host.window<StandInBirth>(FishNewsNotices::BIRTH_WINDOW_NAME); }
  // Writes straight into the state's pending list, the one check_pending_fish_unlocks reads;
  // nothing is queued until that check runs.
  void pend(const std::vector<std::string>& ids) {
    for (const auto& id : ids) host.state->pending_fish_species_unlocks.push_back(id);
  }
};

TEST_F(FishNewsTest, PendingSpeciesAreAnnouncedInOrderAndEachIsSavedAsSeenOnClose) {
  pend({"fish_02_kotfish_blue", "fish_03_mosquito_tail", "fish_04_puddle_pancake"});
  notices->check_pending_fish_unlocks();
  host.h.step();
  ASSERT_NE(unlock(), nullptr);
  const std::vector<std::string> order{"fish_02_kotfish_blue", "fish_03_mosquito_tail", "fish_04_puddle_pancake"};
  // Each round closes one notice, and a single step both saves it as seen and opens the next. With
  // three species the saved list shrinks to 2, 1 and then 0 entries.
  for (size_t i = 0; i < order.size(); ++i) {
    ASSERT_EQ(unlock()->opens.size(), i + 1);
    EXPECT_EQ(unlock()->opens.back(), order[i] + "+shop");
    EXPECT_EQ(notices->active_fish_unlock_species_id(), order[i]);
    unlock()->finish_close();
    host.h.step();
    const Record pending = host.saved()["pending_fish_species_unlocks"];
    EXPECT_EQ(pending.size(), order.size() - i - 1) << pending.dump();
  }
  EXPECT_TRUE(host.state->pending_fish_species_unlocks.empty());
  // The host is asked to prepare once per opened notice, and closing without the shop button
  // causes no jump.
  EXPECT_EQ(host.prepares.size(), 3u);
  EXPECT_TRUE(host.jumps.empty());
}

TEST_F(FishNewsTest, RepeatedOffersOfOneSpeciesChangeNothing) {
  host.other_window_open = true;  // keeps everything waiting
  notices->queue_fish_unlock_popup("fish_03_mosquito_tail");
  notices->queue_fish_unlock_popup("fish_03_mosquito_tail");
  // An empty id is ignored and the repeated id is not added again, so three calls leave one
  // species and one entry in the shared queue.
  notices->queue_fish_unlock_popup("");
  host.h.step();
  EXPECT_EQ(notices->fish_unlock_queue().size(), 1u);
  EXPECT_EQ(host.queue->entries().size(), 1u);
  host.other_window_open = false;
  // Freeing the screen does not show anything by itself here, so the queue is nudged by hand.
  host.queue->try_show_next();
  ASSERT_EQ(notices->active_fish_unlock_species_id(), "fish_03_mosquito_tail");
  // A resume catch-up while its notice is on screen.
  pend({"fish_03_mosquito_tail"});
  // The species is on screen but still pending, because seen is recorded on close. The check must
  // therefore compare with the active species as well as the waiting ones, or the same notice
  // would come twice.
  notices->check_pending_fish_unlocks();
  host.h.step();
  EXPECT_TRUE(notices->fish_unlock_queue().empty());
  EXPECT_TRUE(host.queue->entries().empty());
  EXPECT_EQ(unlock()->opens.size(), 1u);
}

TEST_F(FishNewsTest, ShopButtonMarksSeenThenJumpsToTheShopAndTheNextSpeciesWaitsBehindIt) {
  pend({"fish_03_mosquito_tail", "fish_04_puddle_pancake"});
  notices->check_pending_fish_unlocks();
  host.h.step();
  // The shop the jump opens is a window: the next notice waits for it.
  host.other_window_open = true;
  unlock()->press_shop();
  host.h.step();
  ASSERT_EQ(host.jumps.size(), 1u);
  EXPECT_EQ(host.jumps[0], StoryJump::FishShop);
  // Pressing the shop button counts as seen for the shown species only; the second one stays in
  // the save.
  EXPECT_EQ(host.saved()["pending_fish_species_unlocks"], Record::array({"fish_04_puddle_pancake"}));
  EXPECT_EQ(unlock()->opens.size(), 1u);
  host.other_window_open = false;
  notices->check_pending_fish_unlocks();
  host.h.step();
  ASSERT_EQ(unlock()->opens.size(), 2u);
  EXPECT_EQ(unlock()->opens[1], "fish_04_puddle_pancake+shop");
  unlock()->finish_close();
  host.h.step();
  // The second notice is closed plainly, so a jump remembered from the first one must not run
  // again.
  EXPECT_EQ(host.jumps.size(), 1u);
}

TEST_F(FishNewsTest, TwoSpecialFryComeInBirthOrderBeforeASpeciesOfTheSameTick) {
  // The species is queued first and no step runs before the births are added, so both kinds are
  // waiting when the queue makes its choice. The births must still win.
  notices->queue_new_fish_unlock_popups(Record::array({"fish_03_mosquito_tail"}));
  const std::vector<Record> special{fry("a", "kot_gold"), fry("b", "kot_mint")};
  // Fry a and b stand in both lists but are shown once each; c has an ordinary colour and gets no
  // notice.
  notices->queue_special_birth_popups(special, {fry("a", "kot_gold"), fry("b", "kot_mint"), fry("c", "kot_green")});
  host.h.step();
  ASSERT_NE(birth(), nullptr);
  ASSERT_EQ(birth()->opens, (std::vector<std::string>{"a"}));
  EXPECT_TRUE(unlock()->opens.empty());
  birth()->finish_close();
  host.h.step();
  ASSERT_EQ(birth()->opens, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(unlock()->opens.empty());
  birth()->finish_close();
  host.h.step();
  EXPECT_EQ(unlock()->opens.size(), 1u);
  EXPECT_TRUE(notices->birth_popup_queue().empty());
}

TEST_F(FishNewsTest, OnlyFryWithASpecialColourGetANoticeAndEachOnce) {
  struct Case {
    const char* color;
    bool special;
  } cases[] = {{"kot_green", false}, {"", false}, {"kot_pink", false}, {"kot_sleepy_gray", true},
               {"kot_mint", true},   {"kot_blue", true}};
  for (const Case& c : cases) {
    EXPECT_EQ(FishNewsNotices::is_special_newborn_for_popup(fry("x", c.color)), c.special) << c.color;
  }
  // A value that is not an object must give false, since the lists can hold such entries.
  EXPECT_FALSE(FishNewsNotices::is_special_newborn_for_popup(Record("not a record")));
  // Listed in both lists, and a result without the special list.
  host.other_window_open = true;
  // Fry d is in both lists and counts once, while e is ordinary and is skipped.
  notices->queue_special_birth_popups({fry("d", "kot_blue")}, {fry("d", "kot_blue"), fry("e", "kot_green")});
  // With no special list the colour check picks f out of all newborns and passes over the junk
  // value. Together with d that makes two waiting fry.
  notices->queue_special_birth_popups({}, {fry("f", "kot_ruby"), Record("junk")});
  EXPECT_EQ(notices->birth_popup_queue().size(), 2u);
  // Two waiting fry are covered by a single entry in the shared queue.
  EXPECT_EQ(host.queue->entries().size(), 1u);
}

TEST(FishNewsWithoutWindows, EntriesAreDroppedAndSpeciesStayPending) {
  StoryTestHost host(false);
  auto& notices = host.screen->add<FishNewsNotices>(host);
  notices.install();
  host.state->pending_fish_species_unlocks.push_back("fish_03_mosquito_tail");
  notices.check_pending_fish_unlocks();
  // Both kinds of notice are queued so that each has to give up its turn when there is no window
  // to open. The active id must end empty, or the queue would stay blocked, and the species
  // remains pending for another attempt.
  notices.queue_special_birth_popups({fry("a", "kot_gold")}, {});
  host.h.step(2);
  EXPECT_TRUE(host.queue->entries().empty());
  EXPECT_TRUE(host.queue->active_id().empty());
  EXPECT_EQ(host.state->pending_fish_species_unlocks.size(), 1u);
  EXPECT_TRUE(host.prepares.empty());
}

TEST_F(FishNewsTest, ABirthEntryWithNoFryLeftIsDropped) {
  // The entry carries only its type, because the fry wait in the notices object. With that list
  // empty the turn has nothing to show and must free the queue.
  host.queue->enqueue(Record{{"type", "fish_birth"}});
  host.h.step();
  EXPECT_TRUE(birth()->opens.empty());
  EXPECT_TRUE(host.queue->active_id().empty());
}

}  // namespace
}  // namespace aq::stories_test
