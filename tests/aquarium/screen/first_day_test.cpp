// A first day on the aquarium screen, played from a new game on the fake clock: every notice is
// pressed away as a player would, and every step is read back from the save file.

#include <gtest/gtest.h>

#include "aquarium/screen/modal_event_queue.hpp"
#include "aquarium/screen/panel_presenter.hpp"
#include "aquarium/screen/screen_test_world.hpp"
#include "aquarium/residents/residents_popup.hpp"
#include "aquarium/screen/scene_windows.hpp"
#include "aquarium/screen/settings_and_report.hpp"
#include "aquarium/stories/aquarium_stories.hpp"
#include "aquarium/stories/first_tutorials.hpp"
#include "aquarium/stories/goal_prompts.hpp"
#include "aquarium/timers/aquarium_event_timers_panel.hpp"
#include "aquarium/timers/timers_test_world.hpp"
#include "room/room_scene.hpp"
#include "rules/rare/rare_fish_catalog.hpp"
#include "engine/ui/control.hpp"
#include "notices/offline_report_popup.hpp"
#include "shops/equipment_select_popup.hpp"
#include "shops/fish_select_popup.hpp"
#include "shops/ground_select_popup.hpp"

namespace aq::screen_test {
namespace {

using timers_test::fish;

constexpr int64_t HOUR = 3600;

struct FirstDay : ::testing::Test {
  ScreenWorld world;

  bool shown(const std::string& path) {
    auto* window = world.scene()->get_node_as<Control>(path);
    return window != nullptr && window->is_visible_in_tree();
  }
  bool claimed(const std::string& goal) { return rec::get_bool(rec::get_object(world.saved_game(), "claimed_achievements"), goal); }
  int64_t saved_int(const char* key) { return rec::get_int(world.saved_game(), key); }
  // Opens the goals window by its button and claims the first ready goal by its button.
  Record& mother() {
    for (Record& entry : world.place()["fish"]) {
      if (rec::get_string(entry, "sex") == "female") return entry;
    }
    static Record none;
    return none;
  }
  // The screen is put away and brought back after `seconds`; the catch-up runs at the resume.
  void away_for(int64_t seconds) {
    world.scene()->on_platform_pause("platform");
    world.clock.advance(seconds);
    world.scene()->on_platform_resume("platform");
    world.wait(1.0);
  }
  void close_notices_other_than(const std::string& kept) {
    for (int round = 0; round < 20 && world.scene()->story_queue().active_id().rfind(kept, 0) != 0; ++round) {
      const std::string active = world.scene()->story_queue().active_id();
      if (active.empty() && !world.scene()->has_any_modal_popup_open()) {
        // Closing a window that is not a story does not prompt the queue: the waiting entries
        // open at the next look, which the player's next step would bring.
        world.scene()->story_queue().try_show_next();
        world.wait(0.5);
        continue;
      }
      for (const char* window : {"UI/AchievementReadyPopup", "UI/FirstDayGoalPopup"}) {
        if (shown(window)) world.press(window, "CloseButton");
      }
      OfflineReportPopup* report = world.scene()->settings_and_report().offline_report();
      if (report != nullptr && report->is_visible()) report->close_popup();
      world.wait(1.0);
    }
  }
  void the_tutorials_blink_until_their_cards_are_pressed();
  void a_special_fry_opens_the_second_species_and_leads_to_the_fish_shop();
  void the_rare_guest_comes_is_settled_and_says_farewell();
  void the_first_cycle_page_shows_once();

