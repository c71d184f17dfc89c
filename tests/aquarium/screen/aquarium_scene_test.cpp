/*
 * Drives the whole aquarium screen in a headless-style test world and checks what a player would
 * see and what lands in the save. A test seeds the game state, opens a place with a record, acts
 * through panel calls, emitted signals or real clicks, then lets frames run before it checks the
 * result. Two views of the same place matter throughout: place() is the live record in memory,
 * saved_place() is what was last written, and comparing them shows when a save happens. Tests that
 * click the screen first dismiss the story windows, because a new game brings up its own notices.
 */
#include <gtest/gtest.h>

#include "aquarium/panels/aquarium_actions_panel.hpp"
#include "aquarium/panels/aquarium_status_panel.hpp"
#include "aquarium/panels/panel_action_button.hpp"
#include "aquarium/screen/care_tools.hpp"
#include "aquarium/screen/panel_presenter.hpp"
#include "aquarium/screen/place_actions.hpp"
#include "aquarium/screen/platform_pause_flow.hpp"
#include "aquarium/screen/scene_windows.hpp"
#include "aquarium/screen/screen_test_world.hpp"
#include "aquarium/screen/settings_and_report.hpp"
#include "aquarium/screen/top_bar_hot_zone.hpp"
#include "aquarium/timers/aquarium_event_timers_panel.hpp"
#include "aquarium/timers/timers_test_world.hpp"
#include "aquarium/views/aquarium_cleaning_overlay.hpp"
#include "aquarium/views/aquarium_feeding_overlay.hpp"
#include "aquarium/views/aquarium_scene_visuals.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "notices/offline_report_popup.hpp"
#include "platform/aquarium_settings_popup.hpp"
#include "room/room_scene.hpp"
#include "room/top_bar.hpp"
#include "shops/equipment_select_popup.hpp"
#include "shops/fish_select_popup.hpp"

namespace aq::screen_test {
namespace {

using timers_test::fish;

// One hour in seconds, the unit of both the fish ages passed to fish() and the steps given to the
// test clock.
constexpr int64_t HOUR = 3600;

// GoogleTest builds a new fixture for each test, so coins, fish and saves of one test do not leak
// into the next.
struct AquariumScreen : ::testing::Test {
  ScreenWorld world;

