/*
 * Registers the whole set of platform services through register_platform_services, then looks each
 * up by name and type and asks a few for answers that need the others. The fake page, settings
 * port and temporary folder stand in for the outside world and must live as long as the registry,
 * which holds services linked to them.
 */
#include <gtest/gtest.h>

#include "base/service_registry.hpp"
#include "base/text_lookup.hpp"
#include "fake_settings_port.hpp"
#include "support/log_capture.hpp"
#include "platform/ad_service.hpp"
#include "platform/app_config.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "platform/fake_js_host.hpp"
#include "platform/platform_focus_service.hpp"
#include "platform/platform_services.hpp"
#include "platform/window_mode_service.hpp"
#include "platform/yandex_bridge.hpp"
#include "rules/l10n/language_key_check.hpp"
#include "state/language_sources.hpp"
#include "support/temp_folder.hpp"

namespace aq {
namespace {

TEST(PlatformServices, every_service_is_registered_under_its_name_and_works_together) {
  test::LogCapture log;
  test::TempFolder folder;
  FakeJsHost page;
  page.define_result("ygInit", Record(true));
  page.define_result("ygGetLang", Record("tr"));
  test::FakeSettingsPort settings;
  settings.auto_language = "tr";
  ServiceRegistry registry;
  PlatformServiceLinks links;
  links.flags = BuildFlags{true, true, false, false};
  links.resource_root = folder.path();
  links.page = &page;
  links.settings = &settings;
  register_platform_services(registry, links);
  // find_service takes no registry argument, so this scope makes the local one the registry it
  // searches until the test ends.
  ScopedServiceRegistry scope(registry);

  EXPECT_NE(find_service<AppConfig>("AppConfig"), nullptr);
  EXPECT_NE(find_service<YandexBridge>("YandexBridge"), nullptr);
  // One name has to answer to three interfaces, as callers ask for the same object by different
  // types.
  EXPECT_NE(find_service<TextLookup>("Aqua_L10n"), nullptr);
  EXPECT_NE(find_service<SettingsReceiver>("Aqua_L10n"), nullptr);
  EXPECT_NE(find_service<LanguageKeyCheck>("Aqua_L10n"), nullptr);
  EXPECT_NE(find_service<AquariumAudioService>("Aqua_Audio"), nullptr);
  EXPECT_NE(find_service<WindowModeService>("WindowModeService"), nullptr);
  EXPECT_NE(find_service<PlatformFocusService>("PlatformFocusService"), nullptr);
  auto* language = find_service<PlatformLanguageSource>("AdService");
  // Stops the test here, since the next line dereferences the pointer.
  ASSERT_NE(language, nullptr);
  EXPECT_EQ(language->get_platform_language(), "tr");
  EXPECT_TRUE(find_service<AdService>("AdService")->is_rewarded_speedup_available());
}

}  // namespace
}  // namespace aq
