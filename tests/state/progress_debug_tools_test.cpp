/*
 * Checks the developer tools that skip waiting: finishing or shortening unlock timers, calling,
 * ending and resetting the rare guest, and simulating hours offline. The fixture opens the gate in
 * GameState before each test, so the results do not depend on how the tests were built. The first
 * test closes the gate again and expects the save to stay the same. Each tool acts on the running
 * state, whose ordinary queries then show the effect.
 */
#include "base/log.hpp"
#include "rules/rare/rare_fish_catalog.hpp"
#include "state/offline_progress_service.hpp"
#include "state/progress_fixture.hpp"

namespace aq {
namespace {

using testing_support::ProgressTest;

// The tools under the gate of a debug build with the developer tools on, in any build type.
class DebugTools : public ProgressTest {
protected:
  void SetUp() override {
    ProgressTest::SetUp();
    state->developer_gate = {true, true};
  }
};

TEST_F(DebugTools, outside_a_debug_build_no_tool_changes_the_game) {
  const std::string guest = RareFishCatalog::RARE_GUEST_UNCLE_BULB_ID;
  state->set_slot_aquarium(0, "cup");
  ASSERT_TRUE(state->save_now());
  // One of the two gate values stays true, which shows that both are needed to let a tool act.
  state->developer_gate = {true, false};
  const Record before = saved();
  // Five seconds pass so that a tool which saved with the present time would make the file differ
  // from the copy taken before.
  clock.advance(5);
  state->debug_finish_fish_05_bubble_loach_unlock_timer();
  state->debug_set_fish_04_unlock_timer_short();
  state->debug_reset_fish_03_mosquito_tail_unlock();
  state->debug_offer_rare_fish_now(guest);
  const Record summary = state->apply_offline_progress_debug_seconds(2 * 3600);
  EXPECT_FALSE(summary.contains("debug_simulated"));
  EXPECT_FALSE(state->is_fish_species_unlocked("fish_05_bubble_loach"));
  EXPECT_FALSE(state->is_rare_fish_offer_ready(guest));
  EXPECT_EQ(saved(), before);
}

TEST_F(DebugTools, finishing_a_timer_opens_its_species_at_once_whatever_its_conditions) {
  state->debug_finish_fish_05_bubble_loach_unlock_timer();
  EXPECT_TRUE(state->is_fish_species_unlocked("fish_05_bubble_loach"));
  // The species is also queued for its announcement, as the pending list shows; the reset has to
  // clear that list along with the unlock and the timer.
  EXPECT_EQ(state->peek_pending_fish_species_unlocks(), std::vector<std::string>{"fish_05_bubble_loach"});
  state->debug_reset_fish_05_bubble_loach_unlock();
  EXPECT_FALSE(state->is_fish_species_unlocked("fish_05_bubble_loach"));
  EXPECT_TRUE(state->peek_pending_fish_species_unlocks().empty());
  EXPECT_FALSE(state->get_fish_05_bubble_loach_unlock_status()["started"].get<bool>());
}

TEST_F(DebugTools, a_short_timer_runs_a_minute_only_once_its_start_conditions_hold) {
  state->debug_set_fish_03_unlock_timer_short();
  // The first call is ignored because nothing is ready for this timer. Once fish_02_spoon_tail is
  // unlocked and one lives in a place, the same call starts it with 60 seconds.
  EXPECT_FALSE(state->get_fish_03_mosquito_tail_unlock_status()["started"].get<bool>());
  state->unlocked_fish_species["fish_02_spoon_tail"] = true;
  state->set_slot_aquarium(0, "cup");
  add_fish(0, new_fish("fish_02_spoon_tail", "male"));
  state->debug_set_fish_03_unlock_timer_short();
  EXPECT_EQ(state->get_fish_03_mosquito_tail_unlock_status()["seconds_left"], 60);
}

TEST_F(DebugTools, the_rare_guest_can_be_offered_at_once_sent_away_and_forgotten) {
  const std::string guest = RareFishCatalog::RARE_GUEST_UNCLE_BULB_ID;
  state->set_slot_aquarium(0, "cup");
  // No plant or waiting time is needed here: the offer is ready at once, and from then on the
  // normal accept call is used.
  state->debug_offer_rare_fish_now(guest);
  EXPECT_TRUE(state->is_rare_fish_offer_ready(guest));
  ASSERT_TRUE(state->accept_rare_fish_offer(guest, "0"));
  state->debug_kill_rare_fish(guest);
  EXPECT_TRUE(state->has_rare_fish_gone(guest));
  state->debug_reset_rare_fish(guest);
  // The reset undoes even a finished visit, so the guest can be offered again and its discovery is
  // erased.
  EXPECT_TRUE(state->can_offer_rare_fish(guest));
  EXPECT_FALSE(rec::get_bool(state->discovered_rare_fish, guest));
}

TEST_F(DebugTools, simulated_offline_hours_apply_like_an_absence_and_move_the_cursor) {
  state->set_slot_aquarium(0, "cup");
  add_fish(0, new_fish("kotfish", "female"));
  clock.advance(5);
  const Record summary = state->apply_offline_progress_debug_seconds(2 * 3600);
  EXPECT_TRUE(summary["debug_simulated"].get<bool>());
  EXPECT_EQ(summary["elapsed_seconds"], 7200);
  EXPECT_EQ(summary["slot_debug"].size(), log::is_debug_build() ? 1u : 0u);  // debug data of the build itself
  // The two hours exist only in the calculation. The cursor goes to the real present, START + 5;
  // at START + 7200 it would lie ahead of the clock.
  EXPECT_EQ(state->_get_offline_progress_cursor_unix(), START + 5);
  EXPECT_FALSE(state->consume_last_offline_summary().empty());
}

}  // namespace
}  // namespace aq