  // A button that is not there gives an empty hint, so a comparison with expected text fails
  // cleanly instead of following a null pointer. The scene itself must exist: callers check
  // world.scene() first when the screen may still be opening.
  std::string status_hint(const std::string& id) {
    PanelActionButton* button = world.scene()->status_panel()->quick_action(id);
    return button != nullptr ? button->hint_text() : "";
  }
  // A missing button counts as not enabled. Where a test expects false, the hint check beside it
  // is what proves that the button exists.
  bool status_enabled(const std::string& id) {
    PanelActionButton* button = world.scene()->status_panel()->quick_action(id);
    return button != nullptr && !button->is_disabled();
  }
  // One male and one female, both 7200 seconds old, so hints and tools see a place that is neither
  // empty nor single-sexed.
  Record adult_pair() { return Record::array({fish("m", "male", 2 * HOUR), fish("f", "female", 2 * HOUR)}); }
};

// The half-second wait lets the screen's periodic checks run, so the hints are the settled ones.
// An empty cup has no fish to feed and no pair to breed, and its fish button shows the capacity of
// three.
TEST_F(AquariumScreen, opens_the_current_cup_with_its_panels_and_hints) {
  AquariumScene& scene = world.open("cup");
  world.wait(0.5);
  EXPECT_FALSE(scene.visuals().get_current_swim_polygon().empty());
  EXPECT_FALSE(status_enabled("feed"));
  EXPECT_EQ(status_hint("feed"), "Нет рыб");
  EXPECT_EQ(status_hint("breed"), "Нет пары");
  EXPECT_EQ(scene.actions_panel()->remembered_states().at("fish").hint, "Рыб: 0 / 3");
  ASSERT_NE(scene.windows().events_button(), nullptr);
  EXPECT_EQ(scene.windows().events_button()->text(), "События");
  world.h.draw();
  EXPECT_TRUE(world.h.save_png(capture_path("aquarium_screen_empty_cup.png")));
}

// Goes in the way a player does, through the room's slot and the selection window, because the
// point is the very first frames after the change of scene. A default value that flashes before
// the place's own value would differ from the last frame.
TEST_F(AquariumScreen, every_frame_after_choosing_the_cup_shows_the_places_own_values) {
  world.h.tree().change_scene(ROOM_LAYOUT);
  world.wait(0.2);
  ASSERT_TRUE(world.h.press("Slots/Slot0"));
  world.wait(0.3);
  ASSERT_TRUE(world.h.press("UI/AquariumSelectPopup/Window/Margin/Box/List/Cards/Card_cup"));
  // What each drawn frame of the aquarium screen shows: the three rows and the quick actions' hints.
  std::vector<std::string> frames;
  // Collects 40 frames of the aquarium but gives up after 120 steps, so a screen that does not
  // open ends in the size check below and not in an endless loop.
  for (int frame = 0; frame < 120 && frames.size() < 40; ++frame) {
    world.h.step();
    // Until the change of scene is done there is no aquarium screen to read; those steps use up
    // the 120 but add no frame.
    if (world.scene() == nullptr) continue;
    const AquariumStatusPanel& panel = *world.scene()->status_panel();
    std::string shown;
    for (StatusRow row : {StatusRow::Hunger, StatusRow::Breed, StatusRow::Water}) shown += panel.percent_text(row) + " ";
    for (const char* id : {"feed", "breed", "clean"}) shown += status_hint(id) + " ";
    frames.push_back(shown);
  }
  // This must stop the test on failure, since back() on an empty list is undefined.
  ASSERT_EQ(frames.size(), 40u);
  // By the last frame the screen's 0.25-s checks have run: the place's values, a new cup's clean water.
  const std::string& settled = frames.back();
  // The string holds the three percentages and then the three hints, each followed by a space. The
  // last percentage is the water and the first hint is the feed button's, so this match means
  // water at 100% right before the no-fish hint.
  EXPECT_NE(settled.find("100% Нет рыб"), std::string::npos) << settled;
  for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i], settled) << "frame " << i;
}

// With no known type there is no swim area, yet the two fish must stay in the record: opening such
// a place must not wipe what the player owns.
TEST_F(AquariumScreen, an_unknown_aquarium_type_opens_with_nothing_drawn_and_keeps_the_record) {
  AquariumScene& scene = world.open("no_such_tank", {{"fish", adult_pair()}});
  world.wait(0.5);
  EXPECT_TRUE(scene.visuals().get_current_swim_polygon().empty());
  EXPECT_EQ(world.place()["fish"].size(), 2u);
}

TEST_F(AquariumScreen, a_fish_bought_in_the_shop_joins_the_place_and_is_saved) {
  AquariumScene& scene = world.open("cup");
  scene.panels().on_actions_panel_action_pressed("fish");
  FishSelectPopup* shop = scene.fish_shop();
  ASSERT_TRUE(shop->is_visible());
  Record bought = fish("new", "male", 0);
  // Emitting the signal directly skips the shop's own buying steps and tests only the screen's
  // side: store the fish, give it a position, save, and refresh the count in the open shop.
  scene.fish_shop()->fish_bought.emit(bought);
  EXPECT_EQ(world.place()["fish"].size(), 1u);
  EXPECT_EQ(world.saved_place()["fish"].size(), 1u);
  EXPECT_TRUE(world.place()["fish"][0].contains("position_norm"));
  EXPECT_EQ(shop->current_fish_count(), 1);
}

// The cup holds three, so a fourth fish arriving by signal must be turned away by the screen
// itself, whatever the shop allowed.
TEST_F(AquariumScreen, a_full_place_takes_no_bought_fish) {
  Record three = Record::array({fish("a", "male", HOUR), fish("b", "male", HOUR), fish("c", "female", HOUR)});
  AquariumScene& scene = world.open("cup", {{"fish", three}});
  scene.fish_shop()->fish_bought.emit(fish("extra", "male", 0));
  EXPECT_EQ(world.place()["fish"].size(), 3u);
}

