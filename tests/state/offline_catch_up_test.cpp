/*
 * Checks how the time between the saved progress cursor and the present clock is turned into
 * hunger, water, ageing and plant changes. Most tests move the fake clock and then either restart
 * the game, which applies the gap while loading, or apply it directly on the running state.
 * Applying a gap moves the cursor, so the next one is measured from there, and a long enough gap
 * also leaves a summary that can be taken once. Some tests call OfflineProgressService with an
 * explicit start and end instead.
 */
#include "rules/care/care_runtime_service.hpp"
#include "state/offline_progress_service.hpp"
#include "state/progress_fixture.hpp"

namespace aq {
namespace {

using testing_support::ProgressTest;

constexpr int64_t HOUR = 3600;
constexpr int64_t DAY = 86400;

class OfflineCatchUp : public ProgressTest {
protected:
  void SetUp() override {
    ProgressTest::SetUp();
    state->set_slot_aquarium(0, "cup");
    add_fish(0, new_fish("kotfish", "male"));
  }
  // Closes the game for the given time and starts it again.
  Record away_for(int64_t seconds) {
    clock.advance(seconds);
    // The old GameState is dropped and a new one is loaded from the save file, so whatever a test
    // changed must have reached that file before this call. Loading applies the gap.
    restart();
    return state->consume_last_offline_summary();
  }
};

TEST_F(OfflineCatchUp, three_hours_away_lower_hunger_and_water_and_leave_a_summary) {
  const Record summary = away_for(3 * HOUR);
  ASSERT_FALSE(summary.empty());
  EXPECT_EQ(summary["elapsed_seconds"], 3 * HOUR);
  EXPECT_EQ(summary["elapsed_text"], "3h 0m 0s");
  EXPECT_EQ(summary["processed_slots"], 1);
  EXPECT_EQ(summary["hunger_changed_slots"], 1);
  EXPECT_EQ(summary["water_changed_slots"], 1);
  EXPECT_FALSE(summary["was_clamped"].get<bool>());
  EXPECT_EQ(summary["message"], "offline progress applied");
  // The loss is linear in time: at the 14 points per 12 hours used further down, three hours cost
  // 3.5 and leave 96.5.
  const double hunger_loss = CareRuntimeService::HUNGER_LOSS_PER_DAY * 3.0 / 24.0;
  EXPECT_NEAR(rec::get_real(state->get_slot_data(0), "hunger_value"), 100.0 - hunger_loss, 0.01);
  EXPECT_EQ(saved()["last_progress_unix"], START + 3 * HOUR);
  EXPECT_TRUE(state->consume_last_offline_summary().empty());
}

TEST_F(OfflineCatchUp, ten_days_away_cap_the_decay_at_seven_days_but_the_fish_ages_all_ten) {
  const Record summary = away_for(10 * DAY);
  EXPECT_EQ(summary["elapsed_seconds"], 7 * DAY);
  EXPECT_TRUE(summary["was_clamped"].get<bool>());
  EXPECT_EQ(summary["message"], "offline progress applied, limited to 7 days");
  EXPECT_EQ(summary["aged_fish"], 1);
  // Seven days of loss come to far more than the 100 points the place started with, so the value
  // stops at exactly 0 and does not go negative.
  EXPECT_EQ(rec::get_real(state->get_slot_data(0), "hunger_value"), 0.0);
  // 240 h is past the kotfish's 168 h: it is dead, which only the full ten days can give.
  EXPECT_EQ(state->get_slot_data(0)["fish"][0]["state"], "dead");
}

// The hunger at the end of the gap judges the whole gap: 40 falls by 14 to 26 over 12 hours, so
// the fish takes 12 h x (35 - 26) / 35 of stress age, although it was hungry only in the last part.
TEST_F(OfflineCatchUp, stress_age_covers_the_whole_gap_at_the_care_of_its_end) {
  SlotRecord slot = state->get_slot_data(0);
  slot["hunger_value"] = 40.0;
  state->set_slot_data(0, slot, true);
  const Record summary = away_for(12 * HOUR);
  EXPECT_EQ(summary["stress_changed_fish"], 1);
  EXPECT_NEAR(rec::get_real(state->get_slot_data(0), "hunger_value"), 26.0, 0.001);
  // The exact result is 12 x 9 / 35 = 3.0857; with a tolerance of 0.001 the test also requires
  // that the stored age is rounded to two decimals.
  EXPECT_NEAR(rec::get_real(state->get_slot_data(0)["fish"][0], "stress_age_hours"), 3.09, 0.001);
}

TEST_F(OfflineCatchUp, a_summary_held_for_the_report_outlives_a_short_absence_after_it) {
  clock.advance(3 * HOUR);
  state->apply_offline_progress_from_last_save();
  clock.advance(45);
  // The first call moved the cursor, so this one measures 45 seconds and not 3 hours and 45
  // seconds. Its summary is returned to the caller but does not replace the longer one still
  // waiting to be taken.
  const Record short_one = state->apply_offline_progress_from_last_save();
  EXPECT_EQ(short_one["elapsed_seconds"], 45);
  const Record held = state->consume_last_offline_summary();
  EXPECT_EQ(held["elapsed_seconds"], 3 * HOUR);
  EXPECT_TRUE(state->consume_last_offline_summary().empty());
}

TEST_F(OfflineCatchUp, a_short_absence_is_applied_but_not_reported) {
  Record summary = away_for(45);
  EXPECT_TRUE(summary.empty());
  EXPECT_EQ(saved()["last_progress_unix"], START + 45);
  // The limit is exclusive: 60 seconds are still silent and 61 are reported. The gaps do not add
  // up, because each start moves the cursor, here to START + 45, + 105 and + 166.
  summary = away_for(60);
  EXPECT_TRUE(summary.empty());
  summary = away_for(61);
  EXPECT_EQ(summary["elapsed_seconds"], 61);
}

TEST_F(OfflineCatchUp, a_resume_within_two_seconds_of_the_cursor_is_skipped) {
  clock.advance(1);
  const Record summary = state->apply_offline_progress_from_last_save();
  EXPECT_EQ(summary["message"], "offline progress skipped: recent cursor");
  // The cursor stays put when a run is skipped, so the second that passed is counted by the next
  // run and is not lost.
  EXPECT_EQ(state->_get_offline_progress_cursor_unix(), START);
}

TEST_F(OfflineCatchUp, a_clock_set_back_applies_nothing) {
  const SlotRecord before = state->get_slot_data(0);
  clock.advance(-HOUR);
  restart();
  EXPECT_TRUE(state->consume_last_offline_summary().empty());
  EXPECT_EQ(state->get_slot_data(0)["hunger_value"], before["hunger_value"]);
  // The last two arguments are the start and end of the span. The direct call shows the reason for
  // the refusal, which the restart above leaves no summary of.
  const Record summary = OfflineProgressService::apply_to_game_state(*state, ctx(), START, START - HOUR);
  EXPECT_TRUE(summary["clock_went_back"].get<bool>());
  EXPECT_EQ(summary["message"], "offline progress skipped: invalid elapsed time");
}

TEST_F(OfflineCatchUp, only_places_holding_an_aquarium_are_processed) {
  state->unlocked_room_slot_count = 2;
  state->set_slot_aquarium(1, "jar3l");
  const Record summary = OfflineProgressService::apply_to_game_state(*state, ctx(), START, START + HOUR);
  // The count follows the aquariums: one from SetUp and the jar added here.
  EXPECT_EQ(summary["processed_slots"], 2);
  EXPECT_TRUE(summary["changed"].get<bool>());
}

// A plant's stage follows its clock at the place's present water: when the water turns bad, a
// bush that stood large reads as medium again.
TEST_F(OfflineCatchUp, a_large_bush_falls_back_a_stage_when_the_water_turns_bad) {
  SlotRecord slot = state->get_slot_data(0);
  Record bush = AquariumPlantRuntime::create_plant("basic_bush", ctx());
  // The creation time is moved back so that the bush is already 280 seconds old and stands at
  // stage 2 in the good water it is first computed with.
  bush["created_unix"] = START - 280;
  slot["plants"].push_back(AquariumPlantRuntime::update_growth_fields_with_context(bush, slot, ctx(), 1.0, START));
  ASSERT_EQ(slot["plants"][0]["stage_index"], 2);
  slot["water_state"] = 10.0;
  state->set_slot_data(0, slot, true);
  away_for(61);
  // The bush is now 341 seconds old, yet its stage has dropped from 2 to 1: the stage is computed
  // anew from age and water and is not a value that can only rise.
  EXPECT_EQ(state->get_slot_data(0)["plants"][0]["stage_index"], 1);
}

using EmptyRoom = ProgressTest;

TEST_F(EmptyRoom, a_span_with_nothing_to_change_still_moves_the_cursor_and_saves) {
  clock.advance(2 * HOUR);
  restart();
  EXPECT_TRUE(state->consume_last_offline_summary().empty());
  EXPECT_EQ(saved()["last_progress_unix"], START + 2 * HOUR);
  // The span comes from the arguments, so this call covers an hour although the saved cursor is
  // already past its end.
  const Record summary = OfflineProgressService::apply_to_game_state(*state, ctx(), START, START + HOUR);
  EXPECT_EQ(summary["message"], "offline progress had no changes");
  EXPECT_EQ(summary["processed_slots"], 0);
}

}  // namespace
}  // namespace aq
