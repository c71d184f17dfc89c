// Loading a save file just under the size limit, each time grown by one kind of list or map: no
// list in a loaded save may make loading slow. Each load runs the catch-up of an hour away, as a
// player coming back would.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "base/log.hpp"
#include "base/random_source.hpp"
#include "state/game_state.hpp"
#include "state/save_codec.hpp"
#include "support/temp_folder.hpp"

namespace {

constexpr int64_t NOW = 1'700'000'000;

aq::Record a_fish(size_t n) {
  return aq::Record{{"fish_uid", "f_" + std::to_string(n)},
                    {"species_id", "kotfish"},
                    {"sex", n % 2 == 0 ? "male" : "female"},
                    {"created_unix", NOW - 3600},
                    {"position_norm", aq::rec::from_vector2({0.3, 0.6})}};
}
aq::Record a_plant(size_t n) {
  return aq::Record{{"plant_uid", "p_" + std::to_string(n)}, {"species_id", "bush_basic"},
                    {"position_norm", aq::rec::from_vector2({0.5, 0.9})}};
}
// The text must differ for each n: as a key in a map, a repeated one would replace an entry
// instead of adding one.
aq::Record a_text(size_t n) { return "item_" + std::to_string(n); }
aq::Record a_decor(size_t n) {
  return aq::Record{{"decor_id", "decor_" + std::to_string(n)}, {"placement_id", "p"}, {"placement_group", "g"}};
}

// Where the grown list sits in the save and what one of its entries is.
struct Growth {
  // Returns a reference into the save passed in, so writing through it changes that save. It may
  // also set up the path on the way, as cup does.
  std::function<aq::Record&(aq::Record& save)> target;
  std::function<aq::Record(size_t n)> entry;
  bool keyed = false;  // a map from each entry's text to true, else a list
  bool fresh = true;   // the target starts empty, else the entries join its own members
};

// Makes place 0 an opened cup and returns it by reference, so that lists grown under it land in
// the save itself.
aq::Record& cup(aq::Record& save) {
  aq::Record& slot = save["slot_data"]["0"];
  slot["aquarium_id"] = "cup";
  slot["opened"] = true;
  return slot;
}

// Works on its own copy of the save, so save_at_limit can grow the same starting save again with
// another count. A count of 0 still applies the target and the reset, which gives the size without
// entries.
aq::Record grown(aq::Record save, const Growth& growth, size_t count) {
  aq::Record& target = growth.target(save);
  if (growth.fresh) target = growth.keyed ? aq::Record::object() : aq::Record::array();
  for (size_t n = 0; n < count; ++n) {
    if (growth.keyed) target[growth.entry(n).get<std::string>()] = true;
    else target.push_back(growth.entry(n));
  }
  return save;
}

// A new game's save, grown until its text is just under the size limit.
std::string save_at_limit(const Growth& growth) {
  aq::test::TempFolder folder;
  aq::FakeClock clock(NOW);
  aq::SeededRandom random(5);
  aq::GameState state(aq::GameState::Setup{&clock, &random, folder.path(), nullptr});
  state.load_or_create();
  const aq::Record save = state._make_save_data();
  const size_t limit = aq::AquariumSaveService::MAX_SAVE_BYTES;
  // The size of all that is not a grown entry, including the fields the target itself sets; the
  // estimate below needs it to find the bytes per entry.
  const size_t base = aq::SaveCodec::encode(grown(save, growth, 0)).size();
  size_t count = 1000;
  std::string text = aq::SaveCodec::encode(grown(save, growth, count));
  // Entries grow longer with their number, so the count is refined until the text just fits.
  for (int pass = 0; pass < 4 && (text.size() > limit || text.size() < limit - limit / 100); ++pass) {
    // Scales the count to aim at 99.5 % of the limit, assuming the present average entry size.
    // With a limit of 1000000, a base of 5000 and 1000 entries giving 55000 bytes: 1000 * (995000
    // - 5000) / 50000 = 19800. Multiplying first keeps the integer division precise. The loop
    // stops once the text is within 1 % below the limit, or after four passes.
    count = count * (limit - limit / 200 - base) / (text.size() - base);
    text = aq::SaveCodec::encode(grown(save, growth, count));
  }
  return text;
}

void load_at_limit(benchmark::State& bench, const Growth& growth) {
  aq::log::set_sink([](aq::LogLevel, const std::string&) {});
  aq::test::TempFolder folder;
  const std::string text = save_at_limit(growth);
  // Four passes may still leave the text too long, and such a file would not measure a load under
  // the limit.
  if (text.size() > aq::AquariumSaveService::MAX_SAVE_BYTES) {
    bench.SkipWithError("the grown save does not fit under the size limit");
    return;
  }
  const std::string path = folder.path() + "/" + aq::AquariumSaveService::SAVE_FILE_NAME;
  aq::FakeClock clock(NOW + 3600);
  aq::SeededRandom random(7);
  for (auto _ : bench) {
    bench.PauseTiming();
    // Written anew outside the timing, so each pass loads the same text whatever the last game
    // left in the folder. The temporary stream closes at the end of this statement, so the file is
    // complete before the load starts.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    bench.ResumeTiming();
    // A new game state per pass; its construction, and its destruction at the end of the pass, are
    // timed with the load.
    aq::GameState state(aq::GameState::Setup{&clock, &random, folder.path(), nullptr});
    state.load_or_create();
    benchmark::DoNotOptimize(state.fish_coins);
  }
  bench.counters["file_bytes"] = static_cast<double>(text.size());
  aq::log::set_sink({});
}

// The written return type matters in each of these lambdas: without it they would return a copy,
// and the growth would not reach the save. The defaults make this a list that starts empty.
const Growth FISH_IN_A_CUP{[](aq::Record& s) -> aq::Record& { return cup(s)["fish"]; }, a_fish};
const Growth PLANTS_IN_A_CUP{[](aq::Record& s) -> aq::Record& { return cup(s)["plants"]; }, a_plant};
const Growth DECOR_IN_A_CUP{[](aq::Record& s) -> aq::Record& { return cup(s)["decor"]; }, a_decor};
const Growth EQUIPMENT_IN_A_CUP{[](aq::Record& s) -> aq::Record& { return cup(s)["equipment"]; }, a_text};
const Growth GROUNDS_IN_A_CUP{[](aq::Record& s) -> aq::Record& { return cup(s)["owned_ground_ids"]; }, a_text};
const Growth PENDING_SPECIES{[](aq::Record& s) -> aq::Record& { return s["pending_fish_species_unlocks"]; }, a_text};
// The true marks a map: entries become the keys item_0, item_1 and so on, each set to true.
const Growth CLAIMED_GOALS{[](aq::Record& s) -> aq::Record& { return s["claimed_achievements"]; }, a_text, true};
const Growth OWNED_DECOR{[](aq::Record& s) -> aq::Record& { return s["unlocked_decor"]; }, a_text, true};
const Growth ROOM_DECOR{[](aq::Record& s) -> aq::Record& { return s["applied_room_decor"]; }, a_text, true};
const Growth RARE_GUESTS{[](aq::Record& s) -> aq::Record& { return s["rare_fish_state"]; }, a_text, true};
const Growth SPEEDUPS{[](aq::Record& s) -> aq::Record& { return s["timer_speedup_counts"]; }, a_text, true};
// The last false keeps the members of the place; emptying it would drop the aquarium_id and opened
// that cup has just set.
const Growth KEYS_OF_A_PLACE{[](aq::Record& s) -> aq::Record& { return cup(s); }, a_text, true, false};
const Growth KEYS_OF_A_FISH{[](aq::Record& s) -> aq::Record& {
                              aq::Record& fish = cup(s)["fish"];
                              // A fish is added only when the list is empty, so fish[0] exists;
                              // the new keys then join its own fields.
                              if (fish.empty()) fish.push_back(a_fish(0));
                              return fish[0];
                            },
                            a_text, true, false};
const Growth GUIDE_LIST{[](aq::Record& s) -> aq::Record& { return s["first_day_guide"]["dismissed_goal_ids"]; }, a_text};

// BENCHMARK takes a function with the state as its one argument, so each growth gets a wrapper
// that also names it in the results.
void BM_load_at_limit_fish_in_a_cup(benchmark::State& b) { load_at_limit(b, FISH_IN_A_CUP); }
void BM_load_at_limit_plants_in_a_cup(benchmark::State& b) { load_at_limit(b, PLANTS_IN_A_CUP); }
void BM_load_at_limit_decor_in_a_cup(benchmark::State& b) { load_at_limit(b, DECOR_IN_A_CUP); }
void BM_load_at_limit_equipment_in_a_cup(benchmark::State& b) { load_at_limit(b, EQUIPMENT_IN_A_CUP); }
void BM_load_at_limit_grounds_in_a_cup(benchmark::State& b) { load_at_limit(b, GROUNDS_IN_A_CUP); }
void BM_load_at_limit_pending_species(benchmark::State& b) { load_at_limit(b, PENDING_SPECIES); }
void BM_load_at_limit_claimed_goals(benchmark::State& b) { load_at_limit(b, CLAIMED_GOALS); }
void BM_load_at_limit_owned_decor(benchmark::State& b) { load_at_limit(b, OWNED_DECOR); }
void BM_load_at_limit_room_decor(benchmark::State& b) { load_at_limit(b, ROOM_DECOR); }
void BM_load_at_limit_rare_guests(benchmark::State& b) { load_at_limit(b, RARE_GUESTS); }
void BM_load_at_limit_speedups(benchmark::State& b) { load_at_limit(b, SPEEDUPS); }
void BM_load_at_limit_guide_list(benchmark::State& b) { load_at_limit(b, GUIDE_LIST); }
void BM_load_at_limit_keys_of_a_place(benchmark::State& b) { load_at_limit(b, KEYS_OF_A_PLACE); }
void BM_load_at_limit_keys_of_a_fish(benchmark::State& b) { load_at_limit(b, KEYS_OF_A_FISH); }

// A fixed count of 3 keeps the library from calling the function repeatedly to find a suitable
// one, which would grow the save anew each time.
BENCHMARK(BM_load_at_limit_fish_in_a_cup)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_load_at_limit_plants_in_a_cup)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_load_at_limit_decor_in_a_cup)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_load_at_limit_equipment_in_a_cup)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_load_at_limit_grounds_in_a_cup)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_load_at_limit_pending_species)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_load_at_limit_claimed_goals)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_load_at_limit_owned_decor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_load_at_limit_room_decor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_load_at_limit_rare_guests)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_load_at_limit_speedups)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_load_at_limit_guide_list)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_load_at_limit_keys_of_a_place)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_load_at_limit_keys_of_a_fish)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