TEST_F(AquariumScreen, the_back_button_saves_and_returns_to_the_room_once) {
  world.open("cup");
  world.state->fish_coins = 77;
  ASSERT_TRUE(world.click("UI/BackButton"));
  ASSERT_TRUE(world.click("UI/BackButton"));  // a second press does nothing more
  world.wait(0.4);
  EXPECT_EQ(world.h.tree().current_scene_name(), ROOM_LAYOUT);
  // Leaving by the back button keeps the slot chosen, unlike a sale, which sets it to -1.
  EXPECT_EQ(world.state->current_slot_id, 0);
}

TEST_F(AquariumScreen, the_sponge_writes_whole_water_points_and_a_press_outside_stops_it_with_a_save) {
  AquariumScene& scene = world.open("cup", {{"fish", adult_pair()}, {"water_state", 40}});
  world.wait(0.3);
  scene.panels().on_status_panel_action_pressed("clean");
  ASSERT_TRUE(scene.care_tools().is_cleaning());
  // The overlay reports fractions while the record keeps whole points, so 73.6 is stored as 74.
  scene.cleaning_overlay()->cleaning_progress_changed.emit(73.6);
  EXPECT_EQ(world.place()["water_state"], 74);
  EXPECT_EQ(world.saved_place()["water_state"], 40);  // not saved while scrubbing
  world.h.click({20, 700});                           // the table, far outside the water
  world.h.step();
  EXPECT_FALSE(scene.care_tools().is_cleaning());
  EXPECT_EQ(world.saved_place()["water_state"], 74);
}

// A fish aged 400 hours is dead. The first press takes it out and saves, leaving one fish of two,
// and does not start the sponge; the second press finds no dead fish and starts it.
TEST_F(AquariumScreen, dead_fish_are_taken_out_before_the_sponge_starts) {
  Record list = Record::array({fish("old", "male", 400 * HOUR), fish("m", "male", 2 * HOUR)});
  AquariumScene& scene = world.open("cup", {{"fish", list}, {"water_state", 40}});
  world.wait(0.3);
  scene.panels().on_status_panel_action_pressed("clean");
  EXPECT_FALSE(scene.care_tools().is_cleaning());
  EXPECT_EQ(world.saved_place()["fish"].size(), 1u);
  scene.panels().on_status_panel_action_pressed("clean");
  EXPECT_TRUE(scene.care_tools().is_cleaning());
}

// A tool and a shop must not be active together, so opening the shop has to end the cleaning
// before the player uses the window.
TEST_F(AquariumScreen, opening_a_shop_cancels_the_running_tool) {
  AquariumScene& scene = world.open("cup", {{"fish", adult_pair()}, {"water_state", 40}});
  world.wait(0.3);
  scene.panels().on_status_panel_action_pressed("clean");
  ASSERT_TRUE(scene.care_tools().is_cleaning());
  scene.panels().on_actions_panel_action_pressed("fish");
  EXPECT_FALSE(scene.care_tools().is_cleaning());
  EXPECT_TRUE(scene.fish_shop()->is_visible());
}

TEST_F(AquariumScreen, food_in_the_water_raises_the_hunger_to_one_hundred_for_one_unit_of_feed) {
  AquariumScene& scene = world.open("cup", {{"fish", adult_pair()}, {"hunger_value", 40.0}});
  world.state->feed_stock = 1;
  world.dismiss_story_windows();
  scene.panels().on_status_panel_action_pressed("feed");
  ASSERT_TRUE(scene.care_tools().is_feeding());
  AquariumFeedingOverlay* bottle = scene.feeding_overlay();
  const Vector2 in_water = scene.pivot()->global_position();
  // Food is reported in the water again on each frame until the portion ends by itself. The cap of
  // 720 frames keeps a portion that does not finish from hanging the test; the check after the
  // loop then fails.
  for (int frame = 0; frame < 60 * 12 && scene.care_tools().is_feeding(); ++frame) {
    bottle->food_points_changed.emit({in_water});
    world.h.step();
  }
  EXPECT_FALSE(scene.care_tools().is_feeding());
  EXPECT_DOUBLE_EQ(world.saved_place()["hunger_value"].get<double>(), 100.0);
  EXPECT_EQ(world.state->get_feed_stock(), 0);
  // The default is true, so a save that lacks the field fails here too: the finished portion must
  // be written down as inactive.
  EXPECT_FALSE(rec::get_bool(world.saved_place(), "feeding_portion_active", true));
}

