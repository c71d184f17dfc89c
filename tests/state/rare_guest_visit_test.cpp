/*
 * Follows the rare guest from the plant that attracts it, through the offer and its delay, to a
 * stay of seven days and the entry it leaves in the collection. Time comes from the fake clock,
 * and the visit moves on when the trigger, accept and lifecycle calls are made or when the game
 * starts. The guest's record is kept in rare_fish_state, apart from the fish of a place. The last
 * tests cover records from other saves: older field names and guests the catalog does not know.
 */
#include "rules/rare/rare_fish_catalog.hpp"
#include "state/achievement_service.hpp"
#include "state/progress_fixture.hpp"
#include "state/save_value_audit.hpp"

namespace aq {
namespace {

using testing_support::ProgressTest;

constexpr const char* GUEST = "rare_guest_uncle_bulb";

class RareGuest : public ProgressTest {
protected:
  void SetUp() override {
    ProgressTest::SetUp();
    // The guest needs a place with an aquarium to stay in; place 0 is the one the tests accept it
    // into.
    state->set_slot_aquarium(0, "jar3l");
  }
  int64_t offer_delay() const { return RareFishCatalog::get_offer_delay_seconds(GUEST); }
};

TEST_F(RareGuest, the_first_bubble_weed_starts_the_offer_clock_once) {
  // Without the plant there is no trigger, so the call returns false and the clock stays
  // unstarted.
  EXPECT_FALSE(state->start_rare_fish_offer_if_trigger_met(GUEST));
  add_plant(0, "bubble_weed");
  ASSERT_TRUE(state->start_rare_fish_offer_if_trigger_met(GUEST));
  EXPECT_EQ(state->get_rare_fish_entry(GUEST)["offer_started_at"], START);
  clock.advance(5);
  // The plant is still there, but a running clock is not restarted; otherwise repeated calls would
  // keep pushing the offer away.
  EXPECT_FALSE(state->start_rare_fish_offer_if_trigger_met(GUEST));
  EXPECT_EQ(state->get_rare_fish_entry(GUEST)["offer_started_at"], START);
  EXPECT_EQ(saved()["rare_fish_state"][GUEST]["offer_started_at"], START);
}

TEST_F(RareGuest, the_offer_is_ready_after_its_delay_and_stays_ready_after_being_put_off) {
  add_plant(0, "bubble_weed");
  state->start_rare_fish_offer_if_trigger_met(GUEST);
  // One second before the delay ends the offer is not ready, and at the exact end it is.
  clock.advance(offer_delay() - 1);
  EXPECT_FALSE(state->is_rare_fish_offer_ready(GUEST));
  EXPECT_FALSE(state->is_rare_fish_pending(GUEST));
  clock.advance(1);
  EXPECT_TRUE(state->is_rare_fish_offer_ready(GUEST));
  state->decline_rare_fish_offer(GUEST);
  // Declining marks the offer as pending and does not cancel it, so both answers are true at once
  // and the player can still accept.
  EXPECT_TRUE(state->is_rare_fish_pending(GUEST));
  EXPECT_TRUE(state->is_rare_fish_offer_ready(GUEST));
  EXPECT_EQ(AchievementService(*state, ctx()).get_discovered_rare_fish_items()[0]["rare_status"], "pending");
}

TEST_F(RareGuest, hosted_for_a_week_then_gone_with_its_story_in_the_collection) {
  add_plant(0, "bubble_weed");
  state->start_rare_fish_offer_if_trigger_met(GUEST);
  clock.advance(offer_delay());
  state->mark_rare_fish_offer_shown(GUEST);
  // Place 1 has no aquarium, so the guest cannot move in, and the refusal leaves the offer open
  // for the next call.
  EXPECT_FALSE(state->accept_rare_fish_offer(GUEST, "1"));
  const int64_t accepted_at = clock.unix_now();
  ASSERT_TRUE(state->accept_rare_fish_offer(GUEST, "0"));
  EXPECT_TRUE(state->has_rare_fish_active(GUEST));
  EXPECT_EQ(state->get_rare_fish_slot_id(GUEST), "0");
  EXPECT_EQ(state->get_rare_fish_leaves_at(GUEST), accepted_at + 604800);
  const auto guests = state->get_active_rare_fish_for_slot(0);
  ASSERT_EQ(guests.size(), 1u);
  // The uid is "rare_" plus the guest's id plus the time of acceptance; the doubled "rare_" is
  // there because the id begins with it too.
  EXPECT_EQ(guests[0]["fish_uid"], "rare_rare_guest_uncle_bulb_" + std::to_string(accepted_at));
  // The guest lives in the place without being in its fish list, so code that walks that list does
  // not meet it.
  EXPECT_TRUE(state->get_slot_data(0)["fish"].empty());

  EXPECT_FALSE(state->move_rare_fish_to_slot(GUEST, "2"));
  // Removal has to name the place the guest is really in, and that is 0.
  EXPECT_FALSE(state->remove_rare_fish_from_slot(GUEST, "1"));
  ASSERT_TRUE(state->remove_rare_fish_from_slot(GUEST, "0"));
  EXPECT_TRUE(state->get_active_rare_fish_for_slot(0).empty());
  ASSERT_TRUE(state->place_rare_fish_in_slot(GUEST, "0"));
  // Taking the guest out and putting it back does not renew the week: the leaving time is still
  // counted from the acceptance.
  EXPECT_EQ(state->get_rare_fish_leaves_at(GUEST), accepted_at + 604800);

  clock.set(accepted_at + 604799);
  EXPECT_TRUE(state->update_rare_fish_lifecycle(clock.unix_now()).empty());
  clock.set(accepted_at + 604800);
  // The stay ends at exactly 604800 seconds, not after it. The call returns the ids of the guests
  // that left just now, which was an empty list one second earlier.
  EXPECT_EQ(state->update_rare_fish_lifecycle(clock.unix_now()), Record::parse(R"(["rare_guest_uncle_bulb"])"));
  EXPECT_TRUE(state->has_rare_fish_gone(GUEST));
  EXPECT_TRUE(state->has_rare_fish_story(GUEST));
  EXPECT_TRUE(rec::get_bool(state->discovered_rare_fish, GUEST));
  EXPECT_EQ(state->get_rare_fish_entry(GUEST)["dead"], true);
  // The plant is still in place, but a guest that has gone can neither be triggered nor accepted
  // again.
  EXPECT_FALSE(state->start_rare_fish_offer_if_trigger_met(GUEST));
  EXPECT_FALSE(state->accept_rare_fish_offer(GUEST, "0"));
  const auto collection = state->get_rare_fish_collection_items();
  ASSERT_EQ(collection.size(), 1u);
  EXPECT_EQ(collection[0]["rare_status"], "gone");
  EXPECT_EQ(collection[0]["rare_desc_key"], "goals.rare.rare_guest_uncle_bulb.gone_desc");
}

TEST_F(RareGuest, a_stay_that_ends_while_the_game_is_closed_is_registered_at_the_next_start) {
  // The offer is accepted without a trigger or delay before it, which accept_rare_fish_offer
  // allows.
  ASSERT_TRUE(state->accept_rare_fish_offer(GUEST, "0"));
  clock.advance(10 * 86400);
  restart();
  EXPECT_TRUE(state->has_rare_fish_gone(GUEST));
  // The recorded time is when the game noticed the departure, day 10, and not day 7, when the stay
  // was due to end.
  EXPECT_EQ(state->get_rare_fish_entry(GUEST)["left_at"], START + 10 * 86400);
}

// The queries under their older names answer as the newer ones, before, during and after a stay.
TEST_F(RareGuest, the_older_query_names_answer_as_the_newer_ones_through_a_visit) {
  const auto compare_names = [this](const char* stage) {
    SCOPED_TRACE(stage);
    EXPECT_EQ(state->is_rare_fish_active(GUEST), state->has_rare_fish_active(GUEST));
    EXPECT_EQ(state->has_rare_fish_dead(GUEST), state->has_rare_fish_gone(GUEST));
    EXPECT_EQ(state->is_rare_fish_gone(GUEST), state->has_rare_fish_gone(GUEST));
    EXPECT_EQ(state->has_rare_fish_obituary(GUEST), state->has_rare_fish_story(GUEST));
    // Both lists are compared in full, so they must agree in content and order and not just in
    // size.
    EXPECT_EQ(state->get_rare_fish_memorial_items(), state->get_rare_fish_collection_items());
  };
  compare_names("not offered");
  ASSERT_TRUE(state->accept_rare_fish_offer(GUEST, "0"));
  EXPECT_TRUE(state->is_rare_fish_active(GUEST));
  compare_names("staying");
  clock.advance(604800);
  state->update_rare_fish_lifecycle(clock.unix_now());
  EXPECT_TRUE(state->has_rare_fish_dead(GUEST));
  EXPECT_TRUE(state->has_rare_fish_obituary(GUEST));
  EXPECT_EQ(state->get_rare_fish_memorial_items().size(), 1u);
  compare_names("gone");
}

TEST_F(RareGuest, an_entry_with_only_the_older_names_reads_the_same) {
  // The state is replaced directly by a record with dies_at, dead and obituary_unlocked, which the
  // getter has to answer as leaves_at, gone and story_unlocked.
  state->rare_fish_state = Record::parse(R"({"rare_guest_uncle_bulb": {"accepted": true, "dies_at": 1700100000,
                                             "dead": true, "obituary_unlocked": true}})");
  const Record entry = state->get_rare_fish_entry(GUEST);
  EXPECT_EQ(entry["leaves_at"], 1700100000);
  EXPECT_TRUE(entry["gone"].get<bool>());
  EXPECT_TRUE(entry["story_unlocked"].get<bool>());
}

TEST_F(RareGuest, a_save_from_another_version_keeps_the_entries_of_guests_this_catalog_lacks) {
  Record save = saved();
  save["rare_fish_state"] = Record::parse(R"({"rare_guest_of_a_later_version": {"accepted": true, "leaves_at": 5}})");
  EXPECT_TRUE(SaveValueAudit::replaced_keys(save).empty()) << "a kept entry is not a replaced value";
  write_save(SaveCodec::encode(save));
  restart();
  ASSERT_TRUE(state->rare_fish_state.contains("rare_guest_of_a_later_version"));
  EXPECT_TRUE(state->rare_fish_state["rare_guest_of_a_later_version"]["accepted"].get<bool>());
  // Loading adds the catalog's own guest, which the edited save lacked, beside the unknown one.
  EXPECT_TRUE(state->rare_fish_state.contains(GUEST));
  state->save_now();
  // The unknown entry must also survive being written again, with its leaving time of 5 unchanged,
  // so that a game which knows this guest can still read it.
  EXPECT_EQ(saved()["rare_fish_state"]["rare_guest_of_a_later_version"]["leaves_at"], 5);
}

}  // namespace
}  // namespace aq
