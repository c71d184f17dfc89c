// The aquarium screen's set-up order, the draw order and input of its windows, what the settings
// close, and how the story queue and the rare guest's offer wait.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "aquarium/panels/care_popup.hpp"
#include "aquarium/residents/residents_popup.hpp"
#include "aquarium/screen/panel_presenter.hpp"
#include "aquarium/screen/scene_windows.hpp"
#include "aquarium/screen/screen_test_world.hpp"
#include "aquarium/screen/settings_and_report.hpp"
#include "aquarium/screen/speedup_flow.hpp"
#include "aquarium/timers/aquarium_speedup_offer_popup.hpp"
#include "aquarium/stories/aquarium_stories.hpp"
#include "aquarium/stories/first_tutorials.hpp"
#include "aquarium/stories/fish_accountant_reminder.hpp"
#include "aquarium/stories/fish_news_notices.hpp"
#include "engine/ui/button.hpp"
#include "notices/achievements_popup.hpp"
#include "notices/fish_accountant_popup.hpp"
#include "notices/rare_fish_offer_popup.hpp"
#include "platform/aquarium_settings_popup.hpp"
#include "room/top_bar.hpp"
#include "rules/rare/rare_fish_catalog.hpp"
#include "shops/fish_select_popup.hpp"
#include "support/log_capture.hpp"

namespace aq::screen_test {
namespace {

using timers_test::fish;

constexpr const char* GUEST = RareFishCatalog::RARE_GUEST_UNCLE_BULB_ID;
constexpr int64_t HOUR = 3600;

struct ScreenStartUp : ::testing::Test {
  test::LogCapture log;
  ScreenWorld world;