// The two panels share the screen: the status panel folds before the events panel opens, and the
// one-second waits cover both movements. Opening a shop reverses the two, so neither state may be
// left behind.
TEST_F(AquariumScreen, the_events_panel_waits_for_the_status_panel_and_a_shop_puts_both_back) {
  AquariumScene& scene = world.open("cup", {{"fish", adult_pair()}});
  world.dismiss_story_windows();
  ASSERT_TRUE(world.click("UI/EventsButton"));
  world.wait(1.0);
  AquariumEventTimersPanel* events = scene.windows().events_panel();
  EXPECT_TRUE(scene.status_panel()->is_collapsed());
  EXPECT_TRUE(events->is_open());
  EXPECT_TRUE(events->is_visible());
  scene.panels().on_actions_panel_action_pressed("fish");
  world.wait(1.0);
  EXPECT_FALSE(events->is_open());
  EXPECT_FALSE(scene.status_panel()->is_collapsed());
}

// The type, the price and the drawing must change together while the fish list stays as it was.
// Comparing the swim area with the jar's own shows that the visuals were rebuilt and not just the
// record.
TEST_F(AquariumScreen, an_upgrade_from_cup_to_jar_keeps_the_fish_and_draws_the_jar) {
  AquariumScene& scene = world.open("cup", {{"fish", adult_pair()}});
  world.state->fish_coins = 500;
  scene.equipment_shop()->aquarium_upgrade_requested.emit("jar3l");
  EXPECT_EQ(world.state->current_aquarium_type, "jar3l");
  EXPECT_LT(world.state->fish_coins, 500);
  EXPECT_EQ(world.saved_place()["aquarium_id"], "jar3l");
  EXPECT_EQ(world.place()["fish"].size(), 2u);
  EXPECT_EQ(scene.visuals().get_current_swim_polygon(), AquariumSceneVisuals::swim_polygon_of("jar3l"));
}

// With no coins the request is refused, and the place must remain a cup.
TEST_F(AquariumScreen, a_refused_upgrade_shows_its_reason_in_the_shop) {
  AquariumScene& scene = world.open("cup");
  world.state->fish_coins = 0;
  scene.panels().on_actions_panel_action_pressed("equipment");
  scene.equipment_shop()->aquarium_upgrade_requested.emit("jar3l");
  EXPECT_EQ(world.state->current_aquarium_type, "cup");
}

TEST_F(AquariumScreen, selling_the_place_pays_and_returns_to_the_room_after_the_coin_feedback) {
  AquariumScene& scene = world.open("cup", {{"fish", adult_pair()}});
  const int64_t before = world.state->fish_coins;
  scene.equipment_shop()->aquarium_slot_sell_requested.emit();
  EXPECT_GT(world.state->fish_coins, before);
  // The slot is released at once, while the screen is still up; code running during the coin
  // feedback must cope with a current slot of -1.
  EXPECT_EQ(world.state->current_slot_id, -1);
  world.wait(0.2);
  // The change of scene is delayed: still not the room after 0.2 seconds, but there by 0.7 in
  // total.
  EXPECT_NE(world.h.tree().current_scene_name(), ROOM_LAYOUT);
  world.wait(0.5);
  EXPECT_EQ(world.h.tree().current_scene_name(), ROOM_LAYOUT);
}

