// The offline catch-up of a week away over four full 3-litre jars: fish at the jar's breeding
// room with every pair carrying, and mature bushes in the plant slots that seed the free one.

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "bench_support.hpp"
#include "base/log.hpp"
#include "base/random_source.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "rules/fish/aquarium_fish_runtime.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "state/game_state.hpp"
#include "state/offline_progress_service.hpp"
#include "support/temp_folder.hpp"

namespace {

constexpr const char* JAR = "jar3l";
constexpr int64_t NOW = 1'700'000'000;
constexpr int64_t WEEK = 7 * 86400;

// A jar of adult pairs whose mothers give birth during the week, one free place left for a fry
// per pair, and bushes planted a week earlier in all plant slots but one.
aq::SlotRecord full_jar(const aq::RuleContext& ctx) {
  aq::SlotRecord slot = aq::Record::object();
  slot["opened"] = true;
  slot["aquarium_id"] = JAR;
  slot["ground_id"] = "pebbles_brown";
  slot["equipment"] = {"filter_small_02", "lamp_basic"};
  slot["fish"] = aq::Record::array();
  const int64_t pairs = aq::AquariumCatalog::get_birth_fish_limit(JAR) * 2 / 5;
  for (int64_t pair = 0; pair < pairs; ++pair) {
    aq::Record male = aq::FishFactory::create_fish(ctx, "kotfish", "male", "");
    aq::Record female = aq::FishFactory::create_fish(ctx, "kotfish", "female", "");
    for (aq::Record* fish : {&male, &female}) {
      aq::AquariumFishRuntime::ensure_fish_runtime_fields(*fish, false, ctx);
      (*fish)["created_unix"] = NOW - WEEK - 3600;
    }
    female["pregnancy_finish_unix"] = NOW - WEEK + 3600 * (pair + 1);
    female["pregnant_male_uid"] = male["fish_uid"];
    slot["fish"].push_back(male);
    slot["fish"].push_back(female);
  }
  slot["plants"] = aq::Record::array();
  const size_t plant_slots = aq::AquariumCatalog::get_plant_slots(JAR).size();
  for (size_t i = 0; i + 1 < plant_slots; ++i) {
    aq::Record bush = aq::AquariumPlantRuntime::create_basic_bush(ctx);
    bush["created_unix"] = NOW - WEEK;
    slot["plants"].push_back(bush);
  }
  return slot;
}

struct WeekAway {
  aq::bench::QuietLog quiet;
  aq::test::TempFolder folder;
  aq::FakeClock clock{NOW - WEEK};
  aq::SeededRandom random{11};
  aq::GameState state{aq::GameState::Setup{&clock, &random, folder.path(), nullptr}};
  std::map<int, aq::SlotRecord> places;

  WeekAway() {
    state.load_or_create();
    state.unlocked_room_slot_count = aq::SLOT_COUNT;
    for (int id = 0; id < aq::SLOT_COUNT; ++id) state.set_slot_data(id, full_jar(state.rule_context()), false);
    state.save_now();
    places = state.slot_data;
    clock.set(NOW);
  }
  void restore() {
    state.slot_data = places;
    state.last_progress_unix = state.last_saved_unix = NOW - WEEK;
  }
};

void BM_offline_week_over_four_full_jars(benchmark::State& bench) {
  WeekAway game;
  aq::Record summary;
  for (auto _ : bench) {
    bench.PauseTiming();
    game.restore();
    bench.ResumeTiming();
    summary = aq::OfflineProgressService::apply_to_game_state(game.state, game.state.rule_context(), NOW - WEEK, NOW);
    benchmark::DoNotOptimize(summary);
  }
  bench.counters["newborns"] = static_cast<double>(aq::rec::get_int(summary, "newborn_count"));
  bench.counters["new_plants"] = static_cast<double>(aq::rec::get_int(summary, "new_plants"));
  bench.counters["aged_fish"] = static_cast<double>(aq::rec::get_int(summary, "aged_fish"));
}
BENCHMARK(BM_offline_week_over_four_full_jars)->Unit(benchmark::kMillisecond);

// The same week as the game runs it after a load: the catch-up, the species pass and the save.
void BM_offline_week_with_its_save(benchmark::State& bench) {
  WeekAway game;
  for (auto _ : bench) {
    bench.PauseTiming();
    game.restore();
    game.state._initial_offline_progress_checked = false;
    bench.ResumeTiming();
    benchmark::DoNotOptimize(game.state.apply_offline_progress_from_last_save());
  }
}
BENCHMARK(BM_offline_week_with_its_save)->Unit(benchmark::kMillisecond);

}  // namespace
