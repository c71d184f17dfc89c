/*
 * Runs the catalogs' debug validators and checks what they write to the log. CapturedLog redirects
 * the log sink into a list, and a scoped registry supplies or withholds the language service the
 * validators look up. Builds without debug checks skip the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/log.hpp"
#include "base/service_registry.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "rules/l10n/language_key_check.hpp"
#include "rules/plants/plant_catalog.hpp"
#include "rules_test_support.hpp"

namespace aq {
namespace {

// Captures the log lines of one scope.
struct CapturedLog {
  CapturedLog() {
    // The sink holds a pointer to this object, so it must not be copied or moved, and the
    // destructor has to detach it before the lines are destroyed. It resets the sink instead of
    // restoring an earlier one, so captures should not be nested.
    log::set_sink([this](LogLevel, const std::string& line) { lines.push_back(line); });
  }
  ~CapturedLog() { log::set_sink({}); }
  std::vector<std::string> lines;
};

class KeysExceptOne final : public LanguageKeyCheck {
public:
  bool has_key_for_language(std::string_view language, std::string_view key) const override {
    return !(language == "tr" && key == "fish.color.kot_tea.rarity");
  }
};

TEST(DebugChecks, the_colour_table_passes_its_own_validation) {
  if (!log::is_debug_build()) GTEST_SKIP();
  CapturedLog log;
  FishColorCatalog::debug_validate_colors();
  EXPECT_TRUE(log.lines.empty());
}

TEST(DebugChecks, colour_localization_reports_a_missing_service_and_missing_keys) {
  if (!log::is_debug_build()) GTEST_SKIP();
  {
    CapturedLog log;
    FishColorCatalog::debug_validate_color_localization();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "[ColorLocalization] Cannot validate: Aqua_L10n.has_key_for_language is unavailable.");
  }
  ServiceRegistry registry;
  registry.add("Aqua_L10n", std::make_shared<KeysExceptOne>());
  ScopedServiceRegistry scope(registry);
  CapturedLog log;
  FishColorCatalog::debug_validate_color_localization();
  ASSERT_EQ(log.lines.size(), 1u);
  // Missing keys are gathered into one message, each as language:key on its own line.
  EXPECT_EQ(log.lines[0], "[ColorLocalization] Missing keys:\ntr:fish.color.kot_tea.rarity");
}

TEST(DebugChecks, moss_pictures_and_keys) {
  if (!log::is_debug_build()) GTEST_SKIP();
  CapturedLog log;
  // Only the stage_02 picture is listed as present, so the report must tell the stages apart.
  PlantCatalog::debug_print_unsure_moss_assets(testing::ListedAssets({PlantCatalog::UNSURE_MOSS_STAGE_02_PATH}));
  ASSERT_EQ(log.lines.size(), 3u);
  EXPECT_EQ(log.lines[0], "[PlantDebug] unsure_moss stage_01 exists: false");
  EXPECT_EQ(log.lines[1], "[PlantDebug] unsure_moss stage_02 exists: true");
  PlantCatalog::debug_validate_unsure_moss_localization();
  // The count stays at three: without a language service this check is silent, unlike the colour
  // one.
  EXPECT_EQ(log.lines.size(), 3u);
}

}  // namespace
}  // namespace aq
