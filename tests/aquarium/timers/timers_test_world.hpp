#pragma once
// The timer tests' world: a game state on a fixed clock in a temporary folder with the life
// rules, the translation service, and a headless tree for the windows, all registered.

#include <memory>
#include <string>
#include <vector>

#include "base/clock.hpp"
#include "base/random_source.hpp"
#include "base/service_registry.hpp"
#include "engine/core/canvas_layer.hpp"
#include "engine/headless/headless.hpp"
#include "platform/aquarium_localization.hpp"
#include "state/game_state.hpp"
#include "state/life_state_rules.hpp"
#include "state/state_test_support.hpp"
#include "support/screen_text_check.hpp"

namespace aq::timers_test {

struct TimersWorld {
  static constexpr int64_t NOW = 1798675200;  // 2026-12-31 00:00 UTC
  static constexpr int SLOT = 0;

  testing_support::TempFolder folder;
  FakeClock clock{NOW};
  SeededRandom random;
  LifeStateRules rules{clock, random};
  ServiceRegistry services;
  std::shared_ptr<GameState> state;
  std::shared_ptr<AquariumLocalization> l10n;
  Headless h;

  explicit TimersWorld(uint64_t seed = 7);
  ~TimersWorld();

  RuleContext context() { return RuleContext{clock, random}; }
  // Puts a jar with these fish and plants on place 0 (without saving) and makes it current.
  void set_place(const std::vector<Record>& fish, const std::vector<Record>& plants = {});
  SlotRecord& place() { return state->get_slot_data(SLOT); }
  void set_language(const std::string& language_id);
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
