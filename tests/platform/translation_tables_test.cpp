#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/paths.hpp"
#include "support/log_capture.hpp"
#include "platform/aquarium_localization.hpp"

namespace aq {
namespace {

Record read_table(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return Record::parse(text.str(), nullptr, false);
}

const std::vector<std::string> LANGUAGES{"ru", "en", "es", "tr"};

TEST(TranslationTables, every_language_holds_the_same_keys_in_sorted_order) {
  const Record russian = read_table(AquariumLocalization::table_path(resource_root(), "ru"));
  ASSERT_TRUE(russian.is_object());
  for (const std::string& language : LANGUAGES) {
    const Record table = read_table(AquariumLocalization::table_path(resource_root(), language));
    ASSERT_TRUE(table.is_object()) << language;
    std::string previous;
    for (auto it = table.begin(); it != table.end(); ++it) {
      EXPECT_LT(previous, it.key()) << language;
      EXPECT_TRUE(russian.contains(it.key())) << language << " " << it.key();
      previous = it.key();
    }
    for (auto it = russian.begin(); it != russian.end(); ++it) EXPECT_TRUE(table.contains(it.key())) << language << " " << it.key();
  }
}

TEST(TranslationTables, load_without_warnings_and_give_the_russian_texts_of_the_game) {
  test::LogCapture log;
  AquariumLocalization l10n(resource_root());
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(l10n.t("settings.display.fullscreen_exit"), "Выйти из полного экрана");
  EXPECT_EQ(l10n.t("site_promo.timer"), "Продолжить можно через {seconds} сек.");
  l10n.set_language("tr");
  EXPECT_EQ(l10n.t("common.close"), "Kapat");
}

}  // namespace
}  // namespace aq
