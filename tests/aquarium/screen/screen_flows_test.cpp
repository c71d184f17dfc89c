// The aquarium screen's flows driven through presses and the fake clock: the empty cup's hints,
// one care tool at a time and every window ending it, a feeding portion finished on a later
// visit, the coin speed-up ladder, the return catch-up and the coin-bar strip.

#include <gtest/gtest.h>

#include <functional>

#include "aquarium/panels/aquarium_actions_panel.hpp"
#include "aquarium/panels/aquarium_status_panel.hpp"
#include "aquarium/panels/panel_action_button.hpp"
#include "aquarium/screen/care_tools.hpp"
#include "aquarium/screen/platform_pause_flow.hpp"
#include "aquarium/screen/scene_windows.hpp"
#include "aquarium/screen/screen_play_driver.hpp"
#include "aquarium/screen/screen_test_world.hpp"
#include "aquarium/screen/speedup_flow.hpp"
#include "aquarium/timers/aquarium_event_timers_panel.hpp"
#include "aquarium/timers/aquarium_speedup_offer_popup.hpp"
#include "aquarium/timers/timers_test_world.hpp"
#include "engine/tree/scene_tree.hpp"
#include "room/room_scene.hpp"
#include "room/top_bar.hpp"

namespace aq::screen_test {
namespace {

using timers_test::fish;

constexpr int64_t HOUR = 3600;

struct ScreenFlows : ::testing::Test {
  ScreenWorld world;
  ScreenPlayDriver play{world};

  // A returning player: the first tutorials are behind them.
  ScreenFlows() {
    world.state->first_residents_tutorial_done = true;
    world.state->first_events_tutorial_done = true;
  }

