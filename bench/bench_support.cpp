/*
 * Builds the records of one crowded jar and holds the drawing and reporting steps that benchmarks
 * share. Fish and plants are created through the caller's context, while equipment and decor are
 * fixed lists. A caller times draw_and_flush inside its loop, sums the seconds, and passes the
 * sums to report_against_plain_sdl after the loop.
 */
#include "bench_support.hpp"

#include <SDL.h>

#include "rules/fish/fish_factory.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"

namespace aq::bench {

Record full_jar_fish(const RuleContext& ctx, int64_t now) {
  const char* species[] = {"kotfish", "fish_02_spoon_tail", "fish_03_mosquito_tail", "fish_04_puddle_pancake",
                           "fish_05_bubble_loach"};
  Record fish = Record::array();
  for (int i = 0; i < 10; ++i) {
    // Since 5 is odd, i and i + 5 give the same species in both sexes: kotfish is male at 0 and
    // female at 5.
    Record one = FishFactory::create_fish(ctx, species[i % 5], i % 2 ? "female" : "male", "");
    one["created_unix"] = now - (i % 3 == 0 ? 60 : 3 * 3600);
    fish.push_back(one);
  }
  return fish;
}

Record full_jar_plants(const RuleContext& ctx) {
  const double spots[][2] = {{0.28, 0.89}, {0.43, 0.91}, {0.58, 0.91}, {0.72, 0.89}, {0.5, 0.86}};
  const char* plant_ids[] = {"basic_bush", "lazy_grass", "bubble_weed", "unsure_moss", "basic_bush"};
  Record plants = Record::array();
  for (int i = 0; i < 5; ++i) {
    plants.push_back(AquariumPlantRuntime::create_plant(plant_ids[i], ctx, rec::from_vector2({spots[i][0], spots[i][1]})));
  }
  return plants;
}

Record full_jar_equipment() { return Record::array({"filter_small_02", "lamp_basic", "aerator_basic"}); }

Record full_jar_decor() {
  Record pot = Record::object();
  pot["decor_id"] = "honest_moss_pot_01";
  pot["placement_id"] = "aquarium_side_pot";
  pot["placement_group"] = "aquarium_side_decor";
  return Record::array({pot});
}

void draw_and_flush(Headless& h) {
  h.draw();
  SDL_RenderFlush(h.renderer().sdl());
}

void report_against_plain_sdl(benchmark::State& state, const char* subject_ms, double subject_s, double plain_s) {
  const double frames = static_cast<double>(state.iterations());
  state.counters[subject_ms] = subject_s * 1000.0 / frames;
  state.counters["plain_sdl_ms"] = plain_s * 1000.0 / frames;
  // Reports 0 instead of dividing when no plain time was measured.
  state.counters["ratio"] = plain_s > 0.0 ? subject_s / plain_s : 0.0;
}

}  // namespace aq::bench