  // Takes a path under the current screen and needs every parent of the window to be visible too.
  // A missing node also gives false, so a mistyped path would pass an `EXPECT_FALSE`; check the
  // same path as shown somewhere in the test.
  bool shown(const std::string& path) {
    auto* window = world.scene()->get_node_as<Control>(path);
    return window != nullptr && window->is_visible_in_tree();
  }
  // Counts lines, not occurrences: a line that holds the part twice adds one. The part may stand
  // anywhere in the line.
  int lines_with(const std::string& part) const {
    return static_cast<int>(std::count_if(log.lines().begin(), log.lines().end(),
                                          [&](const std::string& line) { return line.find(part) != std::string::npos; }));
  }
  // Starts the offer and moves the clock five seconds past its delay. Call it before `open` when
  // the screen's set-up has to find the offer ready. A failed assertion here leaves only this
  // helper, and the test itself goes on.
  void make_guest_offer_ready() {
    ASSERT_TRUE(world.state->start_rare_fish_offer(GUEST));
    world.clock.advance(RareFishCatalog::get_offer_delay_seconds(GUEST) + 5);
  }
  // Players who saw the first tutorials, so that only the windows of a test come.
  void tutorials_done() {
    world.state->first_residents_tutorial_done = true;
    world.state->first_events_tutorial_done = true;
  }
};

TEST_F(ScreenStartUp, a_ready_guest_offer_opens_before_the_start_up_notices_and_the_pending_check_runs_once) {
  make_guest_offer_ready();
  world.state->unlocked_fish_species["fish_02_spoon_tail"] = true;
  world.state->pending_fish_species_unlocks = {"fish_02_spoon_tail"};
  // Everything above is put into the state first, since the set-up is what is tested. No window is
  // dismissed afterwards: the checks look at the screen as the two frames stepped by `open` leave
  // it.
  AquariumScene& scene = world.open("cup");
  // The guest's poll belongs to the set-up itself: its offer is on screen before the species
  // notice that the deferred start-up steps queue, although that one ranks higher.
  EXPECT_EQ(scene.story_queue().active_id(), std::string("rare_fish_offer:") + GUEST);
  EXPECT_TRUE(scene.story_queue().is_queued("fish_unlock", "fish_02_spoon_tail"));
  EXPECT_FALSE(scene.top_bar()->is_auto_hide_running()) << "the coin bar's start show found the offer open";
  EXPECT_EQ(lines_with("pending="), 1);
}

TEST_F(ScreenStartUp, the_care_menu_draws_among_the_shops_under_the_residents_list_and_the_coin_bar) {
  AquariumScene& scene = world.open("cup");
  // The exact value is pinned as well as the order, so a change of the layout's numbers shows here
  // even when the order still holds.
  const int care = scene.care_popup()->z_index();
  EXPECT_EQ(care, 24);
  EXPECT_GT(care, scene.fish_shop()->z_index());
  EXPECT_LT(care, scene.residents_popup()->z_index());
  EXPECT_LT(care, scene.top_bar()->z_index());
}

// The tutorial flags are left unset here, unlike in the tests that call `tutorials_done`, because
// the tutorial's card is the very window under test.
TEST_F(ScreenStartUp, the_first_tutorial_card_lies_over_every_button_and_only_its_own_button_answers) {
  Record plants = Record::array({Record{{"plant_id", "basic_bush"}, {"plant_uid", "b1"}, {"stage", 2}}});
  AquariumScene& scene = world.open("cup", {{"fish", Record::array({fish("m", "male", 2 * HOUR)})}, {"plants", plants}});
  world.dismiss_story_windows();
  // The card comes through the story queue some time after the other windows are gone, so this
  // looks once a second for up to six seconds. The assertion below fails the test if it has not
  // come by then.
  for (int round = 0; round < 6 && scene.story_queue().active_id() != "first_residents_tutorial"; ++round) world.wait(1.0);
  ASSERT_EQ(scene.story_queue().active_id(), "first_residents_tutorial");
  const std::string overlay = std::string("UI/") + FirstTutorials::OVERLAY_NAME;
  ASSERT_TRUE(shown(overlay));
  const auto& layer = scene.ui_layer()->children();
  const auto built_after_overlay = std::find_if(layer.begin(), layer.end(), [](const auto& child) {
    return child->name() == FirstTutorials::OVERLAY_NAME;
  });
  // The iterator stands on the overlay itself, so the loop begins one past it. Only direct
  // children of the layer are looked at; a button nested in a later panel would not be noticed.
  for (auto it = built_after_overlay + 1; it != layer.end(); ++it) {
    SCOPED_TRACE((*it)->name());
    EXPECT_TRUE(dynamic_cast<Button*>(it->get()) == nullptr) << "no button lies over the card";
  }
  for (const char* button : {"UI/AchievementsButton", "UI/EventsButton", "UI/ResidentsButton"}) {
    SCOPED_TRACE(button);
    // True here means that the button is visible and a click was sent to its centre, not that the
    // button received it. The checks below show that the click opened nothing and left the card in
    // place.
    ASSERT_TRUE(world.click(button));
    world.wait(0.5);
    EXPECT_FALSE(shown("UI/AchievementsPopup"));
    EXPECT_FALSE(shown("UI/ResidentsPopup"));
    EXPECT_TRUE(shown(overlay));
  }
  // The card's button wears the top buttons' look.
  auto* action = scene.get_node_as<Button>(overlay + "/Card/Margin/Content/ActionButton");
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text_style(), scene.get_node_as<Button>("UI/EventsButton")->text_style());
  ASSERT_TRUE(world.press(overlay, "ActionButton"));
  world.wait(0.5);
  EXPECT_TRUE(shown("UI/ResidentsPopup"));
}

// Both cases run on one screen, so each has to leave it with no window open for the next. An
// assertion that fails inside an `open` callback leaves only that callback; the check of `shown`
// after it is what stops the test.
TEST_F(ScreenStartUp, the_settings_close_the_accountant_and_the_goals_window_first) {
  tutorials_done();
  AquariumScene& scene = world.open("cup");
  world.dismiss_story_windows();
  const std::string accountant = std::string("UI/") + FishAccountantReminder::WINDOW_NAME;
  const struct {
    const char* what;
    std::function<void()> open;
    std::string path;
  } cases[] = {
      {"accountant",
       [&] {
         auto* window = scene.get_node_as<FishAccountantPopup>(accountant);
         ASSERT_NE(window, nullptr);
         // Opens the window directly with advice built by the reminder, so the test does not
         // depend on when the reminder would come by itself.
         window->open_advice(scene.stories().accountant().build_accountant_advice());
       },
       accountant},
      {"goals window", [&] { ASSERT_TRUE(world.click("UI/AchievementsButton")); }, "UI/AchievementsPopup"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.open();
    world.wait(0.5);
    ASSERT_TRUE(shown(c.path));
    scene.top_bar()->settings_pressed.emit();
    world.wait(0.5);
    EXPECT_FALSE(shown(c.path));
    ASSERT_TRUE(scene.settings_and_report().settings_popup()->is_visible());
    // Without this close the next case would begin under the settings window.
    scene.settings_and_report().settings_popup()->close_popup();
    world.wait(0.5);
  }
}

TEST_F(ScreenStartUp, a_notice_queued_while_a_shop_is_open_waits_after_the_shop_closes_for_the_next_offer) {
  tutorials_done();
  AquariumScene& scene = world.open("cup");
  world.dismiss_story_windows();
  ASSERT_FALSE(scene.has_any_modal_popup_open());
  scene.panels().on_actions_panel_action_pressed("fish");
  ASSERT_TRUE(scene.fish_shop()->is_visible());
  world.state->unlocked_fish_species["fish_02_spoon_tail"] = true;
  scene.queue_fish_unlock_popup("fish_02_spoon_tail");
  world.wait(0.3);
  scene.fish_shop()->close_popup();
  // Two seconds with no window open show that a close alone does not bring the waiting notice up.
  // The `is_queued` check then tells a notice that waits from one that was lost.
  world.wait(2.0);
  EXPECT_FALSE(shown("UI/FishUnlockPopup"));
  EXPECT_TRUE(scene.story_queue().is_queued("fish_unlock", "fish_02_spoon_tail"));
  // The next entry offered makes the queue look: the waiting notice, the more important, opens.
  scene.stories().fish_news().check_pending_fish_unlocks();
  world.wait(0.5);
  EXPECT_TRUE(shown("UI/FishUnlockPopup"));
}

TEST_F(ScreenStartUp, a_residents_speed_up_in_the_last_seconds_is_asked_and_refused_with_no_window) {
  tutorials_done();
  AquariumScene& scene = world.open("cup", {{"fish", Record::array({fish("kid", "male", 355)})}});
  world.dismiss_story_windows();
  ASSERT_TRUE(world.click("UI/ResidentsButton"));
  world.wait(0.5);
  ASSERT_TRUE(shown("UI/ResidentsPopup"));
  ASSERT_TRUE(world.press("UI/ResidentsPopup", "SpeedupButton")) << "the growth row keeps its button";
  // The refusal must leave exactly one log line, which proves that the press reached the speed-up
  // flow; a missing window alone would also fit a press that did nothing.
  world.h.step(2);
  EXPECT_EQ(lines_with("[SPEEDUP] Недоступно"), 1);
  // Both forms of "no offer" are accepted: a popup that does not exist and one that exists but is
  // closed.
  EXPECT_TRUE(scene.speedups().popup() == nullptr || !scene.speedups().popup()->is_open());
  EXPECT_TRUE(shown("UI/ResidentsPopup"));
}

TEST_F(ScreenStartUp, closing_the_guest_offer_keeps_it_away_for_the_visit_and_records_nothing) {
  tutorials_done();
  world.state->claimed_achievements["first_cup_placed"] = true;  // no waiting reward comes after it
  make_guest_offer_ready();
  AquariumScene& scene = world.open("cup");
  ASSERT_TRUE(shown("UI/RareFishOfferPopup"));
  int saves = 0;
  // Set after `open`, which saves the game itself, so the counter sees only the writes that follow
  // the close.
  world.state->save_service().set_after_write([&saves] { ++saves; });
  ASSERT_TRUE(world.press("UI/RareFishOfferPopup", "CloseButton"));
  world.h.step(30);
  EXPECT_FALSE(shown("UI/RareFishOfferPopup"));
  EXPECT_EQ(saves, 0) << "a close records no decline";
  EXPECT_TRUE(world.state->is_rare_fish_offer_ready(GUEST));
  // The offer stays ready in the game state while the screen's own guest story holds it back. That
  // is why the wait below brings no window and a newly opened screen shows the offer again.
  EXPECT_TRUE(scene.stories().rare_guest().is_offer_postponed(GUEST));
  world.wait(3.0);
  EXPECT_FALSE(shown("UI/RareFishOfferPopup"));
  // The next visit of the screen offers it again.
  world.open("cup");
  EXPECT_TRUE(shown("UI/RareFishOfferPopup"));
}

}  // namespace
}  // namespace aq::screen_test
