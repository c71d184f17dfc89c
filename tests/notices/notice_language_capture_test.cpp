#include <gtest/gtest.h>

#include "notices/first_cycle_complete_popup.hpp"
#include "notices/fish_unlock_popup.hpp"
#include "notices/notice_test_host.hpp"
#include "notices/offline_report_popup.hpp"

namespace aq::notices_test {
namespace {

// Every window opened in one language, drawn, checked by the shared screen check and saved.
class NoticesInEveryLanguage : public ::testing::TestWithParam<const char*> {
protected:
  void SetUp() override {
    ASSERT_TRUE(host.h.ok());
    language = GetParam();
    host.set_language(language);
  }
  template <typename Window>
  void look(Window& window, const std::string& name) {
    host.wait(0.5);
    host.capture(name, language);
    window.set_visible(false);
  }
  NoticeHost host;
  std::string language;
};

TEST_P(NoticesInEveryLanguage, offline_report) {
  auto& report = host.add<OfflineReportPopup>();
  report.open_report({{"elapsed_seconds", 50000}, {"grown_plants", 3}, {"new_plants", 2}, {"newborn_count", 1},
                      {"water_changed_slots", 2}, {"hunger_changed_slots", 1}, {"stress_changed_fish", 1}});
  look(report, "offline_report");
}

TEST_P(NoticesInEveryLanguage, first_cycle_page) {
  auto& page = host.add<FirstCycleCompletePopup>();
  page.open_popup();
  look(page, "first_cycle");
}

TEST_P(NoticesInEveryLanguage, new_species_notice) {
  auto& notice = host.add<FishUnlockPopup>();
  notice.open_for_species("fish_05_bubble_loach", true);
  look(notice, "fish_unlock");
}

INSTANTIATE_TEST_SUITE_P(Languages, NoticesInEveryLanguage, ::testing::Values("ru", "en", "es", "tr"));

}  // namespace
}  // namespace aq::notices_test
