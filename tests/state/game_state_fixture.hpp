#pragma once
// A game state over a temporary data folder, a fixed clock and table rules.

#include <memory>

#include <gtest/gtest.h>

#include "base/random_source.hpp"
#include "state/fake_state_rules.hpp"
#include "state/game_state.hpp"
#include "state/save_codec.hpp"
#include "state/state_test_support.hpp"

namespace aq::testing_support {

class GameStateTest : public ::testing::Test {
protected:
  static constexpr int64_t START = 1'700'000'000;

  TempFolder folder;
  FakeClock clock{START};
  SeededRandom random{7};
  TableStateRules rules;
  LogCapture log;

  std::unique_ptr<GameState> make_state() {
    return std::make_unique<GameState>(GameState::Setup{&clock, &random, folder.path(), &rules});
  }
  std::string save_path() const { return folder.file("aquarium_save_v1.json"); }
  Record saved() const { return SaveCodec::decode(read_file(save_path())).value; }
  void write_save(const std::string& json) const { write_file(save_path(), json); }
  // A state loaded from the given save text.
  std::unique_ptr<GameState> load(const std::string& json) {
    write_save(json);
    auto state = make_state();
    state->load_or_create();
    return state;
  }
};

}  // namespace aq::testing_support
