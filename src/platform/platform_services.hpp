#pragma once
// Creates the platform's long-lived services for the running build and registers them under
// their names: "AppConfig", "YandexBridge", "AdService", "Aqua_L10n", "Aqua_Audio",
// "WindowModeService" and "PlatformFocusService".

#include <functional>
#include <string>

#include "platform/build_flags.hpp"

namespace aq {

class DisplayWindow;
class JsHost;
class PlatformPauseHooks;
class PromoWindowHost;
class ServiceRegistry;
class SettingsPort;
class SoundPlayerFactory;

struct PlatformServiceLinks {
  BuildFlags flags = BuildFlags::of_this_build();
  std::string resource_root;
  JsHost* page = nullptr;                     // the page (a desktop host outside the web)
  SettingsPort* settings = nullptr;           // settings rules, stored record, saving
  SoundPlayerFactory* players = nullptr;      // desktop sound players
  DisplayWindow* window = nullptr;            // the desktop window
  PromoWindowHost* promo_host = nullptr;      // makes the site promo window
  std::function<PlatformPauseHooks*()> current_screen;
  bool debug_build = false;
};

// Registers the services; the links must outlive the registry's use of them.
void register_platform_services(ServiceRegistry& registry, const PlatformServiceLinks& links);

// Once the save is loaded: the sound service, made before the game state and so set up with the
// default settings, takes the stored ones (the page's audio on the web, the players on the desktop).
void apply_loaded_settings(const ServiceRegistry& registry);

}  // namespace aq
