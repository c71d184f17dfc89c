// Every data file the game reads, missing or malformed: one warning naming the file, and the
// game goes on with its built-in texts and cards.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/log_capture.hpp"
#include "platform/aquarium_localization.hpp"
#include "platform/site_promo_cards.hpp"
#include "platform/site_promo_controller.hpp"
#include "support/temp_folder.hpp"

namespace aq {
namespace {

// Null marks a file that is not written, so it has to be tested for before the text is used as a
// string.
constexpr const char* MISSING = nullptr;
// Recognized by its address, not its characters, so a case has to use this constant itself; a
// literal with the same text need not compare equal.
constexpr const char* FOLDER = "<folder>";

// One broken file: its path inside the temporary folder, what stands there, and the warning up to
// the point where the full path follows.
struct DataFileCase {
  const char* file;
  const char* text;  // MISSING, FOLDER or the file's text
  const char* warning;
};

// Writes the file of the case, or a folder in its place, or nothing.
std::string place(const test::TempFolder& folder, const DataFileCase& c) {
  const std::string path = folder.path() + "/" + c.file;
  // Creating "inside" makes the parent folders too and leaves a folder, with an entry in it, at
  // the file's own path.
  if (c.text == FOLDER) std::filesystem::create_directories(path + "/inside");
  else if (c.text != MISSING) folder.write(c.file, c.text);
  // The path is returned even when nothing was written, because the warning for a missing file has
  // to name it.
  return path;
}

// In the last case 5 and ["x", 2] are the two values counted as not texts; the plain string and
// the list holding only strings are not counted.
const DataFileCase TABLE_CASES[] = {
    {"data/localization/ru.json", MISSING, "localization file is missing: "},
    {"data/localization/ru.json", FOLDER, "a folder stands where the localization file should be: "},
    {"data/localization/ru.json", "[1, 2]", "localization file root is not Dictionary: "},
    {"data/localization/en.json", "{ not json", "localization file root is not Dictionary: "},
    {"data/localization/phrases/tr_phrases.json", "\"text\"", "localization file root is not Dictionary: "},
    {"data/localization/phrases/ru_phrases.json", MISSING, "localization file is missing: "},
    {"data/localization/phrases/ru_phrases.json",
     R"({"status.phrase.a": 5, "settings.title": "Set", "status.phrase.b": ["x", 2], "status.phrase.c": ["x"]})",
     "localization file holds 2 values that are not texts (the first under \"status.phrase.a\"): "},
};

TEST(DataFileWarnings, each_broken_translation_or_phrase_table_warns_once_and_the_built_in_texts_stay) {
  const char* languages[] = {"ru", "en", "es", "tr"};
  for (const DataFileCase& c : TABLE_CASES) {
    SCOPED_TRACE(std::string(c.file) + " " + (c.text == MISSING ? "missing" : c.text));
    test::TempFolder folder;
    // Valid empty tables for all four languages come first, so that only the file of the case can
    // cause a warning.
    for (const char* id : languages) {
      folder.write(std::string("data/localization/") + id + ".json", "{}");
      folder.write(std::string("data/localization/phrases/") + id + "_phrases.json", "{}");
    }
    // The valid file has to go first: place() writes nothing for MISSING, and a folder cannot be
    // created where a file stands.
    std::filesystem::remove(folder.path() + "/" + c.file);
    const std::string path = place(folder, c);
    // The capture has to start before the service is built, because the tables are read and the
    // warning is written during construction.
    test::LogCapture log;
    AquariumLocalization l10n(folder.path());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(std::string("Aqua_L10n: ") + c.warning + path), std::string::npos) << log.lines()[0];
    EXPECT_EQ(l10n.t("goals.title", "Цели"), "Цели");
    EXPECT_EQ(l10n.ta("status.phrase.none", {"Тихо"}), std::vector<std::string>{"Тихо"});
  }
}

// The last case holds one card and the number 3, so one usable card is left where two are needed.
const DataFileCase CARD_CASES[] = {
    {"cards.json", MISSING, "the card file is missing: "},
    {"cards.json", FOLDER, "the card file is a folder: "},
    {"cards.json", "not json", "the card file is not JSON: "},
    {"cards.json", R"({"id": "x"})", "the card file holds no list of cards: "},
    {"cards.json", R"([{"id": "x"}, 3])", "the card file holds fewer than 2 cards: "},
};

TEST(DataFileWarnings, a_broken_card_file_gives_the_built_in_cards_and_one_warning_over_many_openings) {
  for (const DataFileCase& c : CARD_CASES) {
    SCOPED_TRACE(c.text == MISSING ? "missing" : c.text);
    test::TempFolder folder;
    const std::string path = place(folder, c);
    test::LogCapture log;
    SitePromoController promo({path, nullptr, {}, {}});
    // Opening three times shows that the warning is not repeated with each popup.
    for (int opening = 0; opening < 3; ++opening) {
      promo.open_popup();
      promo.close_popup();
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], std::string("SitePromo: ") + c.warning + path + "; the built-in cards are shown");
    ASSERT_EQ(promo.cards().size(), 2u);
    EXPECT_EQ(promo.cards()[0].title, "YouTube");
  }
}

TEST(DataFileWarnings, entries_that_are_not_cards_are_skipped_with_a_warning) {
  test::TempFolder folder;
  const std::string path = folder.write("cards.json", R"([{"id": "a"}, 5, {"id": "b"}])");
  test::LogCapture log;
  const SitePromoCards::Reading reading = SitePromoCards::read_file(path);
  // The 5 is dropped and the two cards left are still enough, so no built-in card steps in and "b"
  // moves up to index 1.
  ASSERT_EQ(reading.cards.size(), 2u);
  EXPECT_EQ(reading.cards[1]["id"], "b");
  EXPECT_EQ(reading.problem, "SitePromo: the card file holds 1 entries that are not cards: " + path);
  // A file with nothing to skip leaves the problem text empty, so empty means no warning.
  EXPECT_TRUE(SitePromoCards::read_file(folder.write("good.json", R"([{"id": "a"}, {"id": "b"}])")).problem.empty());
}

}  // namespace
}  // namespace aq
