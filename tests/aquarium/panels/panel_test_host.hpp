#pragma once
// The panels' test host: a new game in a temporary folder on a fixed clock, the translation
// service, and a headless screen whose UI layer holds the panel or window under test. Fish
// records are made by age, so a test states a stage the way a player sees it.

#include <memory>
#include <string>

#include "base/clock.hpp"
#include "base/service_registry.hpp"
#include "engine/core/screen.hpp"
#include "engine/headless/headless.hpp"
#include "platform/aquarium_localization.hpp"
#include "state/game_state.hpp"
#include "state/state_test_support.hpp"
#include "support/screen_text_check.hpp"

namespace aq::panels_test {

struct PanelHost {
  static constexpr int64_t START_UNIX = 1798675200;  // 2027-01-01 00:00 UTC

  testing_support::TempFolder folder;
  FakeClock clock{START_UNIX};
  ServiceRegistry services;
  std::shared_ptr<GameState> state;
  std::shared_ptr<AquariumLocalization> l10n;
  Headless h;
  Screen* screen = nullptr;

  PanelHost();
  ~PanelHost();

  template <typename T, typename... A>
  T& add(A&&... args) {
    return screen->ui_layer()->add<T>(std::forward<A>(args)...);
  }
  void set_language(const std::string& language_id);
  void wait_seconds(double seconds);
  // The live record of place 0, holding a cup.
  SlotRecord& place();
};

// A kotfish of the given age in hours (adult from 0.1 h, weak from 96 h, dead from 168 h).
Record fish_aged(double hours, const std::string& sex = "female", int64_t now = PanelHost::START_UNIX);

inline std::string capture_path(const std::string& file_name) {
  return test::capture_path("AQ_PANELS_CAPTURE_DIR", file_name);
}

}  // namespace aq::panels_test
