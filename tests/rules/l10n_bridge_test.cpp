/*
 * Checks how text lookups answer with and without a registered service, and which paths the file
 * lookup reports as existing. A service reaches the static bridge calls through a ServiceRegistry
 * that a scope object installs, so a call made before the scope exists gets the fallback
 * behaviour. Both language tests rely on that order of construction.
 */
#include <gtest/gtest.h>

#include "rules/assets/file_asset_lookup.hpp"
#include "rules/l10n/aqua_l10n_bridge.hpp"
#include "rules/l10n/platform_language.hpp"
#include "rules/l10n/platform_language_source.hpp"
#include "rules_test_support.hpp"

namespace aq {
namespace {

TEST(L10nBridge, without_the_service_the_fallback_or_the_key) {
  EXPECT_EQ(AquaL10nBridge::t("a.key", "Текст"), "Текст");
  EXPECT_EQ(AquaL10nBridge::t("a.key"), "a.key");
  EXPECT_EQ(AquaL10nBridge::tf("a.key", {{"n", 3}}, "{n} шт."), "3 шт.");
  // Without a service and a fallback tf gives an empty string, whereas t gives back the key
  // itself.
  EXPECT_EQ(AquaL10nBridge::tf("a.key", {{"n", 3}}), "");
}

TEST(L10nBridge, with_the_service_its_answer) {
  testing::WithTexts texts{{"a.key", "Text {n}"}};
  EXPECT_EQ(AquaL10nBridge::t("a.key", "Текст"), "Text {n}");
  EXPECT_EQ(AquaL10nBridge::tf("a.key", {{"n", 2}}, "x"), "Text 2");
}

TEST(L10nBridge, catalog_records_are_localized_by_their_keys_only) {
  testing::WithTexts texts{{"t.key", "Title"}, {"s.key", "Short"}};
  // The empty desc_key leaves the built-in desc standing, and short_key creates a short field that
  // the input lacks. Fields without a key pass through, and the input keeps its own title.
  const Record data = {{"title_key", "t.key"}, {"title", "Заголовок"}, {"desc_key", ""}, {"desc", "Описание"},
                       {"short_key", "s.key"}, {"other", 1}};
  const Record out = AquaL10nBridge::localize_catalog_data(data);
  EXPECT_EQ(out["title"], "Title");
  EXPECT_EQ(out["desc"], "Описание");
  EXPECT_EQ(out["short"], "Short");
  EXPECT_EQ(out["other"], 1);
  EXPECT_EQ(data["title"], "Заголовок");
}

class FixedLanguage final : public PlatformLanguageSource {
public:
  std::string get_platform_language() override { return "tr"; }
};

TEST(PlatformLanguage, asks_the_ad_service_and_is_empty_without_it) {
  EXPECT_EQ(PlatformLanguage::get_platform_language(), "");
  ServiceRegistry registry;
  registry.add("AdService", std::make_shared<FixedLanguage>());
  ScopedServiceRegistry scope(registry);
  EXPECT_EQ(PlatformLanguage::get_platform_language(), "tr");
}

TEST(FileAssets, missing_files_do_not_exist) {
  FileAssetLookup assets;
  EXPECT_FALSE(assets.exists("assets/no/such/file.png"));
  EXPECT_FALSE(assets.exists("assets"));
  // Needs the real Russian table among the resources of the test run.
  EXPECT_TRUE(assets.exists("data/localization/ru.json"));
}

}  // namespace
}  // namespace aq
