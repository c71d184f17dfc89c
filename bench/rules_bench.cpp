// Cost of the aquarium rules on a full jar: the derived values the screen reads four times a
// second, and the live one-second step (breeding, then plant growth and spread) over an hour.

#include <benchmark/benchmark.h>

#include "base/clock.hpp"
#include "base/random_source.hpp"
#include "rules/aquarium/aquarium_breeding_service.hpp"
#include "rules/aquarium/aquarium_scene_rules.hpp"
#include "rules/fish/aquarium_fish_runtime.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "rules/plants/plant_spread_service.hpp"

namespace {

constexpr int64_t START = 1'700'000'000;
constexpr double FEED_BLOCK_AT = 105.0;

// A jar filling up to its birth limit: eight adult kotfish in pairs, two of them pregnant, and
// two plants that spread into the free plant slots during the hour.
aq::Record full_jar(const aq::RuleContext& ctx) {
  aq::Record slot = {{"aquarium_id", "jar3l"}, {"water_state", 90.0}, {"hunger_value", 90.0},
                     {"feed_stock", 3},        {"equipment", {"lamp_basic", "filter_small"}}};
  slot["fish"] = aq::Record::array();
  for (int i = 0; i < 8; ++i) {
    aq::Record fish = aq::FishFactory::create_new_fish(ctx, "kotfish", "", i % 2 == 0 ? "male" : "female");
    fish["created_unix"] = START - 3600;
    aq::AquariumFishRuntime::ensure_fish_runtime_fields(fish, false, ctx);
    // Odd indices are females, so these are two of the four mothers; both pregnancies end 600
    // seconds after START, a time the live benchmark reaches on its 600th step.
    if (i == 1 || i == 3) fish["pregnancy_finish_unix"] = START + 600;
    slot["fish"].push_back(std::move(fish));
  }
  slot["plants"] = aq::Record::array();
  for (const char* species : {"basic_bush", "lazy_grass"}) {
    aq::Record plant = aq::AquariumPlantRuntime::create_plant(species, ctx);
    plant["created_unix"] = START - 600;
    slot["plants"].push_back(std::move(plant));
  }
  return slot;
}

void BM_derived_values_of_a_full_jar(benchmark::State& state) {
  aq::FakeClock clock(START);
  aq::SeededRandom random(3);
  const aq::RuleContext ctx{clock, random};
  // Built once and const: the reads below cannot change the jar, so each pass measures the same
  // work.
  const aq::Record slot = full_jar(ctx);
  const aq::AquariumSceneRules rules(ctx);
  for (auto _ : state) {
    benchmark::DoNotOptimize(rules.get_water_quality(slot));
    benchmark::DoNotOptimize(rules.get_hunger_value(slot));
    benchmark::DoNotOptimize(rules.get_breed_value(slot, "jar3l"));
    benchmark::DoNotOptimize(rules.is_overcrowded(slot, "jar3l"));
    benchmark::DoNotOptimize(rules.has_birth_space_for_new_pregnancy(slot, "jar3l"));
    benchmark::DoNotOptimize(rules.get_dead_fish_count(slot));
    benchmark::DoNotOptimize(rules.can_feed_slot(slot, FEED_BLOCK_AT));
    benchmark::DoNotOptimize(rules.get_feed_action_hint(slot, FEED_BLOCK_AT));
  }
  // One pass is one refresh of all eight values; kIsRate divides the count by the measured time.
  state.counters["refreshes_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_derived_values_of_a_full_jar);

void BM_live_step_of_a_full_jar_over_an_hour(benchmark::State& state) {
  constexpr int STEPS = 3600;
  int64_t births = 0;
  int64_t seeded = 0;
  for (auto _ : state) {
    // Each pass builds its jar, clock and random source afresh outside the timing, because the
    // steps age and change them. The fixed seed gives every pass the same starting state; reusing
    // the jar would start the next pass with one already an hour older.
    state.PauseTiming();
    aq::FakeClock clock(START);
    aq::SeededRandom random(5);
    const aq::RuleContext ctx{clock, random};
    aq::Record slot = full_jar(ctx);
    const aq::AquariumBreedingService breeding(ctx);
    state.ResumeTiming();
    for (int step = 0; step < STEPS; ++step) {
      // The clock moves first, so breeding and plants see the same second: START + 1 on the first
      // step, START + 3600 on the last.
      clock.advance(1);
      aq::BreedingUpdateResult bred = breeding.update_runtime(slot, "jar3l", 1.0, 1.0, clock.unix_now());
      births += bred.newborn_count;
      // The jar is replaced only when the step reports a change. This must come before the plant
      // step, which then works on the jar with its newborns instead of overwriting them.
      if (bred.changed) slot = std::move(bred.slot_data);
      aq::PlantSpreadResult grown =
          aq::PlantSpreadService::update_growth_and_spread(slot, "jar3l", 1.0, clock.unix_now(), 1, ctx);
      seeded += grown.new_plants;
      if (grown.changed) slot = std::move(grown.slot_data);
    }
    benchmark::DoNotOptimize(slot);
  }
  const double runs = static_cast<double>(state.iterations());
  // Each pass runs 3600 steps, so 10 passes in 2 measured seconds would give 18000 steps per
  // second.
  state.counters["steps_per_s"] = benchmark::Counter(runs * STEPS, benchmark::Counter::kIsRate);
  // A pass covers one simulated hour, so dividing the totals by the passes gives hourly figures.
  state.counters["births_per_hour"] = static_cast<double>(births) / runs;
  state.counters["plants_seeded_per_hour"] = static_cast<double>(seeded) / runs;
}
BENCHMARK(BM_live_step_of_a_full_jar_over_an_hour)->Unit(benchmark::kMillisecond);

}  // namespace
