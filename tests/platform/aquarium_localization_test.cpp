/*
 * Runs the localization service, and the static bridge in front of it, against small JSON tables
 * in a temporary folder. The Tables fixture writes the files before a test builds its
 * AquariumLocalization; a test then switches the language directly, passes settings through a stub
 * port, or registers the service for the bridge to find. The Russian table has a key that English
 * lacks and keys that English blanks or nulls, so a result shows which table or fallback answered.
 * The tests outside the fixture cover id normalization and the bridge with no service behind it.
 */
#include <gtest/gtest.h>

#include "base/service_registry.hpp"
#include "support/log_capture.hpp"
#include "rules/l10n/aqua_l10n_bridge.hpp"
#include "platform/aquarium_localization.hpp"
#include "platform/language_id.hpp"
#include "platform/settings_port.hpp"
#include "support/temp_folder.hpp"

namespace aq {
namespace {

class Tables : public ::testing::Test {
protected:
  Tables() {
    folder.write("data/localization/ru.json",
                 R"({"only.ru": "Только ру", "both": "Оба", "empty": "Пусто", "nulled": "Ру", "list.pipe": "a||b"})");
    // Several values here drive one case each: "empty" and "nulled" hide filled Russian texts,
    // "twice" stands in the phrase table with another text, and the lists mix blanks, padding and
    // a number.
    folder.write("data/localization/en.json", R"({"both": "Both", "empty": "", "nulled": null, "number": 7,
      "twice": "phrase loses", "list.pipe": " first || second ||  ", "list.blank": ["  ", ""],
      "list.number": 3, "list.array": [" x ", 2, ""], "fill": "{a} and {b}, {a} again"})");
    folder.write("data/localization/phrases/en_phrases.json", R"({"twice": "phrase wins"})");
  }

  AquariumLocalization english() {
    AquariumLocalization l10n(folder.path());
    l10n.set_language("en");
    return l10n;
  }

