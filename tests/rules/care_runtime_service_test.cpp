/*
 * Checks how elapsed time wears down a slot: hunger and water fall, and living fish gain stress
 * age when conditions end up poor. apply_elapsed_to_slot edits the slot in place and returns the
 * losses and change flags, so the tests compare both. Rates are per day and scaled to the gap,
 * then adjusted for residents, crowding, overfeeding and equipment. Fish age comes from the Fixed
 * clock at T0, which the elapsed argument does not move.
 */
#include <gtest/gtest.h>

#include "rules/care/care_runtime_service.hpp"
#include "rules_test_support.hpp"

namespace aq {
namespace {

using testing::Fixed;
using testing::T0;

constexpr int64_t HOUR = 3600;
constexpr int64_t DAY = 86400;

Record adult(const char* uid) {
  return {{"species_id", "kotfish"}, {"fish_uid", uid}, {"created_unix", T0 - HOUR}, {"stress_age_hours", 0.0}};
}

Record cup_with(int fish, double hunger = 100, double water = 100) {
  Record slot = {{"aquarium_id", "cup"}, {"hunger_value", hunger}, {"water_state", water}};
  slot["fish"] = Record::array();
  // The fish share one uid, so these tests rely on the decay handling list entries and not looking
  // fish up by uid.
  for (int i = 0; i < fish; ++i) slot["fish"].push_back(adult("f"));
  slot["plants"] = Record::array();
  return slot;
}

TEST(CareDecay, nothing_happens_without_elapsed_time_or_residents) {
  Fixed f;
  // Zero and negative gaps, such as a clock set back, must leave the slot untouched rather than
  // restore values.
  for (int64_t elapsed : {int64_t{0}, int64_t{-30}}) {
    Record slot = cup_with(3, 50, 50);
    const Record before = slot;
    const CareElapsedResult result = CareRuntimeService::apply_elapsed_to_slot(slot, "cup", elapsed, f.ctx);
    EXPECT_FALSE(result.changed);
    EXPECT_EQ(slot, before);
  }
  Record empty = cup_with(0, 50, 50);
  const Record before = empty;
  // With neither fish nor plants even a week costs nothing.
  EXPECT_FALSE(CareRuntimeService::apply_elapsed_to_slot(empty, "cup", 7 * DAY, f.ctx).changed);
  EXPECT_EQ(empty, before);
}

TEST(CareDecay, one_day_in_a_cup_within_comfort) {
  Fixed f;
  Record slot = cup_with(3);
  const CareElapsedResult result = CareRuntimeService::apply_elapsed_to_slot(slot, "cup", DAY, f.ctx);
  // A day costs 28 hunger and 12 water, and three fish add no crowding charge.
  EXPECT_DOUBLE_EQ(slot["hunger_value"].get<double>(), 72.0);
  EXPECT_DOUBLE_EQ(slot["water_state"].get<double>(), 88.0);
  EXPECT_EQ(result.stress_changed_fish, 0);
  EXPECT_TRUE(result.hunger_changed);
  EXPECT_TRUE(result.water_changed);
}

TEST(CareDecay, seven_days_empty_hunger_and_most_of_the_water) {
  Fixed f;
  Record slot = cup_with(1);
  const CareElapsedResult result = CareRuntimeService::apply_elapsed_to_slot(slot, "cup", 7 * DAY, f.ctx);
  EXPECT_DOUBLE_EQ(slot["hunger_value"].get<double>(), 0.0);
  // The reported loss is the full 7 * 28 = 196, while the stored hunger stops at 0. Water loses 7
  // * 12 = 84.
  EXPECT_DOUBLE_EQ(result.hunger_loss, 196.0);
  EXPECT_DOUBLE_EQ(slot["water_state"].get<double>(), 16.0);
  EXPECT_EQ(result.stress_changed_fish, 1);
  // With hunger ending at 0, every hour counts fully as stress: 7 * 24 = 168.
  EXPECT_DOUBLE_EQ(slot["fish"][0]["stress_age_hours"].get<double>(), 168.0);
}

TEST(CareDecay, plants_alone_soil_the_water_slowly_and_filters_slow_it_further) {
  Fixed f;
  Record plants_only = {{"aquarium_id", "jar3l"}, {"fish", Record::array()}, {"plants", {Record::object()}}};
  CareRuntimeService::apply_elapsed_to_slot(plants_only, "jar3l", DAY, f.ctx);
  // The missing water value starts at 100, and plants alone take 4.2 a day. Hunger must not be
  // created where no fish live.
  EXPECT_DOUBLE_EQ(plants_only["water_state"].get<double>(), 95.8);
  EXPECT_FALSE(rec::has(plants_only, "hunger_value"));
  Record filtered = cup_with(1);
  filtered["aquarium_id"] = "jar3l";
  filtered["equipment"] = {"filter_small_02"};
  const CareElapsedResult result = CareRuntimeService::apply_elapsed_to_slot(filtered, "jar3l", DAY, f.ctx);
  EXPECT_DOUBLE_EQ(result.water_loss, 12.0 * 0.65);
}

TEST(CareDecay, crowding_and_overfeeding_add_to_the_water_loss) {
  Fixed f;
  Record crowded = cup_with(5);
  CareElapsedResult result = CareRuntimeService::apply_elapsed_to_slot(crowded, "cup", DAY, f.ctx);
  // Five fish in a cup add 6 a day to the usual 12.
  EXPECT_DOUBLE_EQ(result.water_loss, 12.0 + 6.0);
  Record overfed = cup_with(1, 110);
  result = CareRuntimeService::apply_elapsed_to_slot(overfed, "cup", 10 * HOUR, f.ctx);
  // Starting above 100 hunger also adds 6 a day, charged for all ten hours although hunger ends
  // below 100: 18 * 10 / 24 = 7.5.
  EXPECT_NEAR(result.water_loss, (12.0 + 6.0) * 10.0 / 24.0, 1e-9);
  // 110 - 28 * 10 / 24 is 98.333..., stored with two decimals.
  EXPECT_NEAR(overfed["hunger_value"].get<double>(), 98.33, 1e-9);
}

TEST(CareDecay, low_end_values_age_living_fish_by_the_stress_factor) {
  Fixed f;
  // The starting values include half a day's loss, 14 and 6, so the slot ends exactly on 17.5 and
  // 50. There the 12 hours count as 6 hours of stress.
  Record slot = cup_with(2, 17.5 + 14.0, 50.0 + 6.0);
  slot["fish"].push_back({{"species_id", "kotfish"}, {"fish_uid", "old"}, {"created_unix", T0 - 200 * HOUR}});
  const CareElapsedResult result = CareRuntimeService::apply_elapsed_to_slot(slot, "cup", 12 * HOUR, f.ctx);
  EXPECT_DOUBLE_EQ(slot["hunger_value"].get<double>(), 17.5);
  EXPECT_EQ(result.stress_changed_fish, 2);
  EXPECT_DOUBLE_EQ(slot["fish"][0]["stress_age_hours"].get<double>(), 6.0);
  // The fish aged 200 h is dead: it gains no stress, but the field it lacked is filled with 0.
  EXPECT_DOUBLE_EQ(slot["fish"][2]["stress_age_hours"].get<double>(), 0.0);
}

TEST(CareDecay, a_place_of_dead_fish_loses_hunger_and_water_but_takes_no_stress) {
  Fixed f;
  Record slot = cup_with(0, 20, 20);
  slot["fish"].push_back({{"species_id", "kotfish"}, {"fish_uid", "d"}, {"created_unix", T0 - 200 * HOUR}});
  const CareElapsedResult result = CareRuntimeService::apply_elapsed_to_slot(slot, "cup", DAY, f.ctx);
  // Dead fish still count as residents for the water: 20 - 12 = 8.
  EXPECT_DOUBLE_EQ(slot["water_state"].get<double>(), 8.0);
  EXPECT_EQ(result.stress_changed_fish, 0);
}

TEST(CareDecay, a_short_gap_rounds_back_to_the_stored_value) {
  Fixed f;
  Record slot = cup_with(1);
  CareRuntimeService::apply_elapsed_to_slot(slot, "cup", 15, f.ctx);
  // Fifteen seconds cost about 0.0049 hunger, and 99.9951 rounds to 100.00 at two decimals. Steps
  // this short lose their decay if each is stored separately.
  EXPECT_DOUBLE_EQ(slot["hunger_value"].get<double>(), 100.0);
}

}  // namespace
}  // namespace aq