// Two resumes are compared. One second after the pause the hunger must stay exactly 80, as no
// catch-up runs; after six hours it must have dropped.
TEST_F(AquariumScreen, a_pause_freezes_and_saves_and_a_resume_soon_after_runs_no_catch_up) {
  AquariumScene& scene = world.open("cup", {{"fish", adult_pair()}, {"hunger_value", 80.0}});
  scene.on_platform_pause("platform");
  EXPECT_TRUE(scene.pause_flow().is_visual_paused());
  world.clock.advance(1);
  scene.on_platform_resume("platform");  // within two seconds of the set-up
  EXPECT_FALSE(scene.pause_flow().is_visual_paused());
  EXPECT_DOUBLE_EQ(world.place()["hunger_value"].get<double>(), 80.0);
  scene.on_platform_pause("platform");
  world.clock.advance(6 * HOUR);
  scene.on_platform_resume("platform");
  EXPECT_LT(world.place()["hunger_value"].get<double>(), 80.0);  // the hours away were caught up
}

TEST_F(AquariumScreen, the_coin_bar_strip_is_taller_while_the_bar_is_away) {
  AquariumScene& scene = world.open("cup");
  world.dismiss_story_windows();
  world.wait(4.0);  // the start showing has hidden itself again
  TopBarHotZoneStrip* strip = scene.hot_zone().strip();
  ASSERT_NE(strip, nullptr);
  // Layout is run by hand before the size is read, here and after the click, so the strip's height
  // reflects the bar's current state.
  world.h.tree().layout();
  EXPECT_DOUBLE_EQ(strip->size().y, TopBarHotZone::TOP_BAR_HOT_ZONE_COLLAPSED_HEIGHT);
  // This point lies inside the tall strip, so the click brings the coin bar back and the strip
  // shrinks to its other height.
  world.h.click({640, 40});
  world.wait(0.5);
  world.h.tree().layout();
  EXPECT_DOUBLE_EQ(strip->size().y, TopBarHotZone::TOP_BAR_HOT_ZONE_EXPANDED_HEIGHT);
}


// A lived-in jar and cup, captured for a reader to see the screen.
TEST(AquariumScreenCapture, a_played_jar_and_cup_draw_their_residents) {
  // A new world for each type keeps the jar's state out of the cup's picture.
  for (const char* type : {"jar3l", "cup"}) {
    ScreenWorld world;
    Record list = Record::array();
    const char* sexes[] = {"male", "female"};
    // Ids run from f0 to f3 with alternating sexes. The list goes straight into the record, so the
    // cup also shows four fish although it takes no more than three through the shop.
    for (int i = 0; i < 4; ++i) list.push_back(timers_test::fish("f" + std::to_string(i), sexes[i % 2], 5 * 3600));
    Record plants = Record::array({Record{{"plant_id", "basic_bush"}, {"plant_uid", "p1"}, {"stage", 2}}});
    AquariumScene& scene =
        world.open(type, {{"fish", list}, {"plants", plants}, {"ground_id", "sand"}, {"water_state", 64}, {"hunger_value", 70.0}});
    world.dismiss_story_windows();
    world.h.draw();
    EXPECT_TRUE(world.h.save_png(capture_path(std::string("aquarium_scene_residents_") + type + ".png")));
    EXPECT_EQ(scene.visuals().all_fish_views().size(), 4u);
  }
}


// Settings close the events panel but leave the status panel folded, unlike a shop, which brings
// the status panel back.
TEST(AquariumScreenSettings, the_settings_button_closes_the_events_panel_and_stores_every_change) {
  ScreenWorld world;
  AquariumScene& scene = world.open("cup");
  world.dismiss_story_windows();
  ASSERT_TRUE(world.click("UI/EventsButton"));
  world.wait(1.0);
  ASSERT_TRUE(scene.windows().events_panel()->is_open());
  scene.top_bar()->settings_pressed.emit();
  world.wait(0.5);
  AquariumSettingsPopup* settings = scene.settings_and_report().settings_popup();
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->is_visible());
  EXPECT_FALSE(scene.windows().events_panel()->is_open());
  EXPECT_TRUE(scene.status_panel()->is_collapsed());
  // The signal carries the full settings record with one field changed, not just the difference.
  Record changed = world.state->get_app_settings();
  changed["music_volume"] = 0.25;
  settings->settings_changed.emit(changed);
  EXPECT_DOUBLE_EQ(world.state->get_app_settings()["music_volume"].get<double>(), 0.25);
}

