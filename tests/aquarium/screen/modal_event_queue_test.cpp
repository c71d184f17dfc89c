/*
 * Drives ModalEventQueue without a screen: the tests enqueue story records and check which one
 * would open, which ones wait, and which are dropped. An enqueue or a close does its showing
 * through a deferred call, so a test has to flush before it reads what was shown. The window flag
 * stands for some other window being open and holds the queue back while it is true. Log lines are
 * checked as well, since a drop leaves no other trace than a missing entry.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aquarium/screen/modal_event_queue.hpp"
#include "support/log_capture.hpp"

namespace aq {
namespace {

// A queue whose deferred calls run when the test flushes them, with windows the test opens.
struct QueueHost {
  // These members come before the queue, whose callbacks reach them through this; they are
  // therefore built before it and destroyed after it.
  std::vector<std::function<void()>> deferred;
  bool window_open = false;
  std::vector<std::string> shown;
  ModalEventQueue queue{{[this](std::function<void()> fn) { deferred.push_back(std::move(fn)); },
                         [this] { return window_open; }}};

  // Returning true tells the queue that the window opened. The list leaves out rare_fish_offer on
  // purpose of the dropping test, which needs a type with no show step.
  QueueHost() {
    for (const char* type : {"fish_birth", "fish_unlock", "first_day_goal", "achievement_ready", "first_cycle_complete"}) {
      queue.set_show_step(type, [this](const Record& e) {
        shown.push_back(ModalEventQueue::key_of(e));
        return true;
      });
    }
  }
  // Each batch is moved out before it runs, because a call may defer another one, and growing the
  // vector while looping over it would invalidate the loop. The outer loop goes on until no call
  // has added more.
  void flush() {
    while (!deferred.empty()) {
      auto calls = std::move(deferred);
      deferred.clear();
      for (auto& call : calls) call();
    }
  }
  // Keys of the waiting entries in queue order; the entry on screen has already left this list and
  // is read from active_id().
  std::vector<std::string> keys() const {
    std::vector<std::string> out;
    for (const Record& e : queue.entries()) out.push_back(ModalEventQueue::key_of(e));
    return out;
  }
};

Record unlock(const std::string& species) { return {{"type", "fish_unlock"}, {"species_id", species}}; }
Record of_type(const std::string& type) { return {{"type", type}}; }

// A key carries the id for kinds that may wait side by side, such as two species, while
// achievement_ready leaves its ids out. A missing id still leaves the colon, and an unknown type
// sorts last with 90.
TEST(ModalEventQueue, keys_and_priorities_follow_the_entry_kinds) {
  struct Case {
    Record event;
    std::string key;
    int priority;
  };
  const std::vector<Case> cases = {
      {of_type("fish_birth"), "fish_birth", 10},
      {unlock("fish_02_spoon_tail"), "fish_unlock:fish_02_spoon_tail", 20},
      {of_type("fish_unlock"), "fish_unlock:", 20},
      {{{"type", "first_day_goal"}, {"goal_id", "g1"}}, "first_day_goal:g1", 30},
      {{{"type", "achievement_ready"}, {"ids", {"a", "b"}}}, "achievement_ready", 40},
      {{{"type", "rare_fish_offer"}, {"rare_id", "r"}}, "rare_fish_offer:r", 45},
      {{{"type", "rare_fish_left"}, {"rare_id", "r"}}, "rare_fish_left:r", 46},
      {of_type("first_cycle_complete"), "first_cycle_complete", 70},
      {of_type("first_events_tutorial"), "first_events_tutorial", 80},
      {of_type("something_else"), "something_else", 90},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ModalEventQueue::key_of(c.event), c.key);
    EXPECT_EQ(ModalEventQueue::priority_of(rec::get_string(c.event, "type")), c.priority) << c.key;
  }
}

TEST(ModalEventQueue, entries_wait_in_priority_order_and_duplicates_are_dropped) {
  QueueHost host;
  // An open window keeps all entries waiting, so the whole order can be read at once.
  host.window_open = true;
  host.queue.enqueue(unlock("a"));
  host.queue.enqueue(unlock("a"));
  host.queue.enqueue(of_type("first_cycle_complete"));
  host.queue.enqueue(of_type("fish_birth"));
  host.queue.enqueue(unlock("b"));
  host.queue.enqueue(of_type(""));
  host.flush();
  // The second "a" and the record with an empty type are gone. Priorities 10, 20, 20, 70 give the
  // order, and the equal unlocks keep their order of arrival.
  EXPECT_EQ(host.keys(), (std::vector<std::string>{"fish_birth", "fish_unlock:a", "fish_unlock:b", "first_cycle_complete"}));
  EXPECT_TRUE(host.shown.empty());
  EXPECT_TRUE(host.queue.is_queued("fish_unlock", "b"));
  EXPECT_FALSE(host.queue.is_queued("fish_unlock", "c"));
}

TEST(ModalEventQueue, one_window_at_a_time_and_the_next_after_its_close) {
  QueueHost host;
  test::LogCapture log;
  host.queue.enqueue(unlock("a"));
  host.queue.enqueue(of_type("fish_birth"));
  // Both entries are in before the deferred look runs, so the birth (10) opens ahead of the unlock
  // (20) that came first.
  host.flush();
  EXPECT_EQ(host.shown, (std::vector<std::string>{"fish_birth"}));
  EXPECT_EQ(host.queue.active_id(), "fish_birth");
  host.queue.enqueue(of_type("fish_birth"));  // its key is on screen
  host.flush();
  EXPECT_EQ(host.keys(), (std::vector<std::string>{"fish_unlock:a"}));
  host.queue.on_story_closed();
  host.flush();
  EXPECT_EQ(host.shown, (std::vector<std::string>{"fish_birth", "fish_unlock:a"}));
  EXPECT_TRUE(log.contains("[ModalQueue] enqueue type=fish_unlock key=fish_unlock:a size=1"));
  EXPECT_TRUE(log.contains("[ModalQueue] show type=fish_birth key=fish_birth"));
  EXPECT_TRUE(log.contains("[ModalQueue] close type=fish_birth"));
}

TEST(ModalEventQueue, an_entry_that_cannot_show_is_dropped_and_the_next_one_opens) {
  QueueHost host;
  test::LogCapture log;
  host.window_open = true;
  host.queue.enqueue(of_type("mystery"));
  host.queue.enqueue({{"type", "rare_fish_offer"}, {"rare_id", "r"}});  // no show step: cannot open
  host.queue.enqueue(of_type("first_cycle_complete"));
  host.flush();
  host.window_open = false;
  // By priority the offer (45) is tried first and dropped, then the cycle page (70) opens in the
  // same look. The unknown type (90) stays behind it and is dropped after the close.
  host.queue.try_show_next();
  host.flush();
  EXPECT_EQ(host.shown, (std::vector<std::string>{"first_cycle_complete"}));
  EXPECT_TRUE(log.contains("[ModalQueue] drop type=rare_fish_offer key=rare_fish_offer:r"));
  host.queue.on_story_closed();
  host.flush();
  EXPECT_TRUE(log.contains("[ModalQueue] drop type=mystery key=mystery"));
  EXPECT_TRUE(host.queue.entries().empty());
  EXPECT_TRUE(host.queue.active_id().empty());
}

TEST(ModalEventQueue, a_story_queued_behind_a_shop_waits_for_the_next_offer_after_the_shop_closes) {
  QueueHost host;
  host.window_open = true;
  host.queue.enqueue(of_type("fish_birth"));
  host.flush();
  host.window_open = false;  // the shop closes: nothing looks at the queue
  host.flush();
  EXPECT_TRUE(host.shown.empty());
  // The new entry prompts the look, yet the birth opens, as 10 goes before 70.
  host.queue.enqueue(of_type("first_cycle_complete"));
  host.flush();
  EXPECT_EQ(host.shown, (std::vector<std::string>{"fish_birth"}));
  EXPECT_EQ(host.keys(), (std::vector<std::string>{"first_cycle_complete"}));
}

TEST(ModalEventQueue, a_waiting_reward_keeps_its_own_ids_and_a_second_offer_is_dropped) {
  QueueHost host;
  host.window_open = true;
  host.queue.enqueue({{"type", "achievement_ready"}, {"ids", {"g1", "", 7}}});
  host.queue.enqueue({{"type", "achievement_ready"}, {"ids", {"g2"}}});
  ASSERT_EQ(host.queue.entries().size(), 1u);
  // The first record's ids stay without g2 being merged in; reading them skips the empty string
  // and turns the number 7 into text.
  EXPECT_EQ(ModalEventQueue::ids_of(host.queue.entries().front()), (std::vector<std::string>{"g1", "7"}));
}

TEST(ModalEventQueue, a_developer_reset_removes_the_guests_entries) {
  QueueHost host;
  host.window_open = true;
  host.queue.enqueue({{"type", "rare_fish_offer"}, {"rare_id", "r"}});
  host.queue.enqueue({{"type", "rare_fish_left"}, {"rare_id", "r"}});
  host.queue.enqueue(of_type("fish_birth"));
  // The predicate sees the whole record, so one call removes both kinds of entry for the same
  // guest.
  host.queue.remove_if([](const Record& e) { return rec::get_string(e, "rare_id") == "r"; });
  EXPECT_EQ(host.keys(), (std::vector<std::string>{"fish_birth"}));
}

}  // namespace
}  // namespace aq