  Record adult_pair() { return Record::array({fish("m", "male", 2 * HOUR), fish("f", "female", 2 * HOUR)}); }
  PanelActionButton* quick(const std::string& id) { return world.scene()->status_panel()->quick_action(id); }
  PanelActionButton* action(const std::string& id) { return world.scene()->actions_panel()->action_button(id); }
  Record saved_fish(const std::string& uid) {
    for (const Record& one : rec::get_array(world.saved_place(), "fish")) {
      if (rec::get_string(one, "fish_uid") == uid) return one;
    }
    return Record::object();
  }
};

TEST_F(ScreenFlows, the_empty_cup_hints_every_button_at_what_it_lacks) {
  world.open("cup");
  world.wait(0.5);
  struct Hint {
    const char* id;
    bool quick;
    bool enabled;
    const char* text;
  };
  const Hint hints[] = {
      {"feed", true, false, "Нет рыб"},          {"breed", true, false, "Нет пары"},
      {"clean", true, false, "Чисто"},           {"fish", false, true, "Рыб: 0 / 3"},
      {"plants", false, true, "Сначала купи грунт"}, {"ground", false, true, "Нужен для растений"},
      {"equipment", false, true, "Пока заглушка"}, {"care", false, true, "Вода есть всегда"},
  };
  for (const Hint& hint : hints) {
    SCOPED_TRACE(hint.id);
    PanelActionButton* button = hint.quick ? quick(hint.id) : action(hint.id);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->hint_text(), hint.text);
    EXPECT_EQ(!button->is_disabled(), hint.enabled);
  }
  // A disabled quick button takes no press: no tool starts.
  play.press_status_action("clean");
  play.press_status_action("feed");
  EXPECT_FALSE(world.scene()->care_tools().is_cleaning());
  EXPECT_FALSE(world.scene()->care_tools().is_feeding());
}

TEST_F(ScreenFlows, the_sponge_and_the_bottle_take_turns) {
  world.state->feed_stock = 2;
  world.open("cup", {{"fish", adult_pair()}, {"water_state", 40}, {"hunger_value", 50.0}});
  world.wait(0.5);
  CareTools& tools = world.scene()->care_tools();
  ASSERT_TRUE(play.press_status_action("feed"));
  ASSERT_TRUE(tools.is_feeding());
  ASSERT_TRUE(play.press_status_action("clean"));
  EXPECT_TRUE(tools.is_cleaning());
  EXPECT_FALSE(tools.is_feeding());
  ASSERT_TRUE(play.press_status_action("feed"));
  EXPECT_TRUE(tools.is_feeding());
  EXPECT_FALSE(tools.is_cleaning());
  ASSERT_TRUE(play.press_status_action("feed"));  // a second press puts the bottle down
  EXPECT_FALSE(tools.is_feeding());
}

// The bottle folds the actions panel to its header, clear of the aquarium, and the header opens it.
TEST_F(ScreenFlows, the_actions_panel_folds_to_its_header_for_the_bottle_and_opens_again) {
  world.state->feed_stock = 2;
  AquariumScene& scene = world.open("cup", {{"fish", adult_pair()}, {"hunger_value", 50.0}});
  world.wait(0.5);
  AquariumActionsPanel* panel = scene.actions_panel();
  world.h.tree().layout();
  const Rect2 open = panel->global_rect();
  ASSERT_TRUE(play.press_status_action("feed"));
  world.wait(1.0);
  world.h.tree().layout();
  EXPECT_TRUE(panel->is_collapsed());
  EXPECT_DOUBLE_EQ(panel->global_rect().size.y, panel->get_collapsed_height());
  EXPECT_DOUBLE_EQ(panel->global_rect().right(), open.right());
  ASSERT_TRUE(play.press_actions_panel("fish"));
  world.h.tree().layout();
  EXPECT_DOUBLE_EQ(panel->global_rect().size.y, open.size.y);
  EXPECT_TRUE(scene.has_any_modal_popup_open());
}

// Each way a window opens, pressed while each tool runs: the tool ends and the window is up.
TEST_F(ScreenFlows, every_window_puts_the_running_tool_away) {
  world.state->feed_stock = 3;
  world.state->fish_coins = 500;
  world.open("cup", {{"fish", adult_pair()}, {"water_state", 40}, {"hunger_value", 50.0}});
  world.wait(0.5);
  struct Opening {
    const char* name;
    std::function<bool()> open;
    std::function<bool()> is_open;
  };
  AquariumScene& scene = *world.scene();
  const std::vector<Opening> openings = {
      {"fish shop", [&] { return play.press_actions_panel("fish"); }, [&] { return scene.has_any_modal_popup_open(); }},
      {"plant shop", [&] { return play.press_actions_panel("plants"); }, [&] { return scene.has_any_modal_popup_open(); }},
      {"ground shop", [&] { return play.press_actions_panel("ground"); }, [&] { return scene.has_any_modal_popup_open(); }},
      {"equipment shop", [&] { return play.press_actions_panel("equipment"); }, [&] { return scene.has_any_modal_popup_open(); }},
      {"decor shop", [&] { return play.press_actions_panel("decor"); }, [&] { return scene.has_any_modal_popup_open(); }},
      {"care menu", [&] { return play.press_actions_panel("care"); }, [&] { return scene.has_any_modal_popup_open(); }},
      {"residents list", [&] { return play.press_top_button("UI/ResidentsButton"); },
       [&] { return scene.has_any_modal_popup_open(); }},
      {"events panel", [&] { return play.press_top_button("UI/EventsButton"); },
       [&] { return scene.windows().events_panel() != nullptr && scene.windows().events_panel()->is_open(); }},
  };
  for (const char* tool : {"feed", "clean"}) {
    for (const Opening& opening : openings) {
      SCOPED_TRACE(std::string(tool) + " then " + opening.name);
      ASSERT_TRUE(play.press_status_action(tool));
      world.wait(0.6);  // the actions panel folds away while the bottle is out
      ASSERT_TRUE(scene.care_tools().is_feeding() || scene.care_tools().is_cleaning());
      ASSERT_TRUE(opening.open());
      world.wait(1.0);
      EXPECT_FALSE(scene.care_tools().is_feeding());
      EXPECT_FALSE(scene.care_tools().is_cleaning());
      EXPECT_TRUE(opening.is_open());
      // The events panel closes from its button, every window from its close button.
      ASSERT_TRUE(play.press(play.find_named("UI", "CloseButton")) || play.press_top_button("UI/EventsButton"));
      world.wait(1.0);
      EXPECT_FALSE(opening.is_open());
    }
  }
}

TEST_F(ScreenFlows, a_portion_started_and_put_down_is_finished_on_the_next_visit_without_more_feed) {
  world.state->feed_stock = 1;
  world.open("cup", {{"fish", adult_pair()}, {"hunger_value", 40.0}});
  world.wait(0.5);
  ASSERT_TRUE(play.press_status_action("feed"));
  play.pour_until_done(3.0);  // a few seconds of pouring, then the bottle is let go
  ASSERT_TRUE(play.press_status_action("feed"));
  ASSERT_FALSE(world.scene()->care_tools().is_feeding());
  const Record halfway = world.saved_place();
  EXPECT_TRUE(rec::get_bool(halfway, "feeding_portion_active"));
  EXPECT_GT(rec::get_real(halfway, "hunger_value"), 40.0);
  EXPECT_LT(rec::get_real(halfway, "hunger_value"), 100.0);
  EXPECT_EQ(rec::get_int(world.saved_game(), "feed_stock"), 0);
  world.wait(0.5);
  EXPECT_EQ(quick("feed")->hint_text(), "Докормить");

  // Out to the room and back in through the place.
  ASSERT_TRUE(play.press_top_button("UI/BackButton"));
  world.wait(1.0);
  ASSERT_EQ(world.h.tree().current_scene_name(), ROOM_LAYOUT);
  ASSERT_TRUE(play.press("Slots/Slot0"));
  world.wait(1.0);
  ASSERT_EQ(world.h.tree().current_scene_name(), AQUARIUM_LAYOUT);
  world.wait(0.5);
  EXPECT_EQ(quick("feed")->hint_text(), "Докормить");
  ASSERT_TRUE(play.press_status_action("feed"));
  play.pour_until_done(30.0);
  EXPECT_DOUBLE_EQ(rec::get_real(world.saved_place(), "hunger_value"), 100.0);
  EXPECT_FALSE(rec::get_bool(world.saved_place(), "feeding_portion_active", true));
  EXPECT_EQ(world.state->get_feed_stock(), 0);
}

// A pregnancy sped up twice for coins, once from the events panel and once from the residents
// list: 6 coins, then 12, each halving what is left.
TEST_F(ScreenFlows, the_coin_speed_up_costs_six_then_twelve_from_either_button) {
  world.state->fish_coins = 100;
  const int64_t due = ScreenWorld::NOW + 4000;
  Record list = Record::array({fish("mum", "female", 2 * HOUR, {{"pregnancy_finish_unix", due}}), fish("dad", "male", 2 * HOUR)});
  AquariumScene& scene = world.open("cup", {{"fish", list}});
  world.wait(0.5);

  ASSERT_TRUE(play.press_top_button("UI/EventsButton"));
  world.wait(1.5);
  ASSERT_TRUE(play.press(play.find_named(scene.windows().events_panel(), "SpeedupButton")));
  world.wait(0.5);
  AquariumSpeedupOfferPopup* offer = scene.speedups().popup();
  ASSERT_NE(offer, nullptr);
  ASSERT_TRUE(offer->is_visible_in_tree());
  const int64_t left = rec::get_int(saved_fish("mum"), "pregnancy_finish_unix") - world.clock.unix_now();
  ASSERT_TRUE(play.press(play.find_named(offer, "CoinButton")));
  world.wait(0.5);
  EXPECT_EQ(world.state->fish_coins, 94);
  EXPECT_EQ(rec::get_int(world.saved_game(), "fish_coins"), 94);
  const int64_t halved = rec::get_int(saved_fish("mum"), "pregnancy_finish_unix") - world.clock.unix_now();
  EXPECT_NEAR(static_cast<double>(halved), left / 2.0, 2.0);
  EXPECT_TRUE(offer->is_visible_in_tree());  // still open, at the new price
  ASSERT_TRUE(play.press(play.find_named(offer, "CancelButton")));
  world.wait(1.0);
  ASSERT_TRUE(play.press_top_button("UI/ResidentsButton"));
  world.wait(1.0);
  ASSERT_TRUE(play.press(play.find_named("UI/ResidentsPopup", "SpeedupButton")));
  world.wait(0.5);
  ASSERT_TRUE(offer->is_visible_in_tree());
  ASSERT_TRUE(play.press(play.find_named(offer, "CoinButton")));
  world.wait(0.5);
  EXPECT_EQ(world.state->fish_coins, 94 - 12);
  EXPECT_EQ(rec::get_int(world.saved_game(), "fish_coins"), 82);
  const int64_t quartered = rec::get_int(saved_fish("mum"), "pregnancy_finish_unix") - world.clock.unix_now();
  EXPECT_NEAR(static_cast<double>(quartered), halved / 2.0, 3.0);
}

TEST_F(ScreenFlows, a_pause_while_feeding_puts_the_bottle_down_and_keeps_the_portion) {
  world.state->feed_stock = 2;
  AquariumScene& scene = world.open("cup", {{"fish", adult_pair()}, {"hunger_value", 40.0}});
  world.wait(0.5);
  ASSERT_TRUE(play.press_status_action("feed"));
  play.pour_until_done(2.0);
  ASSERT_TRUE(scene.care_tools().is_feeding());
  scene.on_platform_pause("platform");
  EXPECT_FALSE(scene.care_tools().is_feeding());
  EXPECT_TRUE(rec::get_bool(world.saved_place(), "feeding_portion_active"));
  EXPECT_GT(rec::get_real(world.saved_place(), "hunger_value"), 40.0);
}

// Two resumes a second apart run one catch-up: a birth due in between waits for the next one.
TEST_F(ScreenFlows, a_second_resume_within_two_seconds_runs_no_catch_up) {
  AquariumScene& scene = world.open("cup", {{"fish", Record::array({fish("mum", "female", 2 * HOUR, {{"pregnancy_finish_unix", ScreenWorld::NOW + 4 * HOUR + 1}}), fish("dad", "male", 2 * HOUR)})}});
  scene.on_platform_pause("platform");
  world.clock.advance(4 * HOUR);
  scene.on_platform_resume("platform");  // the catch-up of the four hours: the birth is a second away
  EXPECT_EQ(world.place()["fish"].size(), 2u);
  world.h.step();  // the platform's notices come on later frames
  scene.on_platform_pause("platform");
  world.clock.advance(1);
  scene.on_platform_resume("platform");  // within two seconds: no catch-up, no live step
  EXPECT_EQ(world.place()["fish"].size(), 2u);
  world.h.step();
  scene.on_platform_pause("platform");
  world.clock.advance(1);
  scene.on_platform_resume("platform");
  EXPECT_EQ(world.place()["fish"].size(), 3u);
}

// With the bar shown the strip is 28 px high, so a press 40 px down reaches what lies beneath;
// with the bar away it is 56 px high and the same press brings the bar back.
TEST_F(ScreenFlows, a_press_forty_pixels_down_shows_the_hidden_bar_and_passes_the_shown_one) {
  AquariumScene& scene = world.open("cup");
  world.dismiss_story_windows();  // while a window is open the strip lets every press through
  TopBar* bar = scene.top_bar();
  ASSERT_NE(bar, nullptr);
  bar->show_temporarily("test");
  world.wait(0.5);
  ASSERT_TRUE(bar->is_expanded());
  world.h.click({640, 40});
  world.wait(0.6);
  EXPECT_TRUE(bar->is_expanded());
  world.wait(6.0);  // the bar hides itself
  ASSERT_FALSE(bar->is_expanded());
  world.h.click({640, 40});
  world.wait(0.6);
  EXPECT_TRUE(bar->is_expanded());
  EXPECT_FALSE(scene.has_any_modal_popup_open());  // the strip took the press
}

}  // namespace
}  // namespace aq::screen_test
