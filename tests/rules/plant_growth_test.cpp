/*
 * Pins how a plant's stage, progress and spread timer are worked out from its creation time, the
 * place's conditions and the current time. Growth is recomputed from the whole age at each update,
 * so a change of conditions can move a plant backwards as well as forwards. Other tests cover
 * filling in stored records, the developer shortcuts and the creation of new plants, including the
 * order of random draws. A fixed clock at T0 makes the expected times exact.
 */
#include <gtest/gtest.h>

#include "rules/plants/aquarium_plant_runtime.hpp"
#include "rules_test_support.hpp"

namespace aq {
namespace {

using testing::Fixed;
using testing::Scripted;
using testing::T0;

// Leaves out the stage and timer fields, so the results follow from the creation time.
Record bush_at(int64_t created) { return {{"plant_uid", "p1"}, {"plant_id", "basic_bush"}, {"created_unix", created}}; }

TEST(PlantGrowth, a_bush_walks_its_stages_at_speed_one) {
  Fixed f;
  const Record bush = bush_at(T0);
  const Record none = Record::object();
  struct Case {
    int64_t at;
    int64_t stage;
    double progress;
    int64_t next;
  };
  // The first stage lasts 90 seconds and the second 180, which puts maturity at 270. At 180
  // seconds the plant is (180 - 90) / 180 = 0.5 through stage 1. A mature plant has no next
  // finish, which is reported as 0.
  const Case cases[] = {{0, 0, 0.0, T0 + 90}, {90, 1, 0.0, T0 + 270}, {180, 1, 0.5, T0 + 270}, {270, 2, 1.0, 0}};
  for (const Case& c : cases) {
    const Record grown = AquariumPlantRuntime::update_growth_fields_with_context(bush, none, f.ctx, 1.0, T0 + c.at);
    EXPECT_EQ(grown["stage_index"], c.stage) << c.at;
    EXPECT_DOUBLE_EQ(grown["stage_progress"].get<double>(), c.progress) << c.at;
    EXPECT_EQ(AquariumPlantRuntime::get_next_growth_finish_unix(bush, none, f.ctx, 1.0, T0 + c.at), c.next) << c.at;
  }
  const Record mature = AquariumPlantRuntime::update_growth_fields_with_context(bush, none, f.ctx, 1.0, T0 + 1000);
  // The timer counts from the moment of maturity and not from this late update: 270 + 240 = 510.
  EXPECT_EQ(mature["plant_spread_ready_unix"], T0 + 510);
  EXPECT_EQ(mature["last_stage_index"], 0);
}

TEST(PlantGrowth, bad_water_and_overfeeding_slow_the_whole_age) {
  Fixed f;
  const Record slot = {{"water_state", 20}, {"hunger_value", 106}, {"aquarium_id", "jar3l"}};
  // The age of 300 seconds is scaled as a whole: 300 * 0.5 for bad water * 0.85 for overfeeding =
  // 127.5. After the 90 seconds of the first stage, 37.5 of the next 180 are done.
  const Record grown = AquariumPlantRuntime::update_growth_fields_with_context(bush_at(T0 - 300), slot, f.ctx);
  EXPECT_EQ(grown["stage_index"], 1);
  EXPECT_NEAR(grown["stage_progress"].get<double>(), 37.5 / 180.0, 1e-9);
}

TEST(PlantGrowth, the_lamp_speeds_a_jar_up_and_worse_water_sets_a_mature_plant_back) {
  Fixed f;
  const Record lamp = {{"aquarium_id", "jar3l"}, {"equipment", {"lamp_basic"}}, {"water_state", 70}};
  // With the lamp the 270 seconds of growth take 216, which is 1.25 times as fast.
  EXPECT_EQ(AquariumPlantRuntime::get_mature_finish_unix(bush_at(T0), lamp, f.ctx), T0 + 216);
  Record mature = AquariumPlantRuntime::update_growth_fields_with_context(bush_at(T0 - 300), Record::object(), f.ctx);
  EXPECT_EQ(mature["stage_index"], 2);
  const Record muddy = {{"water_state", 10}};
  // Water of 10 halves the counted age from 300 to 150, which lies between 90 and 270, so the
  // plant returns to stage 1. Its spread timer must be cleared too, or a plant that is no longer
  // mature would keep a due time.
  const Record back = AquariumPlantRuntime::update_growth_fields_with_context(mature, muddy, f.ctx);
  EXPECT_EQ(back["stage_index"], 1);
  EXPECT_EQ(back["plant_spread_ready_unix"], 0);
  EXPECT_GT(AquariumPlantRuntime::get_next_growth_finish_unix(mature, muddy, f.ctx), T0);
}

TEST(PlantGrowth, normalizer_clamps_and_fills) {
  Fixed f;
  // The stage is clamped to the species' last one and both coordinates to the range 0 to 1. The
  // missing last_stage_index is then filled from the clamped stage, 2, and not from the stored 5.
  const Record stored = {{"plant_id", "basic_bush"}, {"stage_index", 5}, {"position_norm", rec::from_vector2({1.3, -0.2})}};
  const Record plant = AquariumPlantRuntime::normalize_plant_dict(stored, f.ctx);
  EXPECT_EQ(plant["stage_index"], 2);
  EXPECT_EQ(plant["last_stage_index"], 2);
  EXPECT_EQ(rec::get_vector2(plant, "position_norm"), (Vector2{1.0, 0.0}));
  // Older records name the species under "id". Missing creation time, position and uid are filled
  // in, but stage_progress is left absent.
  const Record legacy = AquariumPlantRuntime::normalize_plant_dict({{"id", "lazy_grass"}}, f.ctx);
  EXPECT_EQ(legacy["plant_id"], "lazy_grass");
  EXPECT_EQ(legacy["created_unix"], T0);
  EXPECT_EQ(rec::get_vector2(legacy, "position_norm"), (Vector2{0.5, 0.88}));
  EXPECT_FALSE(legacy["plant_uid"].get<std::string>().empty());
  // Both calls see the same clock time, so the uids differ through the number drawn for them.
  // Normalizing the same uid-less record twice therefore gives two identities.
  EXPECT_NE(AquariumPlantRuntime::normalize_plant_dict({{"id", "lazy_grass"}}, f.ctx)["plant_uid"], legacy["plant_uid"]);
  EXPECT_FALSE(rec::has(legacy, "stage_progress"));
  EXPECT_EQ(legacy["used_growth_speedup"], false);
}

TEST(PlantGrowth, a_foreign_species_counts_as_final_at_once) {
  Fixed f;
  const Record fern = {{"plant_uid", "x"}, {"plant_id", "fern"}, {"created_unix", T0}};
  // With no stages to pass, the plant is complete at stage 0 and starts a default spread wait of
  // 240 seconds straight away.
  const Record grown = AquariumPlantRuntime::update_growth_fields_with_context(fern, Record::object(), f.ctx);
  EXPECT_EQ(grown["stage_index"], 0);
  EXPECT_DOUBLE_EQ(grown["stage_progress"].get<double>(), 1.0);
  EXPECT_EQ(grown["plant_spread_ready_unix"], T0 + 240);
}

TEST(PlantGrowth, developer_grow_moves_into_the_next_stage) {
  Fixed f;
  const Record first = AquariumPlantRuntime::force_next_stage_age(bush_at(T0), f.ctx);
  // The creation time is moved one second past the stage boundary: 90 + 1 here, and 270 + 1 after
  // the second call. The second call must take the record returned by the first to go on from
  // stage 1.
  EXPECT_EQ(first["created_unix"], T0 - 91);
  EXPECT_EQ(first["stage_index"], 1);
  const Record second = AquariumPlantRuntime::force_next_stage_age(first, f.ctx);
  EXPECT_EQ(second["created_unix"], T0 - 271);
  // This timer counts from the current time, unlike the one set by a late growth update.
  EXPECT_EQ(second["plant_spread_ready_unix"], T0 + 240);
  EXPECT_EQ(AquariumPlantRuntime::force_spread_ready(second, f.ctx, T0 + 5)["plant_spread_ready_unix"], T0 + 5);
}

TEST(PlantGrowth, new_plants_take_a_given_position_or_a_random_one) {
  Fixed f;
  const Record placed = AquariumPlantRuntime::create_plant("unsure_moss", f.ctx, rec::from_vector2({0.4, 0.9}), true);
  EXPECT_EQ(rec::get_vector2(placed, "position_norm"), (Vector2{0.4, 0.9}));
  EXPECT_EQ(placed["spawned_from_reproduction"], true);
  // Searching backwards from position 0 can match at the very start alone, which makes this a
  // prefix test.
  EXPECT_EQ(placed["plant_uid"].get<std::string>().rfind("unsure_moss_" + std::to_string(T0) + "_", 0), 0u);
  // The given x is kept and just the missing y is drawn, from 0.82 to 0.92.
  const Record partial = AquariumPlantRuntime::create_plant("basic_bush", f.ctx, {{"x", 0.2}});
  const Vector2 p = rec::get_vector2(partial, "position_norm");
  EXPECT_DOUBLE_EQ(p.x, 0.2);
  EXPECT_GE(p.y, 0.82);
  EXPECT_LE(p.y, 0.92);
}

TEST(PlantGrowth, a_new_plant_draws_its_position_then_its_uid_then_its_mirroring) {
  Scripted s;
  // The context was built over this same random object, so assigning into it changes what
  // create_plant draws. The reals are used as x, y and then mirroring: 0.0 gives the low end 0.32,
  // 0.5 the middle of 0.82 to 0.92, and 0.2 turns flip_h on. The integer 5 ends the uid.
  s.random = ScriptedRandom({0.0, 0.5, 0.2}, {5});
  const Record plant = AquariumPlantRuntime::create_plant("basic_bush", s.ctx);
  const Vector2 p = rec::get_vector2(plant, "position_norm");
  EXPECT_DOUBLE_EQ(p.x, 0.32);
  EXPECT_DOUBLE_EQ(p.y, 0.87);
  EXPECT_EQ(plant["plant_uid"], "basic_bush_" + std::to_string(T0) + "_5");
  EXPECT_EQ(plant["flip_h"], true);
  // The counts catch an added draw, which would shift the results that follow it for a given seed.
  EXPECT_EQ(s.random.reals_drawn(), 3u);
  EXPECT_EQ(s.random.ints_drawn(), 1u);
}

}  // namespace
}  // namespace aq
