/*
 * Checks how the "auto" language is resolved: the portal's language first, then the system locale,
 * then Russian, with a supported explicit choice ahead of them all. The fixture connects a fake
 * page, the portal bridge and the ad service, and each test sets the page's ygGetLang answer
 * before it applies settings.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/service_registry.hpp"
#include "support/log_capture.hpp"
#include "platform/ad_service.hpp"
#include "platform/app_config.hpp"
#include "platform/aquarium_localization.hpp"
#include "platform/fake_js_host.hpp"
#include "platform/yandex_bridge.hpp"
#include "support/temp_folder.hpp"

namespace aq {
namespace {

// Sets LC_ALL for one test and puts the old value back.
class LocaleOverride {
public:
  explicit LocaleOverride(const char* value) {
    const char* old = std::getenv("LC_ALL");
    had_ = old != nullptr;
    // Copied into a string, because the pointer from getenv may not survive the setenv below.
    if (had_) old_ = old;
    setenv("LC_ALL", value, 1);
  }
  ~LocaleOverride() {
    // A variable that was not set is removed again, since an empty LC_ALL is not the same as an
    // absent one.
    if (had_) {
      setenv("LC_ALL", old_.c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
  }

private:
  bool had_ = false;
  std::string old_;
};

// The game's services on the portal build: the ad service answers the portal's language.
class Resolution : public ::testing::Test {
protected:
  Resolution() : config(BuildFlags{true, true, false, false}), bridge(page) {
    page.define_result("ygInit", Record(true));
    AdService::Links links;
    links.config = &config;
    links.portal = &bridge;
    registry.add("AdService", std::make_shared<AdService>(std::move(links)));
  }

  test::LogCapture log;
  test::TempFolder folder;
  // The order of these members matters: the bridge is built from page, and the ad service in the
  // registry is given pointers to config and bridge, so the registry comes last and is destroyed
  // first.
  FakeJsHost page;
  AppConfig config;
  YandexBridge bridge;
  ServiceRegistry registry;
};

TEST_F(Resolution, auto_takes_the_portal_language_when_supported) {
  ScopedServiceRegistry scope(registry);
  page.define_result("ygGetLang", Record("ES"));
  AquariumLocalization l10n(folder.path());
  l10n.apply_settings(Record{{"language_id", "auto"}});
  EXPECT_EQ(l10n.current_language_id(), "es");
}

TEST_F(Resolution, auto_falls_back_to_the_system_locale_then_to_russian) {
  ScopedServiceRegistry scope(registry);
  // German is not supported, so the portal's answer is passed over and the locale decides.
  page.define_result("ygGetLang", Record("de"));
  AquariumLocalization l10n(folder.path());
  {
    LocaleOverride turkish("tr_TR.UTF-8");
    l10n.apply_settings(Record{{"language_id", "auto"}});
    EXPECT_EQ(l10n.current_language_id(), "tr");
  }
  {
    // The language was "tr" a moment ago, so "ru" here is a fresh result and not one left over.
    LocaleOverride german("de_DE.UTF-8");
    l10n.apply_settings(Record{{"language_id", "auto"}});
    EXPECT_EQ(l10n.current_language_id(), "ru");
  }
}

TEST_F(Resolution, a_chosen_language_wins_over_the_platform) {
  ScopedServiceRegistry scope(registry);
  page.define_result("ygGetLang", Record("es"));
  AquariumLocalization l10n(folder.path());
  l10n.apply_settings(Record{{"language_id", "en"}});
  EXPECT_EQ(l10n.current_language_id(), "en");
  l10n.apply_settings(Record{{"language_id", "xx"}});
  EXPECT_EQ(l10n.current_language_id(), "es");  // an unknown choice normalizes to "auto"
}

}  // namespace
}  // namespace aq