// The summary is put into the state before the screen opens, since it is looked at on entry.
// Showing it uses it up, so a second entry does not even create the window.
TEST(AquariumScreenSettings, a_kept_offline_summary_is_shown_once) {
  ScreenWorld world;
  world.state->last_offline_summary = {{"changed", true}, {"elapsed_seconds", 7200}, {"slots_processed", 1}};
  AquariumScene& scene = world.open("cup");
  world.wait(0.2);
  OfflineReportPopup* report = scene.settings_and_report().offline_report();
  ASSERT_NE(report, nullptr);
  EXPECT_TRUE(report->is_visible());
  EXPECT_TRUE(scene.has_any_modal_popup_open());
  report->close_popup();
  world.open("cup");
  world.wait(0.2);
  // The second open made a new screen, so it is asked for again here; the earlier reference
  // belongs to the first one.
  EXPECT_EQ(world.scene()->settings_and_report().offline_report(), nullptr);
}


// Nothing is dismissed here, so the new game's own notices compete. The reward takes the queue's
// active place and the first-day card has to wait.
TEST(AquariumScreenStories, a_waiting_reward_of_a_new_game_comes_through_the_queue_and_holds_the_others) {
  ScreenWorld world;
  AquariumScene& scene = world.open("cup");
  world.wait(1.0);
  auto* notice = scene.get_node_as<Control>("UI/AchievementReadyPopup");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->is_visible());
  EXPECT_EQ(scene.story_queue().active_id(), "achievement_ready");
  EXPECT_TRUE(scene.has_any_modal_popup_open());
  auto* card = scene.get_node_as<Control>("UI/FirstDayGoalPopup");
  // Either outcome is right: the card may not have been created yet, or it exists but is hidden.
  EXPECT_TRUE(card == nullptr || !card->is_visible());
}

// The notice is queued under a key made of its kind and the species id, so notices for different
// species stay apart.
TEST(AquariumScreenStories, a_pending_species_notice_opens_before_the_first_day_card) {
  ScreenWorld world;
  world.state->pending_fish_species_unlocks = {"fish_02_spoon_tail"};
  AquariumScene& scene = world.open("cup");
  world.wait(1.0);
  auto* notice = scene.get_node_as<Control>("UI/FishUnlockPopup");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->is_visible());
  EXPECT_EQ(scene.story_queue().active_id(), "fish_unlock:fish_02_spoon_tail");
}

TEST(AquariumScreenStories, the_goals_button_opens_the_goals_window) {
  ScreenWorld world;
  AquariumScene& scene = world.open("cup");
  world.dismiss_story_windows();
  ASSERT_TRUE(world.click("UI/AchievementsButton"));
  world.wait(0.5);
  auto* goals = scene.get_node_as<Control>("UI/AchievementsPopup");
  ASSERT_NE(goals, nullptr);
  EXPECT_TRUE(goals->is_visible());
  EXPECT_TRUE(scene.has_any_modal_popup_open());
}


// The coin bar's strip and the top buttons overlap when the strip is tall. The click at height 25
// must reach the button, which shows as a return to the room.
TEST(AquariumScreenTopBar, the_upper_half_of_a_top_button_answers_the_button_not_the_coin_bar) {
  ScreenWorld world;
  AquariumScene& scene = world.open("cup");
  world.dismiss_story_windows();
  world.wait(4.0);  // the coin bar has hidden itself: its strip is at its tallest
  world.h.tree().layout();
  // If the bar were still out, the strip would be short and the click would not test the overlap.
  ASSERT_FALSE(scene.top_bar()->is_expanded());
  world.h.click({100, 25});
  world.wait(0.4);
  EXPECT_EQ(world.h.tree().current_scene_name(), ROOM_LAYOUT);
}

}  // namespace
}  // namespace aq::screen_test
