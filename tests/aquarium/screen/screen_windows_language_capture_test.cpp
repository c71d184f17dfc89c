// Every window of the aquarium screen, opened on the real screen the way play opens it, drawn in
// each language and checked: translated texts that fit their boxes, every control on screen, no
// node drawn between the nodes of a cached layer.

#include <gtest/gtest.h>

#include "aquarium/residents/residents_popup.hpp"
#include "aquarium/screen/modal_event_queue.hpp"
#include "aquarium/screen/screen_test_world.hpp"
#include "aquarium/screen/settings_and_report.hpp"
#include "aquarium/stories/aquarium_side_decor_story.hpp"
#include "aquarium/stories/aquarium_stories.hpp"
#include "aquarium/stories/fish_news_notices.hpp"
#include "aquarium/timers/timers_test_world.hpp"
#include "engine/tree/cached_layer_order.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/ui/control.hpp"
#include "notices/achievements_popup.hpp"
#include "notices/offline_report_popup.hpp"
#include "platform/aquarium_settings_popup.hpp"
#include "room/room_scene.hpp"
#include "room/top_bar.hpp"
#include "rules/rare/rare_fish_catalog.hpp"

namespace aq::screen_test {
namespace {

using timers_test::fish;

constexpr int64_t HOUR = 3600;
constexpr const char* GUEST = "rare_guest_uncle_bulb";
constexpr const char* SIDE_DECOR = "honest_moss_pot_01";
const Color BACKGROUND{0.55, 0.75, 0.82, 1};

class AquariumWindowsInEveryLanguage : public ::testing::TestWithParam<const char*> {
protected:
  void SetUp() override {
    ASSERT_TRUE(world.h.ok());
    Record settings = world.state->get_app_settings();
    settings["language_id"] = language;
    world.state->set_app_settings(settings, false);
    world.l10n->set_language(language);
  }
  bool shown(const std::string& path) {
    auto* window = world.scene()->get_node_as<Control>(path);
    return window != nullptr && window->is_visible_in_tree();
  }
  // Waits up to a few seconds for the window at `path`, then draws, checks and saves the screen.
  void look_at(const std::string& path, const std::string& view) {
    SCOPED_TRACE(view);
    for (int i = 0; i < 8 && !shown(path); ++i) world.wait(0.5);
    ASSERT_TRUE(shown(path));
    world.wait(0.6);  // the opening animation has ended
    world.h.tree().layout();
    world.h.draw(BACKGROUND);
    // The window alone: behind it the coin bar slides off the screen and the status panel folds.
    Node& window = *world.scene()->get_node(path);
    test::check_frame(world.h, window, language, capture_path("aquarium_window_" + view + "_" + language + ".png"));
    EXPECT_EQ(node_drawn_between_layer_nodes(world.h.tree().root()), "");
  }
  void press(const std::string& path, const std::string& button) {
    ASSERT_TRUE(world.press(path, button)) << path << " " << button;
    world.wait(1.0);
  }

