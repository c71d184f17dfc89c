/*
 * Sets up the layouts and services the room tests share, and starts, restarts and enters the game
 * on them.
 */
#include "room/room_test_support.hpp"

#include "aquarium/screen/aquarium_scene.hpp"
#include "room/room_scene.hpp"
#include "room/startup_splash.hpp"

namespace aq::room_test {

RoomWorld::RoomWorld() {
  register_startup_splash_layout(h.tree().layouts());
  register_room_layout(h.tree().layouts());
  register_aquarium_scene_layout(h.tree().layouts());
  services.add(SceneTransition::SERVICE_NAME, std::make_shared<SceneTransition>(h.tree()));
}

// The rules serve the game until the tree is shut down.
RoomWorld::~RoomWorld() { close(); }

void RoomWorld::start_game() {
  make_game(nullptr, &rules);
  services.add(RoomProgress::SERVICE_NAME, std::make_shared<GameStateRoomProgress>(*state));
  state->load_or_create();
}

void RoomWorld::restart_from_save() {
  state->save_now();
  start_game();
}

void RoomWorld::enter_room(int frames) {
  h.tree().change_scene("scenes/rooms/room_scene_01");
  h.step(frames);
}

}  // namespace aq::room_test
