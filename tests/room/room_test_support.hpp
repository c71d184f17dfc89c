#pragma once
// The room's screen tests: a game state in a temporary folder on a fixed clock, the room's
// progress answers over it, the translation service, and the headless harness with the
// splash, room and aquarium layouts registered.

#include <memory>
#include <string>

#include "room/game_state_room_progress.hpp"
#include "room/scene_transition.hpp"
#include "state/game_state.hpp"
#include "state/state_rules.hpp"
#include "support/game_screen_host.hpp"
#include "support/screen_text_check.hpp"

namespace aq::room_test {

struct RoomWorld : test::GameScreenHost {
  KeepingStateRules rules;

  RoomWorld();
  ~RoomWorld();

  // Creates the game state (a new game unless the folder holds a save) and the services.
  void start_game();
  // Writes the game as it stands, then starts it again from that save.
  void restart_from_save();
  // Changes to the room and runs its set-up frames.
  void enter_room(int frames = 3);
  Node* screen() { return h.tree().current_scene(); }
};

// Where a room test saves its captured frame: the folder named by AQ_ROOM_CAPTURE_DIR, else
// the test's temporary folder.
inline std::string capture_path(const std::string& file_name) {
  return test::capture_path("AQ_ROOM_CAPTURE_DIR", file_name);
}

}  // namespace aq::room_test
