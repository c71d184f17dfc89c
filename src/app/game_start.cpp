#include "app/game_start.hpp"

#include <memory>

#include "aquarium/screen/aquarium_scene.hpp"
#include "base/service_registry.hpp"
#include "engine/tree/scene_tree.hpp"
#include "notices/notice_layouts.hpp"
#include "platform/platform_runtime.hpp"
#include "platform/platform_services.hpp"
#include "platform/web_storage.hpp"
#include "room/game_state_room_progress.hpp"
#include "room/room_scene.hpp"
#include "room/scene_transition.hpp"
#include "room/startup_splash.hpp"

namespace aq {

SceneChangeResult start_game(SceneTree& tree, ServiceRegistry& services, const GameState::Setup& setup) {
  auto state = std::make_shared<GameState>(setup);
  services.add(GameState::SERVICE_NAME, state);
  // In a browser the save folder lives in IndexedDB: each save is copied there.
  state->save_service().set_after_write(web_persist_saves);
  services.add(RoomProgress::SERVICE_NAME, std::make_shared<GameStateRoomProgress>(*state));
  state->load_or_create();
  apply_loaded_settings(services);
  services.add(SceneTransition::SERVICE_NAME, std::make_shared<SceneTransition>(tree));

  // Every press unlocks the sound (the page's audio may start only inside a gesture, and the
  // desktop music starts at the first one), and the focus and window-mode services run.
  tree.root().add<PlatformRuntime>();
  register_startup_splash_layout(tree.layouts());
  register_room_layout(tree.layouts());
  register_aquarium_scene_layout(tree.layouts());
  register_notice_layouts(tree.layouts());
  return tree.change_scene(STARTUP_SPLASH_LAYOUT);
}

}  // namespace aq
