// The game's entry point: opens the window, creates the long-lived services, registers the
// screens' layouts and starts on the splash.

#include <memory>
#include <string>

#include <SDL.h>

#include "base/log.hpp"
#include "base/paths.hpp"
#include "base/service_registry.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/platform/desktop_window.hpp"
#include "engine/platform/main_loop.hpp"
#include "platform/ad_service.hpp"
#include "platform/app_config.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "platform/aquarium_localization.hpp"
#include "platform/desktop_js_host.hpp"
#include "platform/display_window.hpp"
#include "platform/platform_focus_service.hpp"
#include "platform/platform_pause_hooks.hpp"
#include "platform/state_settings_port.hpp"
#include "platform/window_mode_service.hpp"
#include "platform/yandex_bridge.hpp"
#include "room/aquarium_stand_in_screen.hpp"
#include "room/game_state_room_progress.hpp"
#include "room/room_scene.hpp"
#include "room/scene_transition.hpp"
#include "room/startup_splash.hpp"
#include "state/game_state.hpp"

namespace aq {
namespace {

const Color BACKGROUND = Color::from_rgba8(250, 240, 222);
constexpr const char* WINDOW_TITLE = "Аквариум";

// The desktop window as the fullscreen service drives it.
class GameWindow final : public DisplayWindow {
public:
  explicit GameWindow(DesktopWindow& window) : window_(window) {}
  bool is_fullscreen() const override { return window_.is_fullscreen(); }
  void set_fullscreen_mode() override { window_.set_fullscreen(true); }
  void set_windowed_mode(int, int) override { window_.set_fullscreen(false); }
  PixelRect window_rect() const override {
    PixelRect r;
    SDL_GetWindowPosition(window_.sdl_window(), &r.x, &r.y);
    SDL_GetWindowSize(window_.sdl_window(), &r.width, &r.height);
    return r;
  }
  PixelRect screen_rect() const override {
    SDL_Rect bounds{0, 0, DesktopWindow::WINDOWED_WIDTH, DesktopWindow::WINDOWED_HEIGHT};
    SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_.sdl_window()), &bounds);
    return {bounds.x, bounds.y, bounds.w, bounds.h};
  }
  void set_position(int x, int y) override { SDL_SetWindowPosition(window_.sdl_window(), x, y); }

private:
  DesktopWindow& window_;
};

// Drives the services that count time every frame, and hands them the keys no control took.
class ServicePump final : public Node {
public:
  ServicePump(PlatformFocusService& focus, WindowModeService& modes)
      : Node("ServicePump"), focus_(focus), modes_(modes) {}
  void process(double dt) override {
    focus_.process(dt);
    modes_.process(dt);
  }
  void ready() override {
    tree()->add_unhandled_input(*this, [this](InputEvent& event) {
      if (event.kind != InputKind::Key) return;
      const ModeKey key = event.key == SDLK_F11 ? ModeKey::F11 : event.key == SDLK_ESCAPE ? ModeKey::Escape : ModeKey::Other;
      if (modes_.handle_key(key, event.pressed, event.echo)) event.set_handled();
    });
  }

private:
  PlatformFocusService& focus_;
  WindowModeService& modes_;
};

int run() {
  auto window = DesktopWindow::open(WINDOW_TITLE);
  if (!window) return 1;
  ServiceRegistry services;
  SceneTree tree;
  tree.set_renderer(&window->renderer());
  tree.set_services(&services);

  std::shared_ptr<GameState> state;
  StateSettingsPort settings({[&state] { return state ? state->get_app_settings() : Record::object(); },
                              [&state] {
                                if (state) state->save_now();
                              }});
  DesktopJsHost page;
  GameWindow display(*window);

  auto config = std::make_shared<AppConfig>();
  services.add("AppConfig", config);
  auto portal = std::make_shared<YandexBridge>(page);
  services.add("YandexBridge", portal);
  AdService::Links ad_links;
  ad_links.config = config.get();
  ad_links.portal = portal.get();
  ad_links.game = &settings;
  auto ads = std::make_shared<AdService>(std::move(ad_links));
  services.add("AdService", ads);
  services.add("Aqua_L10n", std::make_shared<AquariumLocalization>(resource_root(), &settings, log::is_debug_build()));
  auto audio = std::make_shared<AquariumAudioService>(
      AquariumAudioService::Links{false, &page, nullptr, &settings, resource_root()});
  services.add("Aqua_Audio", audio);
  auto modes = std::make_shared<WindowModeService>(WindowModeService::Links{false, &page, &display});
  services.add("WindowModeService", modes);
  auto focus = std::make_shared<PlatformFocusService>(PlatformFocusService::Links{
      false, [&tree] { return dynamic_cast<PlatformPauseHooks*>(tree.current_scene()); }, &settings, audio.get(),
      ads.get()});
  services.add("PlatformFocusService", focus);
  window->focus_changed.connect([&focus](bool gained) { focus->notify_application_focus(gained); });

  state = std::make_shared<GameState>(GameState::Setup{});
  services.add(GameState::SERVICE_NAME, state);
  services.add(RoomProgress::SERVICE_NAME, std::make_shared<GameStateRoomProgress>(*state));
  state->load_or_create();
  services.add(SceneTransition::SERVICE_NAME, std::make_shared<SceneTransition>(tree));

  tree.root().add<ServicePump>(*focus, *modes);
  register_startup_splash_layout(tree.layouts());
  register_room_layout(tree.layouts());
  register_aquarium_stand_in_layout(tree.layouts());
  if (!tree.change_scene(STARTUP_SPLASH_LAYOUT).ok) return 1;
  run_main_loop(*window, tree, BACKGROUND);
  tree.shutdown();
  tree.set_services(nullptr);
  return 0;
}

}  // namespace
}  // namespace aq

int main(int, char**) {
  const int result = aq::run();
  SDL_Quit();
  return result;
}
