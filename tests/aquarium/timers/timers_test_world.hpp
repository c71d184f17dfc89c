#pragma once
// The timer tests' world: a game state on a fixed clock in a temporary folder with the life
// rules, the translation service, and a headless tree for the windows, all registered.

#include <memory>
#include <string>
#include <vector>

#include "base/random_source.hpp"
#include "engine/core/canvas_layer.hpp"
#include "state/game_state.hpp"
#include "state/life_state_rules.hpp"
#include "support/game_screen_host.hpp"
#include "support/screen_text_check.hpp"

namespace aq::timers_test {

struct TimersWorld : test::GameScreenHost {
  static constexpr int64_t NOW = START_UNIX;
  static constexpr int SLOT = 0;

  SeededRandom random;
  LifeStateRules rules{clock, random};

  explicit TimersWorld(uint64_t seed = 7, HeadlessRenderer renderer = HeadlessRenderer::Software);
  ~TimersWorld();

  RuleContext context() { return RuleContext{clock, random}; }
  // Puts a jar with these fish and plants on place 0 (without saving) and makes it current.
  void set_place(const std::vector<Record>& fish, const std::vector<Record>& plants = {});
  SlotRecord& place() { return state->get_slot_data(SLOT); }
  // The UI layer of a bare screen in the headless tree, where a test puts its windows.
  CanvasLayer& ui();
};

// A fish of the default species (adult at 0.1 h, weak at 96 h, dead at 168 h) created `age_seconds` ago.
Record fish(const std::string& uid, const std::string& sex, int64_t age_seconds, const Record& extra = Record::object());

// Where a timer test saves its captures: the folder named by AQ_TIMERS_CAPTURE_DIR, else a temporary one.
inline std::string capture_path(const std::string& file_name) {
  return test::capture_path("AQ_TIMERS_CAPTURE_DIR", file_name);
}

}  // namespace aq::timers_test
