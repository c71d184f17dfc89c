/*
 * Builds the services in dependency order and hands raw pointers to those that need them. The
 * configuration and portal exist before the ad service, and the sound and ad services before the
 * focus service. Later lookups depend on the exact name strings used here.
 */
#include "platform/platform_services.hpp"

#include <memory>

#include "base/service_registry.hpp"
#include "platform/ad_service.hpp"
#include "platform/app_config.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "platform/aquarium_localization.hpp"
#include "platform/platform_focus_service.hpp"
#include "platform/window_mode_service.hpp"
#include "platform/yandex_bridge.hpp"

namespace aq {

void register_platform_services(ServiceRegistry& registry, const PlatformServiceLinks& links) {
  auto config = std::make_shared<AppConfig>(links.flags);
  registry.add("AppConfig", config);

  std::shared_ptr<YandexBridge> portal;
  // Without a page no portal is registered and the ad service gets a null one.
  if (links.page != nullptr) {
    portal = std::make_shared<YandexBridge>(*links.page);
    registry.add("YandexBridge", portal);
  }

  AdService::Links ad_links;
  // These raw pointers hold no share of their own; after the return the registry entry is what
  // keeps their targets alive.
  ad_links.config = config.get();
  ad_links.portal = portal.get();
  ad_links.game = links.settings;
  ad_links.promo_host = links.promo_host;
  auto ads = std::make_shared<AdService>(std::move(ad_links));
  registry.add("AdService", ads);

  registry.add("Aqua_L10n", std::make_shared<AquariumLocalization>(links.resource_root, links.settings, links.debug_build));

  auto audio = std::make_shared<AquariumAudioService>(
      AquariumAudioService::Links{links.flags.web, links.page, links.players, links.settings, links.resource_root});
  registry.add("Aqua_Audio", audio);

  registry.add("WindowModeService",
               std::make_shared<WindowModeService>(WindowModeService::Links{links.flags.web, links.page, links.window}));

  // Filled by position, so the order must follow the fields of PlatformFocusService::Links.
  PlatformFocusService::Links focus_links{links.flags.web, links.current_screen, links.settings, audio.get(), ads.get(),
                                          links.page};
  registry.add("PlatformFocusService", std::make_shared<PlatformFocusService>(std::move(focus_links)));
}

void apply_loaded_settings(const ServiceRegistry& registry) {
  // Does nothing when no sound service is registered.
  if (auto* audio = registry.get<AquariumAudioService>("Aqua_Audio")) audio->apply_audio_settings();
}

}  // namespace aq