  test::TempFolder folder;
};

TEST_F(Tables, lookup_order_is_current_language_then_russian_then_fallback_then_key) {
  AquariumLocalization l10n = english();
  EXPECT_EQ(l10n.t("both", "fb"), "Both");
  // English lacks this key, so the Russian text is found before the passed "fb" is considered.
  EXPECT_EQ(l10n.t("only.ru", "fb"), "Только ру");
  EXPECT_EQ(l10n.t("missing", "fb"), "fb");
  EXPECT_EQ(l10n.t("missing"), "missing");
}

TEST_F(Tables, null_and_empty_values_of_the_current_language_do_not_reach_the_russian_table) {
  AquariumLocalization l10n = english();
  // The English null hides the Russian text but counts as no text, so the fallback answers, and
  // without a fallback the key does.
  EXPECT_EQ(l10n.t("nulled", "fb"), "fb");
  EXPECT_EQ(l10n.t("nulled"), "nulled");
  // An empty string is a real value, unlike null, and beats the fallback.
  EXPECT_EQ(l10n.t("empty", "fb"), "");
  EXPECT_EQ(l10n.t("number"), "7");
}

TEST_F(Tables, phrase_table_overrides_the_translation_table) {
  EXPECT_EQ(english().t("twice"), "phrase wins");
}

TEST_F(Tables, tf_fills_known_placeholders_everywhere_and_keeps_unknown_ones) {
  AquariumLocalization l10n = english();
  // Both {a} are filled from the number 1, while {b} has no value in the record and stays as
  // written.
  EXPECT_EQ(l10n.tf("fill", Record{{"a", 1}}), "1 and {b}, 1 again");
  // With the key absent the fallback becomes the template and is filled in the same way.
  EXPECT_EQ(l10n.tf("missing", Record{{"n", "x"}}, "n={n}"), "n=x");
}

TEST_F(Tables, ta_splits_trims_and_falls_back) {
  AquariumLocalization l10n = english();
  const std::vector<std::string> fallback{"fb"};
  // The text splits at "||" into three parts; the first two are trimmed and the blank third is
  // dropped.
  EXPECT_EQ(l10n.ta("list.pipe", fallback), (std::vector<std::string>{"first", "second"}));
  // Two blank entries leave nothing, and an empty result gives the fallback instead of an empty
  // list.
  EXPECT_EQ(l10n.ta("list.blank", fallback), fallback);
  EXPECT_EQ(l10n.ta("list.number", fallback), fallback);
  // The number 2 turns into text and the empty entry is dropped, so three entries give two.
  EXPECT_EQ(l10n.ta("list.array", fallback), (std::vector<std::string>{"x", "2"}));
  EXPECT_EQ(l10n.ta("nulled", fallback), fallback);
  EXPECT_EQ(l10n.ta("missing", fallback), fallback);
}

TEST_F(Tables, has_key_for_language_answers_only_in_debug_builds) {
  AquariumLocalization release(folder.path(), nullptr, false);
  AquariumLocalization debug(folder.path(), nullptr, true);
  EXPECT_FALSE(release.has_key_for_language("en", "both"));
  EXPECT_TRUE(debug.has_key_for_language("EN_us", "both"));
  // The check looks at the named language alone, without the step to Russian that t() takes.
  EXPECT_FALSE(debug.has_key_for_language("en", "only.ru"));
}

TEST_F(Tables, set_language_emits_only_on_a_real_change) {
  AquariumLocalization l10n(folder.path());
  std::vector<std::string> seen;
  l10n.language_changed.connect([&](const std::string& id) {
    // Reading the language inside the callback shows that the new one is already set when the
    // signal goes out.
    seen.push_back(id + ":" + l10n.current_language_id());
  });
  // Russian is the starting language, so this call emits nothing.
  l10n.set_language("ru");
  l10n.set_language("en-GB");
  l10n.set_language("EN");
  // An unsupported id becomes "ru", which is a change from "en" and therefore emits.
  l10n.set_language("de");
  EXPECT_EQ(seen, (std::vector<std::string>{"en:en", "ru:ru"}));
}

// Ignores the record and answers one fixed id, so "tr" in the test below can come only from the
// port.
class FixedLanguage final : public SettingsPort {
public:
  explicit FixedLanguage(std::string id) : id_(std::move(id)) {}
  Record normalize_settings(const Record& value) const override { return value; }
  Record get_app_settings() const override { return Record::object(); }
  std::string get_effective_language_id(const Record&) const override { return id_; }
  Record get_language_options() const override { return Record::array(); }
  void apply_audio_settings(const Record&) override {}
  void save_now() override {}

private:
  std::string id_;
};

TEST_F(Tables, apply_settings_uses_the_effective_language_of_the_settings_service) {
  FixedLanguage resolves_to_turkish("tr");
  AquariumLocalization l10n(folder.path(), &resolves_to_turkish);
  int emitted = 0;
  l10n.language_changed.connect([&](const std::string&) { ++emitted; });
  l10n.apply_settings(Record{{"language_id", "auto"}});
  l10n.apply_settings(Record{{"language_id", "auto"}});
  EXPECT_EQ(l10n.current_language_id(), "tr");
  EXPECT_EQ(emitted, 1);
}

TEST(LanguageIds, normalization_keeps_the_language_part_of_supported_ids) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"EN_us", "en"}, {"tr-TR", "tr"}, {"es", "es"}, {"de", "ru"}, {"auto", "ru"}, {"", "ru"},
      // Only a region is cut off: an id with an encoding or a modifier is no language the game speaks.
      {"en.UTF-8", "ru"}, {"es@euro", "ru"}, {"tr_TR.UTF-8", "tr"}};
  for (const auto& [given, expected] : cases) EXPECT_EQ(normalize_language_id(given), expected) << given;
  EXPECT_EQ(language_code("tr_TR.UTF-8"), "tr");
}

TEST(AquaL10nBridge, without_the_service_falls_back_like_its_table_says) {
  ServiceRegistry empty;
  ScopedServiceRegistry scope(empty);
  EXPECT_EQ(AquaL10nBridge::t("some.key"), "some.key");
  EXPECT_EQ(AquaL10nBridge::t("some.key", "Текст"), "Текст");
  // Without a fallback tf gives an empty text, where t gives the key.
  EXPECT_EQ(AquaL10nBridge::tf("some.key", Record{{"n", 2}}), "");
  EXPECT_EQ(AquaL10nBridge::tf("some.key", Record{{"n", 2}}, "{n} шт."), "2 шт.");
  const Record localized = AquaL10nBridge::localize_catalog_data(Record{{"title_key", "plant.x.title"}, {"desc", "Описание"}});
  EXPECT_EQ(localized["title"], "plant.x.title");
  EXPECT_EQ(localized["desc"], "Описание");
}

TEST_F(Tables, bridge_uses_the_registered_service) {
  ServiceRegistry registry;
  auto l10n = std::make_shared<AquariumLocalization>(folder.path());
  l10n->set_language("en");
  registry.add("Aqua_L10n", l10n);
  ScopedServiceRegistry scope(registry);
  const Record localized = AquaL10nBridge::localize_catalog_data(
      Record{{"title_key", "both"}, {"title", "Оба"}, {"short_key", ""}, {"short", "кр."}});
  // The key's text replaces the Russian title already in the record, while the empty short_key
  // leaves short as it was.
  EXPECT_EQ(localized["title"], "Both");
  EXPECT_EQ(localized["short"], "кр.");
}

}  // namespace
}  // namespace aq
