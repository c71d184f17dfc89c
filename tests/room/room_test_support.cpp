#include "room/room_test_support.hpp"

#include <cmath>

#include "base/paths.hpp"
#include "aquarium/screen/aquarium_scene.hpp"
#include "room/room_scene.hpp"
#include "room/startup_splash.hpp"

namespace aq::room_test {

RoomWorld::RoomWorld() {
  h.tree().set_services(&services);
  register_startup_splash_layout(h.tree().layouts());
  register_room_layout(h.tree().layouts());
  register_aquarium_scene_layout(h.tree().layouts());
  l10n = std::make_shared<AquariumLocalization>(resource_root());
  services.add("Aqua_L10n", l10n);
  services.add(SceneTransition::SERVICE_NAME, std::make_shared<SceneTransition>(h.tree()));
}

RoomWorld::~RoomWorld() {
  h.tree().shutdown();
  h.tree().set_services(nullptr);
}

void RoomWorld::start_game() {
  GameState::Setup setup;
  setup.clock = &clock;
  setup.data_folder = folder.path();
  setup.rules = &rules;
  state = std::make_shared<GameState>(setup);
  services.add(GameState::SERVICE_NAME, state);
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

void RoomWorld::wait_seconds(double seconds) {
  h.step(static_cast<int>(std::ceil(seconds / SceneTree::STEP_SECONDS)));
}

}  // namespace aq::room_test