  const std::string language = GetParam();
  ScreenWorld world;
};

TEST_P(AquariumWindowsInEveryLanguage, show_translated_texts_that_fit_their_boxes) {
  world.state->last_offline_summary = {{"changed", true}, {"elapsed_seconds", 7 * HOUR}, {"slots_processed", 1}};
  world.state->unlocked_decor[SIDE_DECOR] = true;
  Record plants = Record::array({Record{{"plant_id", "basic_bush"}, {"plant_uid", "p1"}, {"stage", 2}}});
  Record residents = Record::array({fish("m", "male", 2 * HOUR), fish("f", "female", 2 * HOUR), fish("y", "male", 0)});
  AquariumScene& scene = world.open("cup");

  // The start of a new game: the kept offline report, the waiting reward, the first-day card.
  ASSERT_NO_FATAL_FAILURE(look_at("UI/OfflineReportPopup", "offline_report"));
  scene.settings_and_report().offline_report()->close_popup();
  scene.story_queue().try_show_next();  // the report's close does not prompt the queue
  ASSERT_NO_FATAL_FAILURE(look_at("UI/AchievementReadyPopup", "goal_ready_notice"));
  press("UI/AchievementReadyPopup", "LaterButton");
  ASSERT_NO_FATAL_FAILURE(look_at("UI/FirstDayGoalPopup", "first_day_card"));
  press("UI/FirstDayGoalPopup", "OkButton");
  world.place()["fish"] = residents;
  world.place()["plants"] = plants;
  world.place()["ground_id"] = "sand";
  ASSERT_TRUE(world.state->apply_aquarium_decor_to_slot(ScreenWorld::SLOT, SIDE_DECOR).changed());
  scene.refresh(StoryRefresh::Full);

  // The residents tutorial (fish and a plant), then the events one (the fry's growth timer).
  const char* tutorial = "UI/FirstResidentsEventsTutorialOverlay";
  ASSERT_NO_FATAL_FAILURE(look_at(tutorial, "tutorial_residents"));
  press(tutorial, "ActionButton");
  scene.residents_popup()->close_popup();
  world.wait(1.0);
  ASSERT_NO_FATAL_FAILURE(look_at(tutorial, "tutorial_events"));
  press(tutorial, "ActionButton");
  scene.close_events_panel();
  world.wait(1.0);

  // The notices offered behind the tutorials come with the last tutorial's close.
  world.dismiss_story_windows();
  ASSERT_TRUE(world.click("UI/AchievementsButton"));
  for (const char* tab : {"available", "claimed", "decor", "rare"}) {
    world.wait(0.5);
    scene.goals_window()->show_tab(tab);
    ASSERT_NO_FATAL_FAILURE(look_at("UI/AchievementsPopup", std::string("goals_") + tab));
  }
  press("UI/AchievementsPopup", "CloseButton");
  world.dismiss_story_windows();

  world.state->unlocked_fish_species["fish_02_spoon_tail"] = true;
  scene.queue_fish_unlock_popup("fish_02_spoon_tail");
  ASSERT_NO_FATAL_FAILURE(look_at("UI/FishUnlockPopup", "species_notice"));
  press("UI/FishUnlockPopup", "CloseButton");

  Record fry = fish("mint", "female", 0, {{"color_id", "kot_mint"}});
  scene.stories().fish_news().queue_special_birth_popups({fry}, {fry});
  ASSERT_NO_FATAL_FAILURE(look_at("UI/FishBirthPopup", "birth_notice"));
  press("UI/FishBirthPopup", "CloseButton");

  ASSERT_TRUE(world.state->start_rare_fish_offer(GUEST));
  world.clock.advance(RareFishCatalog::get_offer_delay_seconds(GUEST) + 5);
  ASSERT_NO_FATAL_FAILURE(look_at("UI/RareFishOfferPopup", "rare_guest_offer"));
  press("UI/RareFishOfferPopup", "AcceptButton");
  world.clock.advance(RareFishCatalog::get_life_seconds(GUEST) + 5);
  ASSERT_NO_FATAL_FAILURE(look_at("UI/RareFishOfferPopup", "rare_guest_farewell"));
  press("UI/RareFishOfferPopup", "CloseButton");
  world.dismiss_story_windows();

  scene.stories().side_decor().open_aquarium_decor_popup(SIDE_DECOR);
  ASSERT_NO_FATAL_FAILURE(look_at("UI/AquariumDecorPopupLayer", "side_decor"));
  press("UI/AquariumDecorPopupLayer", "CloseButton");

  scene.top_bar()->settings_pressed.emit();
  world.wait(0.5);
  AquariumSettingsPopup* settings = scene.settings_and_report().settings_popup();
  ASSERT_NE(settings, nullptr);
  ASSERT_NO_FATAL_FAILURE(look_at("UI/SettingsPopup", "settings"));
}

// Entering a place with two dead fish brings the accountant; a finished cycle brings its page.
TEST_P(AquariumWindowsInEveryLanguage, the_accountant_and_the_first_cycle_page_fit_their_boxes) {
  world.finish_first_cycle_but_the_page();
  ASSERT_TRUE(world.state->start_rare_fish_offer(GUEST));
  ASSERT_TRUE(world.state->is_first_cycle_complete_ready());
  world.open("jar3l");
  ASSERT_NO_FATAL_FAILURE(look_at("FirstCycleCompleteLayer/FirstCycleCompletePopup", "first_cycle_page"));
  press("FirstCycleCompleteLayer/FirstCycleCompletePopup", "ContinueButton");
  world.dismiss_story_windows();

  ASSERT_TRUE(world.click("UI/BackButton"));
  world.wait(0.5);
  Record dead = Record::array({fish("old1", "male", 400 * HOUR), fish("old2", "female", 400 * HOUR), fish("m", "male", HOUR)});
  world.open("cup", {{"fish", dead}});
  world.dismiss_story_windows();
  ASSERT_NO_FATAL_FAILURE(look_at("UI/FishAccountantPopup", "accountant"));
}

INSTANTIATE_TEST_SUITE_P(Languages, AquariumWindowsInEveryLanguage, ::testing::Values("ru", "en", "es", "tr"));

}  // namespace
}  // namespace aq::screen_test
