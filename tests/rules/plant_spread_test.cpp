/*
 * Pins where new plants are placed, when a place is full, and how mature plants seed new ones over
 * time. The live update takes one moment and the offline update replays an interval; both return a
 * new place record with counters, so a caller has to carry slot_data into its next call. Positions
 * come from a slot list per aquarium type, and two separate limits govern buying and spreading.
 * Tests state the stage and timer explicitly because seeding depends on both.
 */
#include <gtest/gtest.h>

#include "rules/plants/aquarium_plant_runtime.hpp"
#include "rules/plants/plant_spread_service.hpp"
#include "rules_test_support.hpp"

namespace aq {
namespace {

using testing::Fixed;
using testing::T0;

// A timer of 0 means that no spread is scheduled. The stage is stored as given and need not agree
// with the age, which lets a test present a plant that is due to grow.
Record plant_at(const std::string& uid, Vector2 position, int64_t created, int64_t stage = 0, int64_t timer = 0,
                const char* species = "basic_bush") {
  return {{"plant_uid", uid},       {"plant_id", species},   {"created_unix", created},
          {"position_norm", rec::from_vector2(position)}, {"stage_index", stage}, {"plant_spread_ready_unix", timer}};
}

// The defaults of water 70 and hunger 100 give a growth speed of 1.0, so ages in these tests are
// plain seconds.
Record place(const char* type, Record plants, double water = 70) {
  return {{"aquarium_id", type}, {"water_state", water}, {"hunger_value", 100}, {"plants", std::move(plants)}};
}

TEST(PlantPlacement, the_next_position_takes_the_first_free_slot_with_jitter) {
  Fixed f;
  const Record one = Record::array({plant_at("a", {0.36, 0.88}, T0)});
  // Repeats the draw to exercise the jitter. The slot at 0.36 is taken, so the result stays around
  // (0.64, 0.88), within 0.025 in x and 0.012 in y.
  for (int i = 0; i < 20; ++i) {
    const auto p = PlantSpreadService::pick_new_plant_position_norm("cup", one, f.random);
    ASSERT_TRUE(p.has_value());
    EXPECT_GE(p->x, 0.615);
    EXPECT_LE(p->x, 0.665);
    EXPECT_GE(p->y, 0.868);
    EXPECT_LE(p->y, 0.892);
  }
  const Record two = {plant_at("a", {0.36, 0.88}, T0), plant_at("b", {0.64, 0.88}, T0)};
  // With both cup slots taken there is no position, and callers must handle the empty optional.
  EXPECT_FALSE(PlantSpreadService::pick_new_plant_position_norm("cup", two, f.random).has_value());
}

TEST(PlantPlacement, buying_is_bounded_by_max_plants_and_spreading_by_the_birth_limit) {
  Fixed f;
  const Record cup = place("cup", Record::array({plant_at("a", {0.36, 0.88}, T0)}));
  // One plant already fills a cup for buying, but the birth limit leaves room for a second. The
  // refusal is reported through changed and reason.
  const PlantAddResult bought = PlantSpreadService::add_plant(cup, "cup", "basic_bush", false, false, f.ctx);
  EXPECT_FALSE(bought.changed);
  EXPECT_EQ(bought.reason, "limit");
  EXPECT_TRUE(PlantSpreadService::can_add_plant(cup, "cup", true));
  const PlantAddResult spread = PlantSpreadService::add_plant(cup, "cup", "basic_bush", true, true, f.ctx);
  ASSERT_TRUE(spread.changed);
  EXPECT_EQ(spread.slot_data["plants"].size(), 2u);
  EXPECT_EQ(spread.plant_data["spawned_from_reproduction"], true);
  // The addition is made in the returned slot_data, and the caller's record keeps its single
  // plant.
  EXPECT_EQ(cup["plants"].size(), 1u);
}

TEST(PlantPlacement, a_place_without_a_list_starts_a_fresh_one_and_unknown_types_refuse) {
  Fixed f;
  // A plants value that is not a list is replaced by a new list instead of blocking the addition.
  const PlantAddResult added =
      PlantSpreadService::add_plant({{"plants", "broken"}}, "jar3l", "lazy_grass", false, false, f.ctx);
  ASSERT_TRUE(added.changed);
  EXPECT_EQ(added.slot_data["plants"].size(), 1u);
  // An unknown aquarium type has no room at all, so it gives the same reason as a full one.
  EXPECT_EQ(PlantSpreadService::add_plant(Record::object(), "nope", "lazy_grass", false, true, f.ctx).reason, "limit");
}

TEST(PlantSpread, a_full_jar_clears_every_spread_timer) {
  Fixed f;
  Record plants = Record::array();
  const Vector2 slots[] = {{0.28, 0.89}, {0.43, 0.91}, {0.58, 0.91}, {0.72, 0.89}, {0.5, 0.86}};
  // Five plants fill a jar3l even for spreading. Their timers lie 50 seconds ahead, so the zeros
  // below come from the full jar and not from timers that ran out.
  for (int i = 0; i < 5; ++i) plants.push_back(plant_at("p" + std::to_string(i), slots[i], T0 - 1000, 2, T0 + 50));
  const Record jar = place("jar3l", plants);
  EXPECT_FALSE(PlantSpreadService::has_free_plant_spread_capacity(jar, "jar3l"));
  const PlantSpreadResult tick = PlantSpreadService::update_growth_and_spread(jar, "jar3l", 1.0, T0, 1, f.ctx);
  for (const Record& plant : tick.slot_data["plants"]) EXPECT_EQ(plant["plant_spread_ready_unix"], 0);
  EXPECT_TRUE(tick.changed);
}

TEST(PlantSpread, two_due_parents_seed_one_per_tick_in_list_order) {
  Fixed f;
  // Both parents are due, but one tick produces one seed. The first in the list seeds and restarts
  // at T0 + 240, while b keeps its overdue T0 - 5 and so seeds on the tick at T0 + 1.
  const Record jar =
      place("jar3l", {plant_at("a", {0.28, 0.89}, T0 - 1000, 2, T0 - 10), plant_at("b", {0.43, 0.91}, T0 - 1000, 2, T0 - 5)});
  const PlantSpreadResult first = PlantSpreadService::update_growth_and_spread(jar, "jar3l", 1.0, T0, 1, f.ctx);
  EXPECT_EQ(first.new_plants, 1);
  EXPECT_EQ(first.slot_data["plants"][0]["plant_spread_ready_unix"], T0 + 240);
  EXPECT_EQ(first.slot_data["plants"][1]["plant_spread_ready_unix"], T0 - 5);
  // The seed is appended after the existing plants, so the indexes of its elders do not move.
  const Record& seed = first.slot_data["plants"][2];
  EXPECT_EQ(seed["created_unix"], T0);
  EXPECT_EQ(seed["spawned_from_reproduction"], true);
  EXPECT_DOUBLE_EQ(seed["stage_progress"].get<double>(), 0.0);
  // Continues from the first result; passing the original jar again would let parent a seed a
  // second time.
  const PlantSpreadResult second =
      PlantSpreadService::update_growth_and_spread(first.slot_data, "jar3l", 1.0, T0 + 1, 1, f.ctx);
  EXPECT_EQ(second.new_plants, 1);
  EXPECT_EQ(second.slot_data["plants"].size(), 4u);
}

TEST(PlantSpread, a_mature_plant_without_a_timer_restarts_and_waits_one_step) {
  Fixed f;
  const Record jar = place("jar3l", Record::array({plant_at("a", {0.28, 0.89}, T0 - 1000, 2, 0)}));
  const PlantSpreadResult tick = PlantSpreadService::update_growth_and_spread(jar, "jar3l", 1.0, T0, 1, f.ctx);
  EXPECT_EQ(tick.new_plants, 0);
  // The plant matured at T0 - 730, so a wait counted from maturity would have ended at T0 - 490
  // and seeded at once. A missing timer restarts from the current time instead.
  EXPECT_EQ(tick.slot_data["plants"][0]["plant_spread_ready_unix"], T0 + 240);
}

TEST(PlantSpread, growing_plants_are_counted_and_non_records_dropped) {
  Fixed f;
  // An age of 100 passes the 90-second boundary, so the stored stage 0 becomes 1 and counts as
  // grown. The number 5 is not a record and drops out of the list.
  const Record jar = place("jar3l", {plant_at("a", {0.28, 0.89}, T0 - 100, 0), 5});
  const PlantSpreadResult tick = PlantSpreadService::update_growth_and_spread(jar, "jar3l", 1.0, T0, 1, f.ctx);
  EXPECT_TRUE(tick.changed);
  EXPECT_EQ(tick.grown_plants, 1);
  EXPECT_EQ(tick.slot_data["plants"].size(), 1u);
  const Record no_list = {{"aquarium_id", "jar3l"}};
  // A place without a plants list comes back unchanged, with no empty list added.
  EXPECT_EQ(PlantSpreadService::update_growth_and_spread(no_list, "jar3l", 1.0, T0, 1, f.ctx).slot_data, no_list);
}

TEST(PlantSpread, an_absence_replays_the_seeding_in_time_order) {
  Fixed f;
  const int64_t from = T0;
  const int64_t now = T0 + 1000;
  // The timer of 0 starts at the beginning of the absence, so the parent seeds at 240, 480 and
  // 720. The first seedling matures at 240 + 270 = 510 and seeds at 510 + 240 = 750, ahead of the
  // parent's next turn at 960. That fifth plant fills the jar.
  const Record jar = place("jar3l", Record::array({plant_at("a", {0.28, 0.89}, T0 - 5000, 2, 0)}), 70);
  const PlantSpreadResult result =
      PlantSpreadService::update_growth_and_spread_offline(jar, "jar3l", 1.0, from, now, f.ctx);
  EXPECT_EQ(result.new_plants, 4);
  // The plant present at the start was already mature; the stages its seedlings pass during the
  // replay do not show up in this count.
  EXPECT_EQ(result.grown_plants, 0);
  const Record& plants = result.slot_data["plants"];
  ASSERT_EQ(plants.size(), 5u);
  const int64_t created[] = {from + 240, from + 480, from + 720, from + 750};
  // At the end the seedlings are 760, 520, 280 and 250 seconds old. The first three are past 270
  // and mature, the last is still in stage 1.
  const int64_t stages[] = {2, 2, 2, 1};
  // Index 0 is the parent, so the seedlings start at 1.
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(plants[i + 1]["created_unix"], created[i]) << i;
    EXPECT_EQ(plants[i + 1]["stage_index"], stages[i]) << i;
  }
  // The jar is full, so no timer may stay running.
  for (const Record& plant : plants) EXPECT_EQ(plant["plant_spread_ready_unix"], 0);
}

TEST(PlantSpread, an_absence_ending_before_it_started_seeds_nothing) {
  Fixed f;
  const Record jar = place("jar3l", Record::array({plant_at("a", {0.28, 0.89}, T0 - 5000, 2, 0)}));
  const PlantSpreadResult result =
      PlantSpreadService::update_growth_and_spread_offline(jar, "jar3l", 1.0, T0 + 500, T0, f.ctx);
  // An end 500 seconds before the start counts as no elapsed time, as when the clock is set back.
  EXPECT_EQ(result.new_plants, 0);
  EXPECT_EQ(result.slot_data["plants"].size(), 1u);
}

TEST(PlantSpread, developer_spread_marks_the_first_mature_plant) {
  Fixed f;
  const Record jar =
      place("jar3l", {plant_at("young", {0.28, 0.89}, T0, 0), plant_at("old", {0.43, 0.91}, T0 - 5000, 2, T0 + 99)});
  const PlantSpreadResult result = PlantSpreadService::force_first_mature_plant_spread_ready(jar, 1.0, T0, f.ctx);
  EXPECT_TRUE(result.changed);
  // The young plant is compared as a whole record: it is skipped without having its growth fields
  // refreshed. The timer of the old plant is pulled forward from T0 + 99 to now.
  EXPECT_EQ(result.slot_data["plants"][0], jar["plants"][0]);
  EXPECT_EQ(result.slot_data["plants"][1]["plant_spread_ready_unix"], T0);
  const Record young = place("jar3l", Record::array({plant_at("young", {0.28, 0.89}, T0, 0)}));
  // Without a mature plant there is nothing to mark, and changed stays false.
  EXPECT_FALSE(PlantSpreadService::force_first_mature_plant_spread_ready(young, 1.0, T0, f.ctx).changed);
}

}  // namespace
}  // namespace aq
