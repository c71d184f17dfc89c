/*
 * Feeds absurd numbers, such as the ends of int64 and 1e308, through fish, prices, breeding,
 * plants and care. Sums of times must stop at the ends of the range, because signed overflow is
 * undefined in C++, and conditions must fall back into their scales. Records are built directly
 * with these values and handed to the same calls that ordinary play uses.
 */
#include <gtest/gtest.h>

#include <limits>

#include "rules/aquarium/aquarium_breeding_service.hpp"
#include "rules/care/care_runtime_service.hpp"
#include "rules/fish/aquarium_fish_runtime.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "rules/plants/plant_spread_service.hpp"
#include "rules_test_support.hpp"

namespace aq {
namespace {

using testing::Fixed;
using testing::T0;

constexpr int64_t TOP = std::numeric_limits<int64_t>::max();
constexpr int64_t BOTTOM = std::numeric_limits<int64_t>::min();

TEST(HostileValues, extreme_times_in_fish_records_saturate) {
  Fixed f;
  Record fish = {{"species_id", "kotfish"}, {"sex", "female"}, {"age_hours", 1e300}, {"generation", TOP},
                 {"pregnancy_finish_unix", TOP}, {"female_ready_unix", BOTTOM}, {"fish_uid", "w"}};
  AquariumFishRuntime::ensure_fish_runtime_fields(fish, false, f.ctx);
  // The age of 1e300 hours is cut to TOP seconds before the subtraction; T0 - TOP still fits,
  // since T0 is positive.
  EXPECT_EQ(fish["created_unix"], T0 - TOP);
  EXPECT_EQ(FishEconomy::get_state(fish, T0), "dead");
  const Record fry = AquariumFishRuntime::create_fry_from_parents(fish, fish, Record::object(), "", f.ctx);
  // The parents are already at TOP, so adding one generation has to stay there instead of wrapping
  // to a negative number.
  EXPECT_EQ(fry["generation"], TOP);
  AquariumBreedingService breeding(f.ctx);
  const Record slot = {{"fish", Record::array({fish})}, {"water_state", 90}, {"hunger_value", 90}};
  const BreedingUpdateResult fast = breeding.update_runtime(slot, "jar3l", 1e18, 240.0);
  EXPECT_EQ(fast.newborn_count, 1);
  // Zero marks that no pregnancy is left, so the same birth cannot be counted again on the next
  // update.
  EXPECT_EQ(fast.slot_data["fish"][0]["pregnancy_finish_unix"], 0);
}

TEST(HostileValues, huge_prices_and_multipliers_stay_bounded) {
  const Record fish = {{"species_id", "fish_05_bubble_loach"}, {"created_unix", T0 - 9 * 3600},
                       {"quality", 1e308},                       {"color_price_mult", 1e308}};
  // Water is cut to its best value and hunger to its worst, 0.44. The result fits 130 × 0.44 × 4 =
  // 228.8, so the two huge multipliers together add only a factor of 4.
  EXPECT_EQ(FishEconomy::get_sell_price(fish, 1e308, -1e308, T0), 229);
}

TEST(HostileValues, extreme_plant_times_and_gaps) {
  Fixed f;
  const Record plant = {{"plant_uid", "p"}, {"plant_id", "bubble_weed"}, {"created_unix", BOTTOM},
                        {"plant_spread_ready_unix", TOP}};
  const Record grown = AquariumPlantRuntime::update_growth_fields_with_context(plant, Record::object(), f.ctx);
  EXPECT_EQ(grown["stage_index"], 2);
  // Planted at TOP, any growing time would pass the end of the range, so the finish stays at TOP.
  EXPECT_EQ(AquariumPlantRuntime::get_mature_finish_unix({{"plant_id", "unsure_moss"}, {"created_unix", TOP}},
                                                         {{"water_state", 0}}, f.ctx),
            TOP);
  const Record jar = {{"aquarium_id", "jar3l"}, {"plants", Record::array({plant})}};
  // The span from BOTTOM to TOP is wider than int64 can hold. However long the absence, one plant
  // may not grow past five.
  const PlantSpreadResult offline =
      PlantSpreadService::update_growth_and_spread_offline(jar, "jar3l", 1e-9, BOTTOM, TOP, f.ctx);
  EXPECT_LE(offline.slot_data["plants"].size(), 5u);
  Record slot = {{"fish", Record::array({Record::object()})}, {"hunger_value", 1e308}, {"water_state", -1e308}};
  const CareElapsedResult care = CareRuntimeService::apply_elapsed_to_slot(slot, "cup", TOP, f.ctx);
  EXPECT_TRUE(care.changed);
  // The results are read from the slot itself, because care changes it in place.
  EXPECT_DOUBLE_EQ(slot["hunger_value"].get<double>(), 110.0);
  EXPECT_DOUBLE_EQ(slot["water_state"].get<double>(), 0.0);
}

}  // namespace
}  // namespace aq
