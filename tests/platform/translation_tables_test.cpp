/*
 * Checks the translation tables that ship in the resource folder, not sample data. Some tests
 * parse the files directly to compare keys and wording across languages, and one loads them
 * through the localization class to check its lookups and its log. A new key therefore has to be
 * added to each listed language at once, in sorted position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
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
  // With exceptions turned off, a missing or malformed file gives a value that is not an object,
  // so callers check for that before using the table.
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
      // The comparison is strict and goes by bytes, so a key equal to the one before it fails as
      // well as one out of order.
      EXPECT_LT(previous, it.key()) << language;
      EXPECT_TRUE(russian.contains(it.key())) << language << " " << it.key();
      previous = it.key();
    }
    // The loop above finds keys that Russian lacks; this one finds Russian keys that the language
    // lacks. Only both together prove the sets equal.
    for (auto it = russian.begin(); it != russian.end(); ++it) EXPECT_TRUE(table.contains(it.key())) << language << " " << it.key();
  }
}

TEST(TranslationTables, load_without_warnings_and_give_the_russian_texts_of_the_game) {
  test::LogCapture log;
  AquariumLocalization l10n(resource_root());
  // The constructor does the loading, so the capture has to exist before it.
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(l10n.t("settings.display.fullscreen_exit"), "Выйти из полного экрана");
  EXPECT_EQ(l10n.t("site_promo.timer"), "Продолжить можно через {seconds} сек.");
  l10n.set_language("tr");
  EXPECT_EQ(l10n.t("common.close"), "Kapat");
}

// The coin has one name in each language, the coin bar's: every text that names it uses that word
// (declined as the language needs), and no other coin word appears.
TEST(TranslationTables, each_language_names_the_coin_as_its_coin_bar_does) {
  struct Case {
    const char* language;
    const char* coin_word;  // the stem every mention shares
    bool coin_is_its_own_word;  // English only: elsewhere a Latin "coin" is a second name
  };
  const char* naming_the_coin[] = {"top_bar.fishcoins", "common.fishcoins", "goals.achievement.first_ground.reward",
                                   "goals.achievement.first_plant.reward", "goals.achievement.first_sale.reward",
                                   "goals.achievement.first_two_fish.reward", "goals.room_slot.price",
                                   "residents.sale", "residents.sell_hint.default", "residents.sell_hint.starter"};
  for (const Case& c : {Case{"ru", "рыбкоин", false}, Case{"en", "fishcoin", true}, Case{"es", "pezmoneda", false},
                        Case{"tr", "balıkpara", false}}) {
    const Record table = read_table(AquariumLocalization::table_path(resource_root(), c.language));
    ASSERT_TRUE(table.is_object()) << c.language;
    for (const char* key : naming_the_coin) {
      // Searching for the stem lets endings vary: "рыбкоинов" contains "рыбкоин". The search
      // respects case, and a key absent from the table fails here too.
      EXPECT_NE(table.value(key, "").find(c.coin_word), std::string::npos) << c.language << " " << key;
    }
    // "fishcoin" itself contains "coin", so the search below would reject each correct English
    // text.
    if (c.coin_is_its_own_word) continue;
    for (auto it = table.begin(); it != table.end(); ++it) {
      if (!it->is_string()) continue;
      // Placeholders such as {coins} are names for the code, not words the player reads.
      std::string text = std::regex_replace(it->get<std::string>(), std::regex(R"(\{[a-z_]+\})"), "");
      // Works byte by byte, which is enough to turn "Coin" into "coin". Taking each byte as
      // unsigned matters because tolower is undefined for negative values, which UTF-8 bytes can
      // be in a plain char.
      std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
      EXPECT_EQ(text.find("coin"), std::string::npos) << c.language << " " << it.key() << ": " << it->get<std::string>();
    }
  }
}

}  // namespace
}  // namespace aq
