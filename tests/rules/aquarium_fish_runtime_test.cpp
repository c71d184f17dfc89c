/*
 * Pins down how a sparse or legacy fish record is completed in place before other rules read it.
 * Each test builds a raw record, runs it through AquariumFishRuntime with the Fixed context, whose
 * clock reads T0, and checks the stored fields. The completed times are then given to
 * FishEconomy::get_state, so an inferred birth time must reproduce the stage the record claimed.
 */
#include <gtest/gtest.h>

#include "rules/fish/aquarium_fish_runtime.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules_test_support.hpp"

namespace aq {
namespace {

using testing::Fixed;
using testing::T0;

TEST(FishRuntime, missing_times_are_inferred_from_legacy_age_or_cached_stage) {
  struct Case {
    const char* name;
    Record fish;
    int64_t created;
    const char* stage;
  };
  // An explicit age wins directly: 2.5 h is 9000 s before T0. A cached stage is turned into an age
  // instead, so "weak" becomes 345636 s, which get_state must read as weak again.
  const Case cases[] = {
      {"legacy age", {{"species_id", "kotfish"}, {"age_hours", 2.5}}, T0 - 9000, "adult"},
      {"weak", {{"species_id", "kotfish"}, {"state", "weak"}}, T0 - 345636, "weak"},
      {"dead", {{"species_id", "kotfish"}, {"state", "dead"}}, T0 - 604800, "dead"},
      {"no state", {{"species_id", "kotfish"}}, T0 - 396, "adult"},
      {"fry", {{"species_id", "kotfish"}, {"state", "fry"}}, T0, "fry"},
      {"born time", {{"species_id", "kotfish"}, {"born_unix", T0 - 50}}, T0 - 50, "fry"},
  };
  for (const Case& c : cases) {
    Fixed f;
    Record fish = c.fish;
    AquariumFishRuntime::ensure_fish_runtime_fields(fish, false, f.ctx);
    EXPECT_EQ(fish["created_unix"], c.created) << c.name;
    EXPECT_EQ(fish["born_unix"], c.created) << c.name;
    EXPECT_EQ(FishEconomy::get_state(fish, T0), c.stage) << c.name;
  }
}

TEST(FishRuntime, runtime_keys_are_added_and_stress_age_clamped) {
  Fixed f;
  Record fish = {{"species_id", "kotfish"}, {"fish_uid", ""}, {"stress_age_hours", 12000}, {"extra", 1}};
  AquariumFishRuntime::ensure_fish_runtime_fields(fish, false, f.ctx);
  // rfind with position 0 tests for a prefix, because the rest of the generated uid is left open.
  EXPECT_EQ(fish["fish_uid"].get<std::string>().rfind("fish_" + std::to_string(T0) + "_", 0), 0u);
  EXPECT_DOUBLE_EQ(fish["stress_age_hours"].get<double>(), 9999.0);
  EXPECT_EQ(fish["male_ready_unix"], 0);
  EXPECT_EQ(fish["pregnant_male_uid"], "");
  EXPECT_TRUE(fish["pregnancy_quality_context"].is_object());
  EXPECT_EQ(fish["quality_note"], "Порода есть, но происхождение старое.");
  EXPECT_EQ(fish["extra"], 1);
  // A filled uid must survive, since other records refer to fish by it; -5 is raised to 0.
  Record negative = {{"species_id", "kotfish"}, {"fish_uid", "keep"}, {"stress_age_hours", -5}};
  AquariumFishRuntime::ensure_fish_runtime_fields(negative, false, f.ctx);
  EXPECT_EQ(negative["fish_uid"], "keep");
  EXPECT_DOUBLE_EQ(negative["stress_age_hours"].get<double>(), 0.0);
}

TEST(FishRuntime, list_normalization_drops_non_records_and_keeps_order) {
  Fixed f;
  const Record list = {{{"species_id", "kotfish"}, {"fish_uid", "a"}}, 5, "text",
                       {{"species_id", "fish_02_spoon_tail"}, {"fish_uid", "b"}, {"own", true}}};
  const Record out = AquariumFishRuntime::normalize_runtime_fish_list(list, f.ctx);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0]["fish_uid"], "a");
  EXPECT_EQ(out[1]["own"], true);
  EXPECT_EQ(list.size(), 4u);
  EXPECT_NE(AquariumFishRuntime::find_fish_by_uid(out, "b"), nullptr);
  // An empty uid finds nothing, so an unset reference cannot match a fish.
  EXPECT_EQ(AquariumFishRuntime::find_fish_by_uid(out, ""), nullptr);
  EXPECT_EQ(AquariumFishRuntime::find_fish_by_uid(out, "zzz"), nullptr);
}

}  // namespace
}  // namespace aq
