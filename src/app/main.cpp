// The game's entry point: opens the window, creates the platform's long-lived services, starts
// the game on the splash and runs the main loop.

#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "app/game_start.hpp"
#include "base/log.hpp"
#include "base/paths.hpp"
#include "base/service_registry.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/platform/desktop_window.hpp"
#include "engine/platform/main_loop.hpp"
#include "engine/tree/scene_tree.hpp"
#include "platform/aquarium_localization.hpp"
#include "platform/desktop_js_host.hpp"
#include "platform/mixer_buses.hpp"
#include "platform/mixer_sound_players.hpp"
#include "platform/platform_focus_service.hpp"
#include "platform/platform_pause_hooks.hpp"
#include "platform/platform_services.hpp"
#include "platform/sdl_display_window.hpp"
#include "platform/site_promo_host.hpp"
#include "platform/state_settings_port.hpp"
#include "platform/system_link_opener.hpp"
#include "platform/web_js_host.hpp"
#include "platform/window_title.hpp"

namespace aq {
namespace {

// In a browser the game talks to its hosting page; elsewhere there is no page.
#ifdef __EMSCRIPTEN__
using PageHost = WebJsHost;
constexpr bool IN_PAGE = true;
#else
using PageHost = DesktopJsHost;
constexpr bool IN_PAGE = false;
#endif

const Color BACKGROUND = Color::from_rgba8(250, 240, 222);

int run() {
  auto window = DesktopWindow::open(WindowTitle::FALLBACK);
  if (!window) return 1;
  // The window shows the game's colour at once, not whatever it held, while the save is read
  // and the first screen is built.
  window->renderer().clear(BACKGROUND);
  window->renderer().present();
  ServiceRegistry services;
  SceneTree tree;
  tree.set_renderer(&window->renderer());
  tree.set_services(&services);

  AudioMixer mixer;
  MixerSoundPlayers players(mixer);
  services.add("AudioBuses", std::make_shared<MixerBuses>(mixer));
  StateSettingsPort settings;
  PageHost page;
  SdlDisplayWindow display(window->sdl_window());
  SystemLinkOpener links_out(IN_PAGE ? &page : nullptr);
  SitePromoHost promo_host(tree, &links_out);

  PlatformServiceLinks links;
  links.resource_root = resource_root();
  links.page = &page;
  links.settings = &settings;
  links.players = &players;
  links.window = &display;
  links.promo_host = &promo_host;
  links.current_screen = [&tree] { return dynamic_cast<PlatformPauseHooks*>(tree.current_scene()); };
  links.debug_build = log::is_debug_build();
  register_platform_services(services, links);
  // Connected before the save is read, so the saved language renames the window too.
  std::optional<WindowTitle> title;
  if (auto* l10n = services.get<AquariumLocalization>("Aqua_L10n")) {
    title.emplace(*l10n, [&window](const std::string& text) { window->controls().set_title(text); });
  }
  auto* focus = services.get<PlatformFocusService>("PlatformFocusService");
  window->focus_changed.connect([focus](bool gained) { focus->notify_application_focus(gained); });

  if (!start_game(tree, services).ok) return 1;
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
