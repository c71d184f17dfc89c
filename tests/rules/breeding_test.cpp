/*
 * Follows breeding from pairing through pregnancy to birth, along with the checks and limits
 * around it. try_start_manual_breeding pairs ready adults and writes the timers into a returned
 * slot; that slot must be passed on to update_runtime, which ends due pregnancies and adds the
 * fry. The input slot is not altered, so each step has to continue from the previous result's
 * slot_data. Tests move the clock between steps, or use Scripted draws where the outcome depends
 * on chance.
 */
#include <gtest/gtest.h>

#include "rules/aquarium/aquarium_breeding_service.hpp"
#include "rules/fish/aquarium_fish_runtime.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules_test_support.hpp"

namespace aq {
namespace {

using testing::Fixed;
using testing::Scripted;
using testing::T0;

// One hour of age makes a kotfish an adult, old enough to pair. Fields in extra override the
// defaults, which is how tests set timers or a due pregnancy.
Record adult(const std::string& uid, const char* sex, const char* species = "kotfish", Record extra = Record::object()) {
  Record fish = {{"species_id", species}, {"fish_uid", uid},          {"sex", sex},
                 {"created_unix", T0 - 3600}, {"color_id", "kot_pink"}, {"quality", 1.0}};
  fish.update(extra);
  return fish;
}

Record slot_of(Record fish, double water = 100, double hunger = 100) {
  return {{"aquarium_id", "jar3l"}, {"water_state", water}, {"hunger_value", hunger}, {"fish", std::move(fish)}};
}

// Gives null for an unknown uid, so dereference it only for fish the test has put in the slot.
// Keep the slot alive while a reference obtained this way is in use.
const Record* by_uid(const Record& slot, const char* uid) {
  return AquariumFishRuntime::find_fish_by_uid(slot["fish"], uid);
}

TEST(Breeding, a_kotfish_pair_at_scale_one) {
  Fixed f;
  AquariumBreedingService breeding(f.ctx);
  const BreedingStartResult start =
      breeding.try_start_manual_breeding(slot_of({adult("m", "male"), adult("w", "female")}), "jar3l");
  ASSERT_TRUE(start.changed);
  ASSERT_EQ(start.pair_events.size(), 1u);
  EXPECT_EQ(start.pair_events[0].male_uid, "m");
  EXPECT_EQ(start.pair_events[0].female_uid, "w");
  // At scale 1 the pregnancy takes 180 s and the male rests 108 s, both counted from the start.
  // The mother stores the father's uid and the quality context, since the birth happens in a later
  // call.
  const Record& mother = *by_uid(start.slot_data, "w");
  EXPECT_EQ(mother["pregnancy_finish_unix"], T0 + 180);
  EXPECT_EQ(mother["pregnant_male_uid"], "m");
  EXPECT_DOUBLE_EQ(mother["pregnancy_quality_context"]["breed_score"].get<double>(), 100.0);
  EXPECT_EQ((*by_uid(start.slot_data, "m"))["male_ready_unix"], T0 + 108);

  // The clock stands exactly on the finish time, which already counts as due.
  f.clock.set(T0 + 180);
  const BreedingUpdateResult birth = breeding.update_runtime(start.slot_data, "jar3l");
  ASSERT_EQ(birth.newborn_count, 1);
  EXPECT_EQ(birth.slot_data["fish"].size(), 3u);
  const Record& after = *by_uid(birth.slot_data, "w");
  // Recovery of 216 s begins at the birth, and the pregnancy fields are reset so that the next
  // update cannot deliver again.
  EXPECT_EQ(after["female_ready_unix"], T0 + 180 + 216);
  EXPECT_EQ(after["pregnancy_finish_unix"], 0);
  EXPECT_TRUE(after["pregnancy_quality_context"].empty());
  const Record& fry = birth.newborns[0];
  EXPECT_EQ(fry["state"], "fry");
  EXPECT_EQ(fry["born_from_breeding"], true);
  // Neither parent has a generation field, so both count as generation 1 and the fry becomes 2.
  EXPECT_EQ(fry["generation"], 2);
  EXPECT_EQ(fry["parent_color_a"], "kot_pink");
  EXPECT_EQ(fry["buy_price_paid"], 0);
  EXPECT_EQ(fry["created_unix"], T0 + 180);
  EXPECT_EQ(fry["fish_id"], "kotfish");
  EXPECT_EQ(fry["quality_origin"], "born");
}

TEST(Breeding, time_scale_shortens_the_pregnancy_and_the_male_rest_but_not_recovery) {
  Fixed f;
  AquariumBreedingService breeding(f.ctx);
  const BreedingStartResult start =
      breeding.try_start_manual_breeding(slot_of({adult("m", "male"), adult("w", "female")}), "jar3l", 10.0);
  EXPECT_EQ((*by_uid(start.slot_data, "w"))["pregnancy_finish_unix"], T0 + 18);
  // 108 / 10 = 10.8 s is rounded to 11 whole seconds.
  EXPECT_EQ((*by_uid(start.slot_data, "m"))["male_ready_unix"], T0 + 11);
  f.clock.set(T0 + 18);
  const BreedingUpdateResult birth = breeding.update_runtime(start.slot_data, "jar3l", 1.0, 10.0);
  // The recovery is stored in full, and the update that creates it takes nothing off, although it
  // is also given one elapsed second at scale 10.
  EXPECT_EQ((*by_uid(birth.slot_data, "w"))["female_ready_unix"], T0 + 18 + 216);
  f.clock.advance(1);
  const BreedingUpdateResult next = breeding.update_runtime(birth.slot_data, "jar3l", 1.0, 10.0);
  // Later updates speed up recovery by moving its end closer. One second at scale 10 should count
  // as ten: the clock supplies one and the other nine are subtracted from the stored time.
  EXPECT_EQ((*by_uid(next.slot_data, "w"))["female_ready_unix"], T0 + 18 + 216 - 9);
}

TEST(Breeding, one_male_pairs_once_and_species_stay_apart) {
  Fixed f;
  AquariumBreedingService breeding(f.ctx);
  const BreedingStartResult two_females = breeding.try_start_manual_breeding(
      slot_of({adult("m", "male"), adult("a", "female"), adult("b", "female")}), "jar3l");
  // The male starts resting as soon as he is paired, which leaves none for the second female.
  EXPECT_EQ(two_females.pair_events.size(), 1u);
  const BreedingStartResult strangers = breeding.try_start_manual_breeding(
      slot_of({adult("m", "male"), adult("w", "female", "fish_02_spoon_tail")}), "jar3l");
  EXPECT_FALSE(strangers.changed);
  EXPECT_TRUE(strangers.pair_events.empty());
}

TEST(Breeding, males_are_shuffled_before_females_and_each_female_takes_the_last_male) {
  Scripted s;
  // Draw 1 leaves the males as m1, m2 and draw 0 swaps the females to w2, w1. Taking males from
  // the end gives w2 with m2, then w1 with m1. If females were shuffled first, w1 would lead the
  // events, so the order of the shuffles is part of the behaviour.
  s.random = ScriptedRandom({}, {1, 0});
  AquariumBreedingService breeding(s.ctx);
  const BreedingStartResult start = breeding.try_start_manual_breeding(
      slot_of({adult("m1", "male"), adult("m2", "male"), adult("w1", "female"), adult("w2", "female")}), "jar3l");
  ASSERT_EQ(start.pair_events.size(), 2u);
  EXPECT_EQ(start.pair_events[0].female_uid, "w2");
  EXPECT_EQ(start.pair_events[0].male_uid, "m2");
  EXPECT_EQ(start.pair_events[1].female_uid, "w1");
  EXPECT_EQ(start.pair_events[1].male_uid, "m1");
}

TEST(Breeding, the_birth_limit_bounds_new_pregnancies) {
  Fixed f;
  AquariumBreedingService breeding(f.ctx);
  Record five = {adult("m1", "male"), adult("m2", "male"), adult("w1", "female"), adult("w2", "female"),
                 adult("w3", "female")};
  Record cup = slot_of(five);
  cup["aquarium_id"] = "cup";
  // Two pairs are available, but five fish leave one place below the cup's birth limit of six, so
  // a single pregnancy starts.
  EXPECT_EQ(breeding.try_start_manual_breeding(cup, "cup").pair_events.size(), 1u);
  cup["fish"].push_back(adult("m3", "male"));
  EXPECT_FALSE(breeding.try_start_manual_breeding(cup, "cup").changed);
  EXPECT_FALSE(breeding.try_start_manual_breeding(cup, "nope").changed);
}

TEST(Breeding, a_due_pregnancy_past_the_birth_limit_ends_without_a_fry) {
  Fixed f;
  AquariumBreedingService breeding(f.ctx);
  const Record due = {{"pregnancy_finish_unix", T0 - 5}, {"pregnant_male_uid", "m1"}};
  // The slot starts with five fish. The fry of w1 fills the sixth place, so w2 delivers nothing,
  // yet her pregnancy is cleared and she recovers like w1.
  Record cup = slot_of({adult("m1", "male"), adult("w1", "female", "kotfish", due), adult("w2", "female", "kotfish", due),
                        adult("x", "male"), adult("y", "male")});
  const BreedingUpdateResult result = breeding.update_runtime(cup, "cup");
  EXPECT_EQ(result.newborn_count, 1);
  EXPECT_EQ(result.slot_data["fish"].size(), 6u);
  // Recovery runs from the current time T0, not from the missed finish at T0 - 5.
  EXPECT_EQ((*by_uid(result.slot_data, "w1"))["female_ready_unix"], T0 + 216);
  EXPECT_EQ((*by_uid(result.slot_data, "w2"))["female_ready_unix"], T0 + 216);
  EXPECT_EQ((*by_uid(result.slot_data, "w2"))["pregnancy_finish_unix"], 0);
}

TEST(Breeding, environment_memory_over_a_gap) {
  Fixed f;
  AquariumBreedingService breeding(f.ctx);
  const Record pair = {adult("m", "male"), adult("w", "female", "kotfish", {{"bad_environment_hours", 2.0}})};
  struct Case {
    double water;
    double seconds;
    double male;
    double female;
  };
  // Three hours in water 20 add 3, giving 0 + 3 and 2 + 3. Seven days would add 168 but stop at
  // the cap of 96. Ten hours in water 90 bring the memory back to 0.
  const Case cases[] = {{20, 3 * 3600, 3.0, 5.0}, {20, 7 * 86400, 96.0, 96.0}, {90, 10 * 3600, 0.0, 0.0}};
  for (const Case& c : cases) {
    const BreedingUpdateResult result = breeding.update_runtime(slot_of(pair, c.water), "jar3l", c.seconds);
    EXPECT_DOUBLE_EQ((*by_uid(result.slot_data, "m"))["bad_environment_hours"].get<double>(), c.male) << c.seconds;
    EXPECT_DOUBLE_EQ((*by_uid(result.slot_data, "w"))["bad_environment_hours"].get<double>(), c.female) << c.seconds;
  }
}

TEST(Breeding, a_quiet_step_changes_nothing_and_keeps_the_list) {
  Fixed f;
  AquariumBreedingService breeding(f.ctx);
  // The stray 42 and the legacy key show whether the list was rewritten: a step that changes
  // nothing must return the slot exactly as it came, without runtime fields added.
  const Record slot = slot_of({adult("m", "male", "kotfish", {{"legacy_key", 1}}), 42}, 20);
  const BreedingUpdateResult live = breeding.update_runtime(slot, "jar3l", 1.0);
  EXPECT_FALSE(live.changed);
  EXPECT_EQ(live.slot_data, slot);
  // Values of 60 lie between bad and good, so even ten hours add no bad hours.
  const BreedingUpdateResult middling = breeding.update_runtime(slot_of(slot["fish"], 60, 60), "jar3l", 36000.0);
  EXPECT_FALSE(middling.changed);
  EXPECT_FALSE(breeding.update_runtime(slot_of(Record::array()), "jar3l").changed);
}

TEST(Breeding, forced_colours_make_special_newborns) {
  Fixed f;
  AquariumBreedingService breeding(f.ctx);
  const Record forced = {{"pregnancy_finish_unix", T0 + 100}, {"pregnancy_debug_forced_color_id", "kot_gold"}};
  // Record::array keeps a single fish inside a list; with plain braces, one element may be taken
  // as the fish record itself.
  const Record slot = slot_of(Record::array({adult("w", "female", "kotfish", forced)}));
  // The pregnancy has 100 s left, and forcing ends it anyway.
  const BreedingUpdateResult result = breeding.force_finish_all_pregnancies(slot, "jar3l");
  ASSERT_EQ(result.special_newborns.size(), 1u);
  EXPECT_EQ(result.newborns[0]["color_id"], "kot_gold");
  EXPECT_EQ(result.newborns[0]["color_origin"], "debug_forced");
  // No father is recorded, and the second parent colour still comes out as the mother's.
  EXPECT_EQ(result.newborns[0]["parent_color_b"], "kot_pink");
  // The forced colour must go with the pregnancy, or it would also decide the next one.
  EXPECT_FALSE(rec::has(*by_uid(result.slot_data, "w"), "pregnancy_debug_forced_color_id"));
  EXPECT_FALSE(AquariumBreedingService::is_special_newborn({{"color_id", "kot_pink"}}));
  EXPECT_TRUE(AquariumBreedingService::is_special_newborn({{"color_id", "kot_old_sock"}}));
}

TEST(Breeding, fry_quality_adds_the_colour_bias) {
  Scripted s;
  // These draws fix both colour and quality. Adding, removing or reordering a random draw in fry
  // creation shifts the values and breaks the expected 0.77.
  s.random = ScriptedRandom({0.5, 0.5, 0.9}, {0});
  const Record mother = {{"species_id", "kotfish"}, {"quality", 0.7}, {"color_id", "kot_blue"}};
  const Record context = FishEconomy::build_breeding_quality_context(10, 10, 1);
  const Record fry = AquariumFishRuntime::create_fry_from_parents(mother, Record::object(), context, "", s.ctx);
  EXPECT_EQ(fry["color_id"], "kot_blue");
  EXPECT_DOUBLE_EQ(fry["quality"].get<double>(), 0.77);
  EXPECT_EQ(fry["generation"], 2);
}

TEST(Breeding, ready_pair_and_active_pregnancy_queries) {
  Fixed f;
  EXPECT_TRUE(AquariumFishRuntime::has_ready_breed_pair(slot_of({adult("m", "male"), adult("w", "female")}), f.ctx));
  // A male is not ready until his time has come: T0 + 1 is one second too early.
  EXPECT_FALSE(AquariumFishRuntime::has_ready_breed_pair(
      slot_of({adult("m", "male", "kotfish", {{"male_ready_unix", T0 + 1}}), adult("w", "female")}), f.ctx));
  EXPECT_TRUE(AquariumFishRuntime::has_active_pregnancy(
      slot_of(Record::array({adult("w", "female", "kotfish", {{"pregnancy_finish_unix", T0 + 1}})})), f.ctx));
  // A pregnancy ending at T0 is due, hence no longer active, the same boundary that update_runtime
  // uses for births.
  EXPECT_FALSE(AquariumFishRuntime::has_active_pregnancy(
      slot_of(Record::array({adult("w", "female", "kotfish", {{"pregnancy_finish_unix", T0}})})), f.ctx));
}

}  // namespace
}  // namespace aq
