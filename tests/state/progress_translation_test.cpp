/*
 * Checks that the texts of goals, decor, decor categories and room milestones exist in each of the
 * four language tables. The keys are built from the catalogs themselves, so a new goal or piece of
 * decor is covered as soon as it is added there. Each key travels with its built-in Russian text,
 * which the Russian table must repeat exactly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "base/paths.hpp"
#include "state/achievement_catalog.hpp"
#include "state/decor_catalog.hpp"

namespace aq {
namespace {

Record load_table(const std::string& language) {
  std::ifstream in(resource_path("data/localization/" + language + ".json"));
  // The last argument turns parse exceptions off. A missing or malformed file then gives a value
  // that is not an object, which the test reports together with the language.
  return Record::parse(in, nullptr, false);
}

// Every key under which the goals and decor are shown, with the built-in Russian text it falls
// back to (empty where only the tables hold the text).
std::vector<std::pair<std::string, std::string>> goal_and_decor_keys() {
  std::vector<std::pair<std::string, std::string>> keys;
  for (const Record& goal : AchievementCatalog::goals()) {
    // The id becomes part of the key: first_cup_placed gives
    // goals.achievement.first_cup_placed.title and four more.
    const std::string prefix = "goals.achievement." + rec::get_string(goal, "id");
    keys.emplace_back(prefix + ".title", rec::get_string(goal, "title"));
    keys.emplace_back(prefix + ".desc", rec::get_string(goal, "description"));
    keys.emplace_back(prefix + ".condition", rec::get_string(goal, "condition_hint"));
    keys.emplace_back(prefix + ".reward", rec::get_string(goal, "reward_title"));
    keys.emplace_back(prefix + ".placeholder", rec::get_string(goal, "placeholder_text"));
  }
  for (auto it = DecorCatalog::items().begin(); it != DecorCatalog::items().end(); ++it) {
    const Record& item = it.value();
    keys.emplace_back("goals.decor." + it.key() + ".title", rec::get_string(item, "title"));
    keys.emplace_back("goals.decor." + it.key() + ".desc", rec::get_string(item, "description"));
    keys.emplace_back("goals.decor." + it.key() + ".placeholder", rec::get_string(item, "placeholder_text"));
    // An item with a title_key is shown under keys of its own as well, and is then expected to
    // name all three. Without one, the keys built from its id are enough.
    if (!rec::has(item, "title_key")) continue;
    keys.emplace_back(rec::get_string(item, "title_key"), rec::get_string(item, "title"));
    keys.emplace_back(rec::get_string(item, "desc_key"), rec::get_string(item, "description"));
    keys.emplace_back(rec::get_string(item, "placeholder_text_key"), rec::get_string(item, "placeholder_text"));
  }
  for (const Record& row : DecorCatalog::categories()) {
    keys.emplace_back("goals.decor_category." + rec::get_string(row, "id") + ".title", rec::get_string(row, "title"));
  }
  for (const Record& milestone : AchievementCatalog::room_slot_milestones()) {
    keys.emplace_back(rec::get_string(milestone, "title_key"), "");
    keys.emplace_back(rec::get_string(milestone, "desc_key"), "");
  }
  return keys;
}

TEST(ProgressTranslations, every_goal_and_decor_text_is_in_all_four_tables_with_the_russian_text_as_built_in) {
  for (const char* language : {"ru", "en", "es", "tr"}) {
    const Record table = load_table(language);
    ASSERT_TRUE(table.is_object()) << language;
    for (const auto& [key, russian] : goal_and_decor_keys()) {
      // A missing key ends the whole test, so further gaps, also in later languages, show up after
      // this one is filled. An empty or differing text is noted and the loop goes on.
      ASSERT_TRUE(table.contains(key)) << language << " lacks " << key;
      EXPECT_FALSE(rec::get_string(table, key).empty()) << language << " " << key;
      // A built-in text that is empty has nothing to compare with, but its table entry must still
      // not be empty.
      if (std::string(language) == "ru" && !russian.empty()) {
        EXPECT_EQ(table[key], russian) << key;
      }
    }
  }
}

}  // namespace
}  // namespace aq
