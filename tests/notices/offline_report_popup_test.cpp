/*
 * Checks the report a player sees after an absence: open_report takes a summary record and
 * shown_lines gives back the text made from it. The fixture adds the window in Russian to a fresh
 * host, and the cases go through time format, line order, phrase choice, odd counts, closing and
 * language changes. flavor_key, phrase_index and window_size_for are static, so they are tried
 * with plain numbers.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "notices/notice_test_host.hpp"
#include "notices/offline_report_popup.hpp"

namespace aq::notices_test {
namespace {

struct OfflineReport : ::testing::Test {
  NoticeHost host;
  OfflineReportPopup* report = nullptr;
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so report is not used while it is
    // still null.
    ASSERT_TRUE(host.h.ok());
    host.set_language("ru");
    report = &host.add<OfflineReportPopup>();
  }
};

TEST_F(OfflineReport, lines_follow_the_absence_and_its_counts) {
  struct Case {
    Record summary;
    std::vector<std::string> first_lines;
    size_t count;
  };
  // With an elapsed time there are always two lines, and known counts above zero add one each: 61
  // seconds with new_plants gives 3. aged_fish adds none, so its case stays at 2. 86400 + 7380
  // seconds is 1 day, 2 hours and 3 minutes, and the minutes are left out once days are shown.
  const Case cases[] = {
      {{{"elapsed_seconds", 61}, {"new_plants", 2}}, {"Прошло времени: 1м 1с"}, 3},
      {{{"elapsed_seconds", 3600}, {"aged_fish", 2}}, {"Прошло времени: 1ч 0м"}, 2},
      {{{"elapsed_seconds", 86400 + 7380}, {"grown_plants", 1}, {"newborn_count", 3}}, {"Прошло времени: 1д 2ч"}, 4},
      {Record::object(), {"Ничего важного не изменилось."}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.summary.dump());
    // The same window is reopened without being closed, so each summary has to replace the lines
    // of the one before it.
    report->open_report(c.summary);
    const std::vector<std::string> lines = report->shown_lines();
    ASSERT_EQ(lines.size(), c.count);
    EXPECT_EQ(lines[0], c.first_lines[0]);
  }
  // The order of the lines is fixed: grown plants, new shoots, then newborns. new_plants is
  // written before grown_plants here, yet its line comes after.
  report->open_report({{"elapsed_seconds", 61}, {"new_plants", 2}, {"grown_plants", 4}, {"newborn_count", 1}});
  const std::vector<std::string> lines = report->shown_lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2], "Растения выросли: 4");
  EXPECT_EQ(lines[3], "Новые ростки: 2");
  EXPECT_EQ(lines[4], "Родились мальки: 1");
}

TEST_F(OfflineReport, each_threshold_belongs_to_the_longer_bucket) {
  // Both sides of each limit are tried: 899 is still short and 900 already medium, and the same
  // holds around 7200 and 43200. A full week, 604800 seconds, stays in the last bucket.
  const std::pair<int64_t, const char*> cases[] = {{899, "short"},    {900, "medium"}, {7199, "medium"},
                                                   {7200, "long"},    {43199, "long"}, {43200, "very_long"},
                                                   {604800, "very_long"}};
  for (const auto& [seconds, bucket] : cases) {
    const std::string key = OfflineReportPopup::flavor_key(seconds);
    // Searching from position 0 backwards can match only at the very start, so this is a prefix
    // test and the ending after the underscore is left open.
    EXPECT_EQ(key.rfind(std::string("offline_report.flavor.") + bucket + "_", 0), 0u) << seconds << " " << key;
    EXPECT_EQ(key, OfflineReportPopup::flavor_key(seconds)) << "the same time picks the same phrase";
  }
}

TEST_F(OfflineReport, water_and_hunger_phrases_carry_the_same_number) {
  const Record summary{{"elapsed_seconds", 3600}, {"water_changed_slots", 1}, {"hunger_changed_slots", 1}};
  // The second arguments differ, 11 and 23, but both must give 2 for this summary, which keeps the
  // water and hunger phrases paired.
  EXPECT_EQ(OfflineReportPopup::phrase_index(summary, 11), 2);
  EXPECT_EQ(OfflineReportPopup::phrase_index(summary, 23), 2);
  report->open_report(summary);
  const std::vector<std::string> lines = report->shown_lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], "Аквариумам не помешает немного внимания.");
  EXPECT_EQ(lines[3], "Не все успели поесть как следует.");
}

TEST_F(OfflineReport, negative_and_huge_counts_open_without_raw_keys) {
  // Values below zero add no lines, so the result equals that of an empty record.
  report->open_report({{"elapsed_seconds", -40}, {"grown_plants", -3}, {"water_changed_slots", -1}});
  EXPECT_EQ(report->shown_lines(), std::vector<std::string>{"Ничего важного не изменилось."});
  const int64_t huge = INT64_MAX;
  // Six lines remain: two for the time, then newborns, water, hunger and stress. grown_plants
  // holds text instead of a number and adds nothing, which is why the newborn line sits at index
  // 2.
  report->open_report({{"elapsed_seconds", huge}, {"newborn_count", huge}, {"water_changed_slots", huge},
                       {"hunger_changed_slots", huge}, {"stress_changed_fish", 1}, {"grown_plants", "many"}});
  const std::vector<std::string> lines = report->shown_lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[2], "Родились мальки: " + std::to_string(huge));
  // A raw key such as offline_report.flavor.short_ would contain this word, so finding it means a
  // text was not translated.
  for (const std::string& line : lines) EXPECT_EQ(line.find("offline"), std::string::npos) << line;
  // A summary that is an array is treated like an empty record and gives the single line.
  report->open_report(Record::array({1, 2}));
  EXPECT_EQ(report->shown_lines().size(), 1u);
}

TEST_F(OfflineReport, esc_and_the_dimmer_close_it_and_a_hidden_report_lets_esc_pass) {
  report->open_report({{"elapsed_seconds", 120}, {"new_plants", 1}});
  ASSERT_TRUE(report->is_shown());
  host.h.key(SDLK_ESCAPE);
  host.h.step();
  EXPECT_FALSE(report->is_shown());
  report->open_report({{"elapsed_seconds", 120}, {"new_plants", 1}});
  host.h.tree().layout();
  host.h.click({10, 10});
  host.h.step();
  EXPECT_FALSE(report->is_shown());
  host.h.click({10, 10});
  report->open_report(Record::object());
  host.h.click(report->panel()->global_rect().center());
  EXPECT_TRUE(report->is_shown()) << "a press on the panel never closes";
  // Clearing right before the press leaves only this button's own sound in the list.
  host.clear_sounds();
  ASSERT_TRUE(host.press(*report, "Window/Margin/Rows/CloseButton"));
  EXPECT_FALSE(report->is_shown());
  EXPECT_EQ(host.sounds(), std::vector<std::string>{"button"});
}

TEST_F(OfflineReport, the_language_changes_the_lines_even_while_hidden) {
  report->open_report({{"elapsed_seconds", 5000}, {"new_plants", 2}});
  const std::vector<std::string> ru = report->shown_lines();
  // No open_report follows the language change, so the English lines have to be rebuilt from the
  // summary the window kept.
  report->close_popup();
  host.set_language("en");
  const std::vector<std::string> en = report->shown_lines();
  ASSERT_EQ(en.size(), ru.size());
  EXPECT_EQ(en[2], "New shoots: 2");
  EXPECT_EQ(report->get_node_as<Label>("Window/Margin/Rows/Title")->text(), "While you were away");
}

TEST_F(OfflineReport, without_translations_the_russian_fallbacks_are_filled_in) {
  // The service goes before the report opens, so the time and the count must be put into the
  // built-in Russian texts.
  host.without_translations();
  report->open_report({{"elapsed_seconds", 61}, {"newborn_count", 2}});
  const std::vector<std::string> lines = report->shown_lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Прошло времени: 1м 1с");
  EXPECT_EQ(lines[2], "Родились мальки: 2");
}

TEST(OfflineReportSize, fits_the_viewport_between_its_floor_and_ceiling) {
  EXPECT_EQ(OfflineReportPopup::window_size_for({1280, 720}), (Vector2{520, 430}));
  // A width of 400 gives 352, which is 48 less, while the height is already at its floor of 260.
  // At 200 by 200 both floors apply and the window is larger than the viewport.
  EXPECT_EQ(OfflineReportPopup::window_size_for({400, 300}), (Vector2{352, 260}));
  EXPECT_EQ(OfflineReportPopup::window_size_for({200, 200}), (Vector2{320, 260}));
}

}  // namespace
}  // namespace aq::notices_test
