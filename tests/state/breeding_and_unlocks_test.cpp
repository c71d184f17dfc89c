/*
 * Follows breeding from pairing to birth and the opening of new fish species that builds on it.
 * Breeding and runtime steps return a changed slot record, and nothing is kept until it is stored
 * in the state. Species open either by an evaluation of the fish in the places or by a timer that
 * starts once its requirements are met. An opened species then waits in a pending list until its
 * popup is marked as seen. The tests drive the clock themselves, so each expected time follows
 * from the second at which a timer was started.
 */
#include "rules/aquarium/aquarium_breeding_service.hpp"
#include "state/achievement_service.hpp"
#include "state/aquarium_active_runtime_service.hpp"
#include "state/progress_fixture.hpp"
#include "state/progression_record.hpp"

namespace aq {
namespace {

using testing_support::ProgressTest;

// Kotfish grow up in 0.1 h and carry for 0.05 h; a mother rests 0.06 h after a birth.
constexpr int64_t KOTFISH_ADULT_SECONDS = 360;
// Hours times 3600: 0.05 h is 180 seconds, and the 0.06 h of rest below is 216.
constexpr int64_t KOTFISH_PREGNANCY_SECONDS = 180;
constexpr int64_t KOTFISH_RECOVERY_SECONDS = 216;

// Starts each test with a cup holding a male and a female kotfish that are still too young to
// pair; a test has to advance the clock by the adult time first.
class BreedingCycle : public ProgressTest {
protected:
  void SetUp() override {
    // Must run first, since the lines below already use the state.
    ProgressTest::SetUp();
    state->set_slot_aquarium(0, "cup");
    add_fish(0, new_fish("kotfish", "male"));
    add_fish(0, new_fish("kotfish", "female"));
  }
  // An ASSERT that fails here ends this helper but not the test that called it, so later failures
  // in that test may stem from a pair that did not start.
  void start_pair() {
    const BreedingStartResult started = breeding.try_start_manual_breeding(state->get_slot_data(0), "cup");
    ASSERT_TRUE(started.changed);
    state->set_slot_data(0, started.slot_data, true);
  }
  // One live step of the open cup, stored as the aquarium screen stores it.
  RuntimeStepResult live_step() {
    RuntimeStepResult step = AquariumActiveRuntimeService::update_slot_runtime(
        state->get_slot_data(0), "cup", &breeding, 1.0, 1.0, 1.0, clock.unix_now(), ctx());
    if (step.changed) state->set_slot_data(0, step.slot_data, false);
    return step;
  }
  // Built together with the fixture, before SetUp runs, so ctx() has to work by then.
  AquariumBreedingService breeding{ctx()};
};

// The two births come 540 and 936 seconds after the start: 360 to grow up, 180 to carry, 216 to
// rest and 180 to carry again. Two fish at the start and one newborn each time make four.
TEST_F(BreedingCycle, two_births_bring_four_fish_and_open_the_spoon_tail) {
  clock.advance(KOTFISH_ADULT_SECONDS);
  start_pair();
  clock.advance(KOTFISH_PREGNANCY_SECONDS);
  const RuntimeStepResult first = live_step();
  EXPECT_TRUE(first.changed);
  EXPECT_EQ(first.newborn_count, 1);
  ASSERT_EQ(first.newborns.size(), 1u);
  EXPECT_TRUE(first.newborns[0]["born_from_breeding"].get<bool>());
  EXPECT_EQ(state->get_slot_data(0)["fish"].size(), 3u);
  EXPECT_EQ(AchievementService(*state, ctx()).get_status("first_newborn"), "ready");
  // One birth is not enough for the spoon tail, so this evaluation opens nothing.
  EXPECT_TRUE(state->evaluate_fish_species_unlocks(true).empty());

  // The mother cannot pair again before her rest is over. The first newborn is 216 seconds old at
  // that point, short of the 360 it needs, so the same two fish form the pair.
  clock.advance(KOTFISH_RECOVERY_SECONDS);
  start_pair();
  clock.advance(KOTFISH_PREGNANCY_SECONDS);
  EXPECT_EQ(live_step().newborn_count, 1);
  EXPECT_EQ(state->evaluate_fish_species_unlocks(true), Record::parse(R"(["fish_02_spoon_tail"])"));
  EXPECT_TRUE(state->is_fish_species_unlocked("fish_02_spoon_tail"));
  // Looking at the pending list does not empty it. The entry is in the save as well, and it goes
  // away once the popup is marked as seen.
  EXPECT_EQ(state->peek_pending_fish_species_unlocks(), std::vector<std::string>{"fish_02_spoon_tail"});
  EXPECT_EQ(saved()["pending_fish_species_unlocks"], Record::parse(R"(["fish_02_spoon_tail"])"));
  state->mark_fish_species_unlock_popup_seen("fish_02_spoon_tail");
  EXPECT_TRUE(state->peek_pending_fish_species_unlocks().empty());
}

// The birth is an hour overdue, but without a breeding service the step brings no newborn. The
// stored slot still equals the copy taken before the step, and hunger stands where it was despite
// the hour gone by.
TEST_F(BreedingCycle, a_live_step_never_changes_the_record_it_is_given_or_hunger_and_water) {
  clock.advance(KOTFISH_ADULT_SECONDS);
  start_pair();
  clock.advance(KOTFISH_PREGNANCY_SECONDS + 3600);
  const SlotRecord before = state->get_slot_data(0);
  const RuntimeStepResult step = AquariumActiveRuntimeService::update_slot_runtime(
      before, "cup", nullptr, 1.0, 1.0, 1.0, clock.unix_now(), ctx());
  EXPECT_EQ(step.newborn_count, 0);
  EXPECT_EQ(state->get_slot_data(0), before);
  EXPECT_EQ(step.slot_data["hunger_value"], before["hunger_value"]);
}

// Place 1 has no aquarium. The step must report no change, or a caller that stores on `changed`
// would write an empty place back.
TEST_F(BreedingCycle, an_empty_place_steps_without_a_change) {
  const SlotRecord empty = state->get_slot_data(1);
  const RuntimeStepResult step = AquariumActiveRuntimeService::update_slot_runtime(
      empty, "cup", &breeding, 1.0, 1.0, 1.0, clock.unix_now(), ctx());
  EXPECT_FALSE(step.changed);
  EXPECT_EQ(step.slot_data, empty);
}

using SpeciesTimers = ProgressTest;

TEST_F(SpeciesTimers, a_spoon_tail_in_a_place_starts_the_mosquito_tail_timer_which_opens_a_day_later) {
  state->unlocked_fish_species["fish_02_spoon_tail"] = true;
  state->set_slot_aquarium(0, "cup");
  // Having the species open is not enough: the timer needs a spoon tail actually living in a
  // place.
  EXPECT_FALSE(state->start_fish_03_mosquito_tail_unlock_timer());
  add_fish(0, new_fish("fish_02_spoon_tail", "male"));
  ASSERT_TRUE(state->start_fish_03_mosquito_tail_unlock_timer());
  const Record status = state->get_fish_03_mosquito_tail_unlock_status();
  // The clock has not moved since START, so the timer ends exactly one day after it, with the full
  // 86400 seconds left.
  EXPECT_EQ(status["unlock_at_unix"], START + 86400);
  EXPECT_EQ(status["seconds_left"], 86400);

  clock.advance(86400);
  EXPECT_TRUE(state->get_fish_03_mosquito_tail_unlock_status()["ready"].get<bool>());
  EXPECT_TRUE(state->update_fish_03_mosquito_tail_unlock_timer());
  // The update answers true on the call that opens the species and false afterwards, so one
  // opening is not announced twice.
  EXPECT_FALSE(state->update_fish_03_mosquito_tail_unlock_timer());
  EXPECT_TRUE(state->is_fish_species_unlocked("fish_03_mosquito_tail"));
  EXPECT_EQ(state->peek_pending_fish_species_unlocks(), std::vector<std::string>{"fish_03_mosquito_tail"});
}

TEST_F(SpeciesTimers, the_puddle_pancake_waits_for_an_adult_mosquito_tail_and_a_plant) {
  state->unlocked_fish_species["fish_02_spoon_tail"] = true;
  state->unlocked_fish_species["fish_03_mosquito_tail"] = true;
  state->set_slot_aquarium(0, "cup");
  add_fish(0, new_fish("fish_03_mosquito_tail", "female"));
  // The mosquito tail was added this second and is not an adult yet.
  EXPECT_FALSE(state->get_fish_04_puddle_pancake_unlock_status()["requirements_met"].get<bool>());
  // After an hour the fish is grown, so the refusal on the next line is down to the missing plant
  // alone. Adding the plant lets the same call succeed with no further wait.
  clock.advance(3600);
  EXPECT_FALSE(state->start_fish_04_puddle_pancake_unlock_timer());
  add_plant(0, "basic_bush");
  ASSERT_TRUE(state->start_fish_04_puddle_pancake_unlock_timer());
  EXPECT_EQ(state->get_fish_04_puddle_pancake_unlock_status()["seconds_left"],
            ProgressionRecord::unlock_seconds("fish_04_puddle_pancake"));
}

// The rule opens the spoon tail while a spoon-tail fish already swims in the jar: the timer pass
// after the opening starts the mosquito-tail timer in the same evaluation.
TEST_F(SpeciesTimers, an_evaluation_that_opens_the_spoon_tail_starts_the_next_timer_at_once) {
  state->set_slot_aquarium(0, "jar3l");
  Record bred = new_fish("kotfish", "female");
  // Marks the fish as bred by hand, in place of playing through a birth. With it the jar holds
  // three kotfish, one of them bred, and a spoon tail.
  bred["born_from_breeding"] = true;
  add_fish(0, bred);
  add_fish(0, new_fish("kotfish", "male"));
  add_fish(0, new_fish("kotfish", "female"));
  add_fish(0, new_fish("fish_02_spoon_tail", "male"));
  // The mosquito tail is not in the list: its timer has just begun and has a day to run.
  EXPECT_EQ(state->evaluate_fish_species_unlocks(false), Record::parse(R"(["fish_02_spoon_tail"])"));
  const Record status = state->get_fish_03_mosquito_tail_unlock_status();
  EXPECT_TRUE(status["started"].get<bool>());
  EXPECT_EQ(status["unlock_at_unix"], START + 86400);
  EXPECT_EQ(state->peek_pending_fish_species_unlocks(), std::vector<std::string>{"fish_02_spoon_tail"});
}

// The upgraded filter counts once bought, even when it stands nowhere now; the jar may stand in
// any place.
TEST_F(SpeciesTimers, the_bubble_loach_needs_the_upgraded_filter_once_bought_and_a_jar_anywhere) {
  state->unlocked_fish_species["fish_04_puddle_pancake"] = true;
  state->claimed_achievements["filter_small_02_purchased"] = true;
  state->set_slot_aquarium(0, "cup");
  // The filter condition is met by the claimed goal, but the one aquarium is a cup, so the
  // requirements still fail for want of a jar.
  EXPECT_FALSE(state->get_fish_05_bubble_loach_unlock_status()["requirements_met"].get<bool>());
  EXPECT_FALSE(state->start_fish_05_bubble_loach_unlock_timer());
  // The second place has to be open before a jar can stand there. The cup stays in the first,
  // which shows that the jar counts from any place.
  state->unlocked_room_slot_count = 2;
  state->set_slot_aquarium(1, "jar3l");
  EXPECT_TRUE(state->get_fish_05_bubble_loach_unlock_status()["requirements_met"].get<bool>());
  ASSERT_TRUE(state->start_fish_05_bubble_loach_unlock_timer());
  EXPECT_EQ(state->get_fish_05_bubble_loach_unlock_status()["unlock_at_unix"], START + 86400);
  // One second short of the day nothing opens; the next second does it, since the unlock time
  // itself already counts as due.
  clock.advance(86399);
  EXPECT_FALSE(state->update_fish_05_bubble_loach_unlock_timer());
  clock.advance(1);
  EXPECT_TRUE(state->update_fish_05_bubble_loach_unlock_timer());
  EXPECT_FALSE(state->update_fish_05_bubble_loach_unlock_timer());
}

TEST_F(SpeciesTimers, a_started_timer_opens_its_species_at_the_load_after_the_game_was_closed) {
  state->unlocked_fish_species["fish_02_spoon_tail"] = true;
  state->set_slot_aquarium(0, "cup");
  add_fish(0, new_fish("fish_02_spoon_tail", "female"));
  ASSERT_TRUE(state->start_fish_03_mosquito_tail_unlock_timer());
  clock.advance(2 * 86400);
  // Loading catches the timer up by itself. No update call is made here, and the species is open
  // and pending straight after the restart.
  restart();
  EXPECT_TRUE(state->is_fish_species_unlocked("fish_03_mosquito_tail"));
  EXPECT_EQ(state->peek_pending_fish_species_unlocks(), std::vector<std::string>{"fish_03_mosquito_tail"});
}

// A damaged save: the timer stands started but has no unlock time. It runs for its duration
// from its start instead of never coming due.
TEST_F(SpeciesTimers, a_started_timer_without_an_unlock_time_comes_due_after_its_duration) {
  write_save(R"({"schema_version": 1, "saved_unix": 1700000000,
                 "unlocked_fish_species": {"kotfish": true, "fish_02_spoon_tail": true},
                 "progression_state": {"fish_03_mosquito_tail_unlock_started": true,
                                       "fish_03_mosquito_tail_unlock_started_unix": 1700000000,
                                       "fish_03_mosquito_tail_unlock_at_unix": 0}})");
  // No time has passed since the start, so the load repairs the unlock time to 1700000000 + 86400
  // and leaves the species closed. Taking the stored 0 as a time long past would have opened it at
  // once.
  restart();
  EXPECT_EQ(state->get_fish_03_mosquito_tail_unlock_status()["unlock_at_unix"], START + 86400);
  EXPECT_FALSE(state->is_fish_species_unlocked("fish_03_mosquito_tail"));
  clock.advance(86400);
  EXPECT_TRUE(state->update_fish_03_mosquito_tail_unlock_timer());
  EXPECT_TRUE(state->is_fish_species_unlocked("fish_03_mosquito_tail"));
}

// An unlocked species must not look as if it were still waiting. The missing unlock time is
// therefore filled with the start time, 42, and no duration is added.
TEST_F(SpeciesTimers, an_unlocked_flag_without_times_reads_as_started_at_its_start) {
  const Record record = ProgressionRecord::normalize(
      Record::parse(R"({"fish_05_bubble_loach_unlocked": true, "fish_05_bubble_loach_unlock_started_unix": 42})"), START);
  EXPECT_TRUE(record["fish_05_bubble_loach_unlock_started"].get<bool>());
  EXPECT_EQ(record["fish_05_bubble_loach_unlock_at_unix"], 42);
}

TEST_F(SpeciesTimers, calendar_days_count_up_after_midnight_and_never_go_back) {
  const int64_t last_second_of_day = 1'700'006'399;  // 2023-11-14 23:59:59 UTC
  state->progression_state = ProgressionRecord::make_default(last_second_of_day);
  // One second later is midnight UTC, so the day index moves to 2 although hardly any time has
  // passed.
  clock.set(last_second_of_day + 1);
  EXPECT_EQ(state->get_progression_day_index(), 2);
  // The clock now stands a day before the start. The index keeps its 2, while the last seen day
  // follows the clock back to 2023-11-13.
  clock.set(last_second_of_day - 86400);
  EXPECT_EQ(state->get_progression_day_index(), 2);
  EXPECT_EQ(state->progression_state["last_seen_day_key"], "2023-11-13");
}

}  // namespace
}  // namespace aq