  void claim_through_the_goals_window() {
    ASSERT_TRUE(world.click("UI/AchievementsButton"));
    world.wait(0.5);
    ASSERT_TRUE(shown("UI/AchievementsPopup"));
    ASSERT_TRUE(world.press("UI/AchievementsPopup", "ClaimButton"));
    world.wait(0.3);
    ASSERT_TRUE(world.press("UI/AchievementsPopup", "CloseButton"));
    world.wait(0.5);
  }
};

TEST_F(FirstDay, from_a_new_game_to_the_first_cycle_page) {
  AquariumScene& scene = world.open("cup");
  world.wait(1.0);
  // The cup on its place is the first goal: its waiting reward comes first, the card waits.
  ASSERT_TRUE(shown("UI/AchievementReadyPopup"));
  EXPECT_EQ(scene.story_queue().active_id(), "achievement_ready");
  EXPECT_FALSE(shown("UI/FirstDayGoalPopup"));
  ASSERT_TRUE(world.press("UI/AchievementReadyPopup", "LaterButton"));
  world.wait(1.5);
  ASSERT_TRUE(shown("UI/FirstDayGoalPopup"));
  EXPECT_FALSE(shown("UI/AchievementReadyPopup"));
  ASSERT_TRUE(world.press("UI/FirstDayGoalPopup", "OkButton"));
  world.wait(1.0);
  EXPECT_FALSE(scene.has_any_modal_popup_open());

  const int64_t feed_before = saved_int("feed_stock");
  claim_through_the_goals_window();
  EXPECT_TRUE(claimed("first_cup_placed"));
  EXPECT_EQ(saved_int("feed_stock"), feed_before + 3);

  // Two starter fish from the shop make the second goal ready; its notice comes once.
  scene.panels().on_actions_panel_action_pressed("fish");
  scene.fish_shop()->fish_bought.emit(fish("m", "male", 2 * HOUR));
  scene.fish_shop()->fish_bought.emit(fish("f", "female", 2 * HOUR));
  scene.fish_shop()->close_popup();
  world.wait(1.5);
  if (shown("UI/AchievementReadyPopup")) {
    ASSERT_TRUE(world.press("UI/AchievementReadyPopup", "LaterButton"));
  }
  world.dismiss_story_windows();
  const int64_t coins_before = saved_int("fish_coins");
  claim_through_the_goals_window();
  EXPECT_TRUE(claimed("first_two_fish"));
  EXPECT_EQ(saved_int("fish_coins"), coins_before + 5);

  // A pair started by the breed button; the mother is set to bear a mint fry.
  scene.panels().on_status_panel_action_pressed("breed");
  world.wait(0.5);
  ASSERT_GT(rec::get_int(mother(), "pregnancy_finish_unix"), ScreenWorld::NOW);
  mother()["pregnancy_debug_forced_color_id"] = "kot_mint";

  ASSERT_NO_FATAL_FAILURE(the_tutorials_blink_until_their_cards_are_pressed());
  ASSERT_NO_FATAL_FAILURE(a_special_fry_opens_the_second_species_and_leads_to_the_fish_shop());
  ASSERT_NO_FATAL_FAILURE(the_rare_guest_comes_is_settled_and_says_farewell());
  ASSERT_NO_FATAL_FAILURE(the_first_cycle_page_shows_once());
}

// The guide's card is queued in the very frame the player opens the ground shop, so it waits
// behind the shop, where the ground it asks for is laid. At its turn the card drops itself and
// the card of the goal after it comes instead.
TEST_F(FirstDay, a_card_whose_goal_was_met_while_it_waited_gives_way_to_the_next_goal) {
  world.state->first_residents_tutorial_done = true;
  world.state->first_events_tutorial_done = true;
  world.state->set_slot_aquarium(ScreenWorld::SLOT, "cup");
  world.place()["fish"] = Record::array({fish("m", "male", 2 * HOUR), fish("f", "female", 2 * HOUR)});
  world.claim_every_ready_goal();
  AquariumScene& scene = world.open("cup");
  scene.stories().goal_prompts().maybe_show_first_day_goal_popup();
  scene.panels().on_actions_panel_action_pressed("ground");
  ASSERT_TRUE(scene.story_queue().is_key_queued("first_day_goal:first_ground"));
  world.wait(0.5);
  ASSERT_TRUE(shown("UI/GroundSelectPopup"));
  EXPECT_FALSE(shown("UI/FirstDayGoalPopup"));

  world.place()["ground_id"] = "sand";
  scene.ground_shop()->ground_bought.emit(Record{{"ground_id", "sand"}, {"purchased", true}});
  scene.ground_shop()->close_popup();
  world.wait(1.5);
  ASSERT_TRUE(shown("UI/FirstDayGoalPopup"));
  EXPECT_EQ(scene.story_queue().active_id(), "first_day_goal:first_plant");
  EXPECT_FALSE(scene.story_queue().is_key_queued("first_day_goal:first_ground"));
}

void FirstDay::the_tutorials_blink_until_their_cards_are_pressed() {
  FirstTutorials& tutorials = world.scene()->stories().tutorials();
  close_notices_other_than("first_residents_tutorial");
  ASSERT_EQ(world.scene()->story_queue().active_id(), "first_residents_tutorial");
  EXPECT_TRUE(tutorials.residents_button_attention_enabled());
  ASSERT_TRUE(world.press("UI/FirstResidentsEventsTutorialOverlay", "ActionButton"));
  world.wait(1.0);
  EXPECT_FALSE(tutorials.residents_button_attention_enabled());
  EXPECT_TRUE(rec::get_bool(world.saved_game(), "first_residents_tutorial_done"));
  ASSERT_TRUE(world.scene()->residents_popup()->is_visible());
  world.scene()->residents_popup()->close_popup();
  world.wait(1.0);

  // The started pair is a goal of its own: its notice, offered while the list was open, waits
  // after the list's close (a window that is not a story does not prompt the queue) for the next
  // look, and leads to the goals window.
  world.wait(1.0);
  EXPECT_FALSE(shown("UI/AchievementReadyPopup"));
  world.scene()->story_queue().try_show_next();
  world.wait(1.0);
  ASSERT_TRUE(shown("UI/AchievementReadyPopup"));
  const int64_t feed_before = saved_int("feed_stock");
  ASSERT_TRUE(world.press("UI/AchievementReadyPopup", "GoButton"));
  world.wait(1.0);
  ASSERT_TRUE(shown("UI/AchievementsPopup"));
  ASSERT_TRUE(world.press("UI/AchievementsPopup", "ClaimButton"));
  world.wait(0.3);
  ASSERT_TRUE(world.press("UI/AchievementsPopup", "CloseButton"));
  world.wait(0.5);
  EXPECT_TRUE(claimed("first_pair_started"));
  EXPECT_EQ(saved_int("feed_stock"), feed_before + 3);

  // The pregnancy is a running timer: the events tutorial follows.
  close_notices_other_than("first_events_tutorial");
  ASSERT_EQ(world.scene()->story_queue().active_id(), "first_events_tutorial");
  EXPECT_TRUE(tutorials.events_button_attention_enabled());
  ASSERT_TRUE(world.press("UI/FirstResidentsEventsTutorialOverlay", "ActionButton"));
  world.wait(1.5);
  EXPECT_FALSE(tutorials.events_button_attention_enabled());
  EXPECT_TRUE(rec::get_bool(world.saved_game(), "first_events_tutorial_done"));
  EXPECT_TRUE(world.scene()->windows().events_panel()->is_open());
  world.scene()->close_events_panel();
  world.wait(1.0);
}

void FirstDay::a_special_fry_opens_the_second_species_and_leads_to_the_fish_shop() {
  // The hours of the pregnancy pass while away; the birth itself is seen live.
  const int64_t finish = rec::get_int(mother(), "pregnancy_finish_unix");
  away_for(finish - world.clock.unix_now() - 3);
  EXPECT_EQ(world.place()["fish"].size(), 2u);
  world.wait(6.0);
  close_notices_other_than("fish_birth");
  ASSERT_TRUE(shown("UI/FishBirthPopup"));
  ASSERT_EQ(world.saved_place()["fish"].size(), 3u);
  EXPECT_EQ(rec::get_string(world.saved_place()["fish"][2], "color_id"), "kot_mint");
  ASSERT_TRUE(world.press("UI/FishBirthPopup", "CloseButton"));
  world.wait(1.0);

  // A jar and a fourth fish: a bred fish among four opens the second species.
  world.state->fish_coins = 500;
  world.scene()->equipment_shop()->aquarium_upgrade_requested.emit("jar3l");
  world.scene()->panels().on_actions_panel_action_pressed("fish");
  world.scene()->fish_shop()->fish_bought.emit(fish("m2", "male", 2 * HOUR));
  EXPECT_TRUE(rec::get_bool(rec::get_object(world.saved_game(), "unlocked_fish_species"), "fish_02_spoon_tail"));
  world.wait(0.5);
  EXPECT_FALSE(shown("UI/FishUnlockPopup"));  // not over the shop
  world.scene()->fish_shop()->close_popup();
  world.wait(1.0);
  close_notices_other_than("fish_unlock");
  ASSERT_EQ(world.scene()->story_queue().active_id(), "fish_unlock:fish_02_spoon_tail");
  ASSERT_TRUE(world.press("UI/FishUnlockPopup", "ShopButton"));
  world.wait(1.0);
  EXPECT_TRUE(world.scene()->fish_shop()->is_visible());
  EXPECT_TRUE(rec::get_array(world.saved_game(), "pending_fish_species_unlocks").empty());
  world.scene()->fish_shop()->close_popup();
  world.wait(1.0);
}

void FirstDay::the_rare_guest_comes_is_settled_and_says_farewell() {
  // The bubble weed's goal is what calls the guest; the days of growing it are left out here.
  world.state->claimed_achievements["first_bubble_weed"] = true;
  world.wait(1.0);
  const auto guest = [&] { return rec::get_object(rec::get_object(world.saved_game(), "rare_fish_state"), "rare_guest_uncle_bulb"); };
  ASSERT_GT(rec::get_int(guest(), "offer_started_at"), 0);
  away_for(RareFishCatalog::get_offer_delay_seconds("rare_guest_uncle_bulb") + 5);
  close_notices_other_than("rare_fish_offer");
  ASSERT_TRUE(shown("UI/RareFishOfferPopup"));
  ASSERT_TRUE(world.press("UI/RareFishOfferPopup", "AcceptButton"));
  world.wait(1.0);
  EXPECT_TRUE(rec::get_bool(guest(), "accepted"));
  EXPECT_EQ(rec::get_string(guest(), "active_slot_id"), "0");
  // Its stay ends while the screen is open: the farewell is seen live.
  away_for(rec::get_int(guest(), "leaves_at") - world.clock.unix_now() - 3);
  EXPECT_FALSE(rec::get_bool(guest(), "gone"));
  world.wait(6.0);
  close_notices_other_than("rare_fish_left");
  ASSERT_TRUE(shown("UI/RareFishOfferPopup"));
  EXPECT_TRUE(rec::get_bool(guest(), "gone"));
  ASSERT_TRUE(world.press("UI/RareFishOfferPopup", "CloseButton"));
  world.wait(1.0);
}

void FirstDay::the_first_cycle_page_shows_once() {
  // The rest of the cycle (four places, every species, the decor) is days of play: prepared here.
  world.finish_first_cycle_but_the_page();
  ASSERT_TRUE(world.state->is_first_cycle_complete_ready());
  world.state->save_now();

  const char* page = "FirstCycleCompleteLayer/FirstCycleCompletePopup";
  for (int visit = 0; visit < 2; ++visit) {
    world.h.tree().change_scene(AQUARIUM_LAYOUT);
    world.h.step(2);
    close_notices_other_than("first_cycle_complete");
    if (visit == 0) {
      ASSERT_TRUE(shown(page));
      ASSERT_TRUE(world.press(page, "ContinueButton"));
      world.wait(1.0);
      EXPECT_TRUE(rec::get_bool(world.saved_game(), "first_cycle_complete_seen"));
    } else {
      EXPECT_FALSE(shown(page));
      EXPECT_EQ(world.scene()->story_queue().active_id(), "");
    }
  }
}

}  // namespace
}  // namespace aq::screen_test
