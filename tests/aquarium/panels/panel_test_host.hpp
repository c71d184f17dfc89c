#pragma once
// The panels' test host: a new game in a temporary folder on a fixed clock, the translation
// service, and a headless screen whose UI layer holds the panel or window under test. Fish
// records are made by age, so a test states a stage the way a player sees it.

#include <string>

#include "state/game_state.hpp"
#include "support/game_screen_host.hpp"
#include "support/screen_text_check.hpp"

namespace aq::panels_test {

struct PanelHost : test::GameScreenHost {
  PanelHost();

  template <typename T, typename... A>
  T& add(A&&... args) {
    return screen->ui_layer()->add<T>(std::forward<A>(args)...);
  }
  // The live record of place 0, holding a cup.
  SlotRecord& place();
};

// A kotfish of the given age in hours (adult from 0.1 h, weak from 96 h, dead from 168 h).
Record fish_aged(double hours, const std::string& sex = "female", int64_t now = PanelHost::START_UNIX);

inline std::string capture_path(const std::string& file_name) {
  return test::capture_path("AQ_PANELS_CAPTURE_DIR", file_name);
}

}  // namespace aq::panels_test
