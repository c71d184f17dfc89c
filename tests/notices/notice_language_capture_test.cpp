/*
 * Opens the notice windows with sample data in each listed language and captures them through the
 * test host. The language is a test parameter set before a window is made, so texts are in place
 * from the start. Most tests fill a window and hand it to look, which waits, captures and hides
 * it; the goals window is captured tab by tab instead. Data comes from hand-written records or
 * from the goal service over a prepared state.
 */
#include <gtest/gtest.h>

#include "notices/achievement_ready_popup.hpp"
#include "notices/achievements_popup.hpp"
#include "notices/aquarium_goal_advisor_popup.hpp"
#include "notices/first_cycle_complete_popup.hpp"
#include "notices/first_day_goal_popup.hpp"
#include "notices/fish_accountant_popup.hpp"
#include "notices/fish_birth_popup.hpp"
#include "notices/fish_unlock_popup.hpp"
#include "notices/notice_test_host.hpp"
#include "notices/offline_report_popup.hpp"
#include "notices/rare_fish_offer_popup.hpp"
#include "state/achievement_service.hpp"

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
    // Half a second lets the opening finish, so the capture shows the window at rest.
    host.wait(0.5);
    host.capture(name, language);
    // Hiding the window directly leaves the screen free for the next one when a test shows several
    // in a row.
    window.set_visible(false);
  }
  NoticeHost host;
  std::string language;
};

TEST_P(NoticesInEveryLanguage, offline_report) {
  auto& report = host.add<OfflineReportPopup>();
  // Each counter is above zero so that the report has something to say for each of them; 50000
  // seconds are close to 13 hours and 53 minutes.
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

TEST_P(NoticesInEveryLanguage, goals_window_tabs) {
  GameState& state = *host.state;
  // The state is filled before the service is asked, so that the claimed and decor tabs have cards
  // to draw.
  state.unlocked_room_slot_count = 2;
  state.set_slot_aquarium(0, "cup");
  state.current_slot_id = 0;
  state.claimed_achievements["first_ground"] = true;
  for (const char* id : {"shelf_feed_note_01", "poster_cactus_windowsill_01", "honest_moss_pot_01"}) state.unlocked_decor[id] = true;
  AchievementService service(state);
  auto list = [](const std::vector<Record>& items) {
    Record out = Record::array();
    for (const Record& item : items) out.push_back(item);
    return out;
  };
  // The guest is written by hand, so the rare tab has a card without a real visit in the state. It
  // sits in the current slot, and 500000 seconds ahead come to 5 days and 18 full hours.
  const Record guest{{"id", "rare_guest_uncle_bulb"}, {"title", ""}, {"description", ""},
                     {"icon_path", "assets/rare_fish/rare_guest_uncle_bulb/adult.png"}, {"placeholder_text", "bubble"},
                     {"rare_status", "active"}, {"rare_status_key", "goals.rare.status.active"},
                     {"rare_desc_key", "goals.rare.rare_guest_uncle_bulb.active_desc"}, {"active_slot_id", 0},
                     {"leaves_at", state.now_unix() + 500000},
                     {"meta_keys", Record::array({"goals.rare.meta.one_time", "goals.rare.meta.no_repeat"})}};
  auto& goals = host.add<AchievementsPopup>();
  goals.open_with_data({{"available", list(service.get_available_achievements())},
                        {"claimed", list(service.get_claimed_achievements())},
                        {"decor", list(service.get_unlocked_decor_items())},
                        {"rare", Record::array({guest})}});
  goals.set_attention_enabled(true);
  for (const char* tab : {"available", "claimed", "decor", "rare"}) {
    goals.show_tab(tab);
    host.wait(0.3);
    host.capture(std::string("goals_") + tab, language);
  }
  // The toast is captured over the rare tab, the last one the loop has shown.
  goals.show_status_toast(host.l10n->t("goals.reward_received.toast"));
  host.wait(0.2);
  host.capture("goals_toast", language);
}

TEST_P(NoticesInEveryLanguage, small_notices) {
  auto& ready = host.add<AchievementReadyPopup>();
  ready.open_notice(2);
  look(ready, "waiting_reward");
  auto& accountant = host.add<FishAccountantPopup>();
  // The popup is given finished texts, so the test looks them up itself; existing lines from other
  // screens serve as sample advice and button text.
  accountant.open_advice({{"title", host.l10n->t("fish_accountant.title")}, {"body", host.l10n->t("offline_report.fish_tired")},
                          {"button_text", host.l10n->t("inspect.primary")}, {"action_id", "open_care"}});
  look(accountant, "accountant");
  auto* hint = AquariumGoalAdvisorPopup::create_if_enabled(*host.ui, true);
  // With 45 coins against a price of 120 the goal is 75 coins short, which suits a hint about
  // saving up. The title is passed as fixed text and stays the same in all four languages.
  hint->open_goal({{"title", "Трёхлитровая банка"}, {"price", 120}, {"coins", 45}});
  look(*hint, "save_up_hint");
}

TEST_P(NoticesInEveryLanguage, first_day_goal_card) {
  auto& card = host.add<FirstDayGoalPopup>();
  card.open_goal(AchievementService(*host.state).get_achievement_ui_data("first_two_fish"));
  look(card, "first_day_goal");
}

TEST_P(NoticesInEveryLanguage, special_birth_notice) {
  auto& notice = host.add<FishBirthPopup>();
  // The creation time is the host's present, so the fish is captured as a newborn fry.
  notice.open_for_fish({{"species_id", "fish_02_spoon_tail"}, {"color_id", "kot_gold"}, {"sex", "female"},
                        {"quality", 1.1}, {"born_from_breeding", true}, {"created_unix", host.state->now_unix()}});
  look(notice, "fish_birth");
}

TEST_P(NoticesInEveryLanguage, rare_guest_offer_and_farewell) {
  auto& offer = host.add<RareFishOfferPopup>();
  offer.open_offer("rare_guest_uncle_bulb", false);
  host.wait(0.5);
  host.capture("rare_offer", language);
  offer.set_visible(false);
  // The same popup object serves the offer and the farewell, so it is hidden in between and the
  // second text has to replace the first.
  offer.open_left_notice("rare_guest_uncle_bulb");
  look(offer, "rare_farewell");
}

// Each of the eight tests above runs once per language, which makes 32 runs, each with a host of
// its own. A further language needs only its code added here.
INSTANTIATE_TEST_SUITE_P(Languages, NoticesInEveryLanguage, ::testing::Values("ru", "en", "es", "tr"));

}  // namespace
}  // namespace aq::notices_test
