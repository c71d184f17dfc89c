/*
 * Checks the events panel: how it sorts timers into sections, words the time left, offers speed-up
 * and finish buttons, and opens and closes. Tests hand it event records through set_events, then
 * move the world's clock and run frames so that countdowns and animations advance. Cards are found
 * by node names made from the event uid, so these paths are part of what is tested. The last test
 * feeds the panel from the real timer service in four languages.
 */
#include <gtest/gtest.h>

#include "aquarium/timers/aquarium_event_timers_panel.hpp"
#include "aquarium/timers/aquarium_event_timers_service.hpp"
#include "aquarium/timers/timers_test_world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/option_list.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "engine/ui/scroll.hpp"

namespace aq::timers_test {
namespace {

constexpr int64_t NOW = TimersWorld::NOW;

// The title is simply the kind, and finish is an absolute unix time rather than a duration.
Record event(const std::string& uid, const std::string& kind, int64_t finish, const std::string& subject = "Самец") {
  return Record{{"event_uid", uid}, {"kind", kind}, {"title", kind}, {"subject", subject}, {"finish_unix", finish}};
}

struct PanelWorld : TimersWorld {
  AquariumEventTimersPanel* panel = nullptr;
  PanelWorld() {
    // Russian is fixed first because the expected texts below are written in it.
    set_language("ru");
    panel = &ui().add<AquariumEventTimersPanel>("Events");
    // The last two numbers are the expanded and hidden heights, which come back as 388.0 and 72.0
    // in debug_state.
    panel->sync_layout(18, 92, 370, 388, 72);
  }
  Node* cards() { return panel->get_node("Root/List/Cards"); }
  std::vector<std::string> card_names() {
    std::vector<std::string> out;
    for (const auto& c : cards()->children()) out.push_back(c->name());
    return out;
  }
  // For uid "g" the path starts with Event_g. The lookup depends on the nesting of the card's
  // rows, so a changed card layout needs a change here and in speedup().
  Label* countdown(const std::string& uid) {
    return cards()->get_node_as<Label>("Event_" + uid + "/Margin/Box/Row/Countdown");
  }
  Button* speedup(const std::string& uid) {
    return cards()->get_node_as<Button>("Event_" + uid + "/Margin/Box/Row/SpeedupButton");
  }
};

TEST(AquariumEventTimersPanel, sorts_cards_into_sections_with_live_countdowns_and_speed_up_buttons) {
  // The times cover the wording and its limits. 90061 s is 1 day, 1 hour, 1 minute and 1 second,
  // and just the two largest units are shown. A finish of 0 lies long in the past and must read as
  // 0 seconds, not as a negative time.
  PanelWorld world;
  world.panel->set_events({event("g", "growth", NOW + 11), event("u", "fish_species_unlock", 0),
                           event("p", "pregnancy", NOW + 90061), event("r", "rare_fish_visit", NOW + 59),
                           event("s", "plant_spread", NOW + 3600)});
  // The section numbers have gaps because sections without events get no header. Growth and the
  // rare visit share section 2.
  EXPECT_EQ(world.card_names(), (std::vector<std::string>{"Section_0", "Event_p", "Section_2", "Event_g", "Event_r",
                                                          "Section_5", "Event_s", "Section_7", "Event_u"}));
  EXPECT_EQ(world.cards()->get_node_as<Label>("Section_0/Margin/Box/Title")->text(), "Семейные дела");
  EXPECT_EQ(world.countdown("p")->text(), "Осталось: 1д 1ч");
  EXPECT_EQ(world.countdown("r")->text(), "Осталось: 59с");
  EXPECT_EQ(world.countdown("u")->text(), "Осталось: 0с");
  for (const char* uid : {"g", "p", "s"}) EXPECT_TRUE(world.speedup(uid)->is_visible()) << uid;
  // The rare visit has 59 s left, more than growth's 11 s, yet has no button. So the kind of event
  // decides as well as the time.
  for (const char* uid : {"r", "u"}) EXPECT_FALSE(world.speedup(uid)->is_visible()) << uid;

  // The countdown runs only while open, every 0.25 s; at 10 s left the button goes.
  world.clock.advance(1);
  world.h.advance_seconds(0.5);
  EXPECT_TRUE(world.speedup("g")->is_visible());
  world.panel->open_panel();
  // 0.3 s is just over one 0.25 s tick, enough for the opened panel to recount at least once.
  world.h.advance_seconds(0.3);
  EXPECT_EQ(world.countdown("g")->text(), "Осталось: 10с");
  EXPECT_FALSE(world.speedup("g")->is_visible());
}

TEST(AquariumEventTimersPanel, keeps_its_cards_and_scroll_while_the_set_of_timers_stays_the_same) {
  PanelWorld world;
  std::vector<Record> events;
  // Twelve cards make the list long enough to be scrolled by 120.
  for (int i = 0; i < 12; ++i) events.push_back(event("e" + std::to_string(i), "pregnancy", NOW + 100 + i));
  world.panel->set_events(events);
  world.panel->open_panel();
  world.h.advance_seconds(0.5);
  world.h.draw();
  world.panel->list().set_scroll_offset(120);
  // The address of the column is kept to tell an updated list from a rebuilt one.
  const Node* column = world.cards();
  // Changes a finish time but no uid. The panel must update the card in place: 5000 s is 1 h 23
  // min 20 s, shown without the seconds.
  events[3]["finish_unix"] = NOW + 5000;
  world.panel->set_events(events);
  EXPECT_EQ(world.cards(), column);
  EXPECT_EQ(world.countdown("e3")->text(), "Осталось: 1ч 23м");
  std::vector<Record> pressed;
  world.panel->speedup_requested.connect([&](const Record& r) { pressed.push_back(r); });
  world.speedup("e3")->pressed.emit();
  ASSERT_EQ(pressed.size(), 1u);
  // The button must send the updated record. A handler still holding the record from the first
  // set_events would report NOW + 103.
  EXPECT_EQ(rec::get_int(pressed[0], "finish_unix"), NOW + 5000);

  // Removing an event changes the set, so the column is built anew, and the scroll position has to
  // be carried over to it.
  events.pop_back();
  world.panel->set_events(events);
  world.h.draw();
  EXPECT_NE(world.cards(), column);
  EXPECT_DOUBLE_EQ(world.panel->list().scroll_offset(), 120);
}

TEST(AquariumEventTimersPanel, opens_and_closes_once_and_keeps_at_most_five_completed_cards) {
  PanelWorld world;
  world.panel->set_events({});
  EXPECT_EQ(world.card_names(), (std::vector<std::string>{"EmptyCard"}));
  for (int i = 0; i < 6; ++i) world.panel->show_debug_message("m" + std::to_string(i));
  // Six cards are the EmptyCard plus five messages. The sixth message pushed out m0, so
  // Completed_0 now holds m1.
  EXPECT_EQ(world.card_names().size(), 6u);
  EXPECT_NE(world.cards()->get_node_as<Label>("Completed_0/Margin/Row/Text")->text().find("DEBUG — m1"), std::string::npos);

  int closed = 0;
  world.panel->panel_closed.connect([&] { ++closed; });
  // Closing a panel that was never opened must not send panel_closed. With the doubled close
  // further down, the total still has to be 1.
  world.panel->close_panel();
  world.panel->open_panel();
  // The second call comes while the panel is still opening and must not upset the animation, which
  // has to be finished within 0.4 s.
  world.panel->open_panel();
  EXPECT_TRUE(world.panel->is_animating());
  world.h.advance_seconds(0.4);
  EXPECT_EQ(world.panel->debug_state(), "open=true anim=false visible=true size_y=388.0 hidden=72.0 expanded=388.0");
  world.panel->close_panel();
  world.panel->close_panel();
  world.h.advance_seconds(0.3);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(world.panel->debug_state(), "open=false anim=false visible=false size_y=72.0 hidden=72.0 expanded=388.0");
}

TEST(AquariumEventTimersPanel, a_press_held_across_a_fresh_list_of_the_same_timers_still_lands) {
  PanelWorld world;
  const std::vector<Record> events{event("g", "growth", NOW + 600), event("p", "pregnancy", NOW + 900)};
  world.panel->set_events(events);
  world.panel->open_panel();
  world.h.advance_seconds(0.5);
  world.h.draw();
  int pressed = 0;
  world.panel->speedup_requested.connect([&](const Record&) { ++pressed; });
  // The point is taken before the list is refreshed and used again for the release, so the card
  // must not move in between either.
  const Vector2 at = world.speedup("p")->global_rect().center();
  world.h.mouse_down(at);
  world.clock.advance(1);
  // Arrives between press and release. If the panel replaced its cards here, the button that took
  // the press would be gone and the release would count for nothing.
  world.panel->set_events(events);
  world.h.advance_seconds(0.3);
  world.h.draw();
  world.h.mouse_up(at);
  EXPECT_EQ(pressed, 1);
}

TEST(AquariumEventTimersPanel, developer_tools_add_their_card_and_finish_buttons_only_while_on) {
  PanelWorld world;
  world.panel->set_events({event("g", "growth", NOW + 600), event("s", "plant_spread", NOW + 900)});
  EXPECT_EQ(world.cards()->find_child("DebugCard"), nullptr);
  EXPECT_EQ(world.cards()->get_node("Event_g/Margin/Box/Row/DebugFinishButton"), nullptr);
  world.panel->set_debug_enabled(true);
  EXPECT_EQ(world.card_names().front(), "DebugCard");
  EXPECT_NE(world.cards()->get_node("Event_g/Margin/Box/Row/DebugFinishButton"), nullptr);
  // Having the tools on is not enough: the plant_spread card gets no finish button, while the
  // growth card does.
  EXPECT_EQ(world.cards()->get_node("Event_s/Margin/Box/Row/DebugFinishButton"), nullptr);

  std::vector<std::string> heard;
  world.panel->debug_signals.debug_fast_pregnancy_requested.connect(
      [&](const std::string& color) { heard.push_back("pregnancy " + color); });
  world.panel->debug_signals.debug_show_first_cycle_complete_requested.connect([&] { heard.push_back("final"); });
  world.panel->debug_finish_event_requested.connect(
      [&](const Record& e) { heard.push_back("finish " + rec::get_string(e, "event_uid")); });
  auto* colors = world.cards()->get_node_as<OptionList>("DebugCard/Margin/Box/ColorList");
  ASSERT_NE(colors, nullptr);
  EXPECT_EQ(colors->item_count(), 35);
  // Entry 0 is "random", so the catalog's first colour sits at entry 1.
  EXPECT_EQ(colors->item_text(0), "random");
  // With "random" chosen the signal carries an empty colour, which is why the first expected entry
  // is "pregnancy " with nothing after the space.
  world.cards()->get_node_as<Button>("DebugCard/Margin/Box/Debug_0")->pressed.emit();
  colors->choose(1);
  const std::string first_color = FishColorCatalog::get_all_color_ids().front();
  world.cards()->get_node_as<Button>("DebugCard/Margin/Box/Debug_0")->pressed.emit();
  world.cards()->get_node_as<Button>("DebugCard/Margin/Box/Debug_13")->pressed.emit();
  world.cards()->get_node_as<Button>("Event_g/Margin/Box/Row/DebugFinishButton")->pressed.emit();
  EXPECT_EQ(heard, (std::vector<std::string>{"pregnancy ", "pregnancy " + first_color, "final", "finish g"}));
  // The presses also leave completed cards, and one of them stands straight after the developer
  // card.
  EXPECT_EQ(world.card_names()[1], "Completed_1");

  world.panel->set_debug_enabled(false);
  EXPECT_EQ(world.cards()->find_child("DebugCard"), nullptr);
}

class EventsPanelInEveryLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(EventsPanelInEveryLanguage, shows_translated_texts_that_fit_their_boxes) {
  const std::string language = GetParam();
  PanelWorld world;
  ASSERT_TRUE(world.h.ok());
  world.set_language(language);
  const AquariumEventTimersService service(world.context());
  Record bush = AquariumPlantRuntime::create_basic_bush(world.context());
  bush["plant_uid"] = "p1";
  const Record slot{{"fish", {fish("mum", "female", 7200, {{"pregnancy_finish_unix", NOW + 4000}}), fish("kid", "male", 200)}},
                    {"plants", {bush}}};
  // The records come from the real service instead of the event() helper, so the titles drawn are
  // the translated ones and their true lengths are checked.
  std::vector<Record> events = service.collect_actionable_events(slot, "jar3l");
  // Rare visits and species unlocks come from separate static calls, so they are appended by hand
  // to give the panel more kinds of card.
  for (const Record& e : AquariumEventTimersService::rare_visit_events(
           {{{"rare_id", "rare_guest_uncle_bulb"}, {"title_key", "rare_fish.rare_guest_uncle_bulb.title"}, {"leaves_at", NOW + 7000}}}, NOW)) {
    events.push_back(e);
  }
  for (const Record& e : AquariumEventTimersService::species_unlock_events(
           "fish_05_bubble_loach", {{"started", true}, {"unlock_at_unix", NOW + 86000}}, NOW)) {
    events.push_back(e);
  }
  world.panel->set_events(events);
  world.panel->open_panel();
  // Lets the opening animation finish first, so the frame is checked at full height.
  world.h.advance_seconds(0.5);
  world.h.draw({0.55, 0.75, 0.80, 1});
  test::check_frame(world.h, *world.panel, language, capture_path("events_panel_" + language + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Languages, EventsPanelInEveryLanguage, ::testing::Values("ru", "en", "es", "tr"));

}  // namespace
}  // namespace aq::timers_test
