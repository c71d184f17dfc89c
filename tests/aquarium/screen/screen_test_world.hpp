#pragma once
// The aquarium screen's test world and its helpers to open a place's aquarium screen and reach
// its parts.

#include <string>

#include "aquarium/screen/aquarium_scene.hpp"
#include "aquarium/timers/timers_test_world.hpp"
#include "platform/ad_service.hpp"
#include "platform/build_flags.hpp"
#include "support/screen_text_check.hpp"

namespace aq::screen_test {

// The timer tests' world (a game state, the translation service, a headless tree) with the
// room's progress and the screens' layouts added.
struct ScreenWorld : timers_test::TimersWorld {
  explicit ScreenWorld(HeadlessRenderer renderer = HeadlessRenderer::Software);

  // Puts an aquarium of `type` on place 0 with these fields, makes it current, saves, and opens
  // the aquarium screen on it.
  AquariumScene& open(const std::string& type = "cup", const Record& fields = Record::object());
  AquariumScene* scene() { return h.tree().current_scene_as<AquariumScene>(); }
  // The whole save file, and the place as the save file holds it now.
  Record saved_game() const;
  Record saved_place() const;
  // Steps the tree until `seconds` have passed, moving the fake clock along in whole seconds.
  void wait(double seconds);
  // Lets the start-up notices come (the first-day card, the waiting reward) and closes each,
  // so that a test of a tool or a panel starts on a quiet screen.
  void dismiss_story_windows();
  // Clicks the middle of a control found by its path under the screen.
  bool click(const std::string& path);
  // Clicks the middle of the first shown button named `button` inside the window at `window`.
  bool press(const std::string& window, const std::string& button);
  // Claims every goal met now, without the screen: a player who has taken each reward so far.
  void claim_every_ready_goal();
  // Registers the build's flags and an ad service over `links` (their flags filled in).
  void install_ads(const BuildFlags& build, AdService::Links links);
  // Four set-up places (the first a jar with a lamp), every species and a bought and a reward decor: all
  // the first cycle asks besides the rare guest's visit and the page itself. Not saved.
  void finish_first_cycle_but_the_page();
};

inline std::string capture_path(const std::string& file_name) {
  return test::capture_path("AQ_SCREEN_CAPTURE_DIR", file_name);
}

}  // namespace aq::screen_test
