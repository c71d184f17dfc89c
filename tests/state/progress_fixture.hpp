#pragma once
// A game over the real life rules, a fixed clock, a seeded random source and a temporary data
// folder, started as a new game, with helpers that stock its places.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/random_source.hpp"
#include "rules/fish/aquarium_fish_runtime.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "state/game_state.hpp"
#include "state/save_codec.hpp"
#include "state/state_test_support.hpp"

namespace aq::testing_support {

class ProgressTest : public ::testing::Test {
protected:
  static constexpr int64_t START = 1'700'000'000;

  TempFolder folder;
  FakeClock clock{START};
  SeededRandom random{11};
  LogCapture log;
  std::unique_ptr<GameState> state = make_state();

  void SetUp() override { state->load_or_create(); }

  std::unique_ptr<GameState> make_state() {
    return std::make_unique<GameState>(GameState::Setup{&clock, &random, folder.path(), nullptr});
  }
  // The game as the next start-up loads it from the save file.
  void restart() {
    state = make_state();
    state->load_or_create();
  }
  Record saved() const { return SaveCodec::decode(read_file(folder.file("aquarium_save_v1.json"))).value; }
  void write_save(const std::string& json) const { write_file(folder.file("aquarium_save_v1.json"), json); }

  RuleContext ctx() const { return state->rule_context(); }

  // A shop fish of the species and sex, born now, with its runtime fields.
  Record new_fish(const char* species_id, const char* sex) {
    Record fish = FishFactory::create_fish(ctx(), species_id, sex, "");
    AquariumFishRuntime::ensure_fish_runtime_fields(fish, false, ctx());
    return fish;
  }
  void add_fish(int64_t slot_id, const Record& fish) {
    SlotRecord slot = state->get_slot_data(slot_id);
    slot["fish"].push_back(fish);
    state->set_slot_data(slot_id, slot, true);
  }
  void add_plant(int64_t slot_id, const char* plant_id) {
    SlotRecord slot = state->get_slot_data(slot_id);
    slot["plants"].push_back(AquariumPlantRuntime::create_plant(plant_id, ctx()));
    state->set_slot_data(slot_id, slot, true);
  }
  // Opens every room place and puts an aquarium of the type on each.
  void fill_room(const char* aquarium_id) {
    state->unlocked_room_slot_count = SLOT_COUNT;
    for (int id = 0; id < SLOT_COUNT; ++id) state->set_slot_aquarium(id, aquarium_id);
  }
};

}  // namespace aq::testing_support
