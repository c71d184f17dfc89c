// Save and load of a full game: four 3-litre jars, each at its fish and plant limits.

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "bench_support.hpp"
#include "base/log.hpp"
#include "base/random_source.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "rules/rule_context.hpp"
#include "state/game_state.hpp"
#include "state/save_codec.hpp"
#include "support/temp_folder.hpp"

namespace {

// Measures saving and loading of a fully stocked game, once through GameState and a folder on disk
// and once through SaveCodec alone. Every benchmark builds its own FullGame ahead of its timing
// loop, so filling the jars and the first save stay out of the measured time. The clock and the
// random seed are fixed, which keeps the generated game comparable between runs.
constexpr const char* JAR = "jar3l";

// Fills every place with a jar holding as many fish and plants as births and spread allow.
void fill_game(aq::GameState& state, const aq::Clock& clock, aq::RandomSource& random) {
  const aq::RuleContext ctx{clock, random};
  state.unlocked_room_slot_count = aq::SLOT_COUNT;
  for (int slot_id = 0; slot_id < aq::SLOT_COUNT; ++slot_id) {
    // The slot is edited in a local record; set_slot_data at the end of the pass hands the
    // finished record to the state.
    aq::SlotRecord slot = state.get_slot_data(slot_id);
    slot["aquarium_id"] = JAR;
    slot["equipment"] = {"filter_small_02", "lamp_basic"};
    for (int64_t i = 0; i < aq::AquariumCatalog::get_birth_fish_limit(JAR); ++i) {
      slot["fish"].push_back(aq::FishFactory::create_new_fish(ctx));
    }
    for (int64_t i = 0; i < aq::AquariumCatalog::get_plant_birth_limit(JAR); ++i) {
      slot["plants"].push_back(aq::AquariumPlantRuntime::create_basic_bush(ctx));
    }
    state.set_slot_data(slot_id, slot, false);
  }
}

// Member order matters: state is given the clock's and random's addresses and the folder's path,
// so it comes last, is built after them and is destroyed before them.
struct FullGame {
  aq::bench::QuietLog quiet;
  aq::test::TempFolder folder;
  aq::FakeClock clock{1'700'000'000};
  aq::SeededRandom random{11};
  aq::GameState state{aq::GameState::Setup{&clock, &random, folder.path(), nullptr}};

  FullGame() {
    state.load_or_create();
    fill_game(state, clock, random);
    // Puts the filled game on disk, where BM_load_full_game reads it through new states over the
    // same folder.
    state.save_now();
  }
};

void BM_save_full_game(benchmark::State& bench) {
  FullGame game;
  for (auto _ : bench) benchmark::DoNotOptimize(game.state.save_now());
  // Taken after the loop, so it reports the size of the file that the last timed save left.
  bench.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(game.state.save_service().save_path()));
}
BENCHMARK(BM_save_full_game)->Unit(benchmark::kMillisecond);

void BM_load_full_game(benchmark::State& bench) {
  FullGame game;
  for (auto _ : bench) {
    // A new state for every pass keeps one load from building on another; its construction and
    // destruction count in the time.
    aq::GameState loaded(aq::GameState::Setup{&game.clock, &game.random, game.folder.path(), nullptr});
    loaded.load_or_create();
    benchmark::DoNotOptimize(loaded.fish_coins);
  }
}
BENCHMARK(BM_load_full_game)->Unit(benchmark::kMillisecond);

void BM_encode_full_game(benchmark::State& bench) {
  FullGame game;
  // Collected once outside the loop, so only the encoding is timed.
  const aq::Record data = game.state._make_save_data();
  for (auto _ : bench) benchmark::DoNotOptimize(aq::SaveCodec::encode(data));
}
BENCHMARK(BM_encode_full_game)->Unit(benchmark::kMillisecond);

void BM_decode_full_game(benchmark::State& bench) {
  FullGame game;
  const std::string text = aq::SaveCodec::encode(game.state._make_save_data());
  for (auto _ : bench) benchmark::DoNotOptimize(aq::SaveCodec::decode(text));
}
BENCHMARK(BM_decode_full_game)->Unit(benchmark::kMillisecond);

}  // namespace
