/*
 * Exercises the developer tools of the events panel, either by direct calls or through the signals
 * the panel emits. Each tool works on the aquarium of the open scene and reports through a card in
 * the panel's list, so the tests compare both the saved fish and the text of the last developer
 * card. The developer gate guards the tools, and the breeding switch decides which panel signals
 * are answered and whether life-stage timers are listed. Opening a scene, setting gate and switch,
 * and refreshing the panel must happen in that order before the cards are read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "aquarium/screen/developer/developer_switches.hpp"
#include "aquarium/screen/developer/events_panel_developer_tools.hpp"
#include "aquarium/screen/scene_windows.hpp"
#include "aquarium/screen/screen_test_world.hpp"
#include "aquarium/timers/aquarium_event_timers_panel.hpp"
#include "aquarium/timers/timers_test_world.hpp"
#include "engine/ui/label.hpp"
#include "rules/aquarium/aquarium_scene_rules.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/fish/fish_factory.hpp"
#include "state/time_service.hpp"

namespace aq::screen_test {
namespace {

using timers_test::fish;

constexpr int64_t HOUR = 3600;
const std::string DEBUG_MARK = "DEBUG — ";

// Holds one world at a time, with helpers that read the panel's cards and the saved fish. Scenes,
// nodes and tools obtained through it live only until reset_world().
struct EventsPanelDevTools : ::testing::Test {
  std::unique_ptr<ScreenWorld> world_ = std::make_unique<ScreenWorld>();
  ScreenWorld& world() { return *world_; }
  // Starts the next case of a table on a new save.
  void reset_world() {
    // The old world is destroyed before the new one is built. A plain assignment would construct
    // the second while the first still existed.
    world_.reset();
    world_ = std::make_unique<ScreenWorld>();
  }

  // Opens a 3-litre jar with these fish under the given gate and breeding switch.
  AquariumScene& open(const Record& fish_list, DeveloperGate gate = {true, true}, bool breeding_switch = true) {
    AquariumScene& scene = world().open("jar3l", {{"fish", fish_list}});
    world().dismiss_story_windows();
    world().state->developer_gate = gate;
    scene.developer_switches().debug_breeding_tools_enabled = breeding_switch;
    scene.refresh_event_timers_panel();
    return scene;
  }
  EventsPanelDeveloperTools& tools() { return world().scene()->panel_developer_tools(); }
  Node* cards() { return world().scene()->windows().events_panel()->get_node("Root/List/Cards"); }
  // The developer messages the panel shows, oldest first.
  std::vector<std::string> messages() {
    // Cards without the text label or without the marker are skipped, so ordinary timer cards do
    // not count. For "DEBUG — Basic pair: x" the result is "Basic pair: x"; find() and size() both
    // count bytes, which keeps the cut right despite the multi-byte dash.
    std::vector<std::string> out;
    for (const auto& card : cards()->children()) {
      const auto* text = card->get_node_as<Label>("Margin/Row/Text");
      const size_t at = text != nullptr ? text->text().find(DEBUG_MARK) : std::string::npos;
      if (at != std::string::npos) out.push_back(text->text().substr(at + DEBUG_MARK.size()));
    }
    return out;
  }
  std::string last_message() {
    const std::vector<std::string> all = messages();
    // With no developer card the result is empty, because back() on an empty vector is undefined.
    return all.empty() ? "" : all.back();
  }
  int64_t now() { return TimeService::get_unix_now(world().clock); }
  Record pair() { return Record::array({fish("m", "male", 2 * HOUR), fish("f", "female", 2 * HOUR)}); }
  // Returns a pointer into saved_, or null when no fish has that uid. Each call overwrites saved_,
  // so a pointer from an earlier call is no longer valid; callers use it at once or copy the
  // record.
  const Record* saved_fish(const std::string& uid) {
    saved_ = world().saved_place();
    for (const Record& f : saved_["fish"]) {
      if (rec::get_string(f, "fish_uid") == uid) return &f;
    }
    return nullptr;
  }
  Record saved_;
};

TEST_F(EventsPanelDevTools, the_card_shows_only_in_a_debug_build_with_the_developer_tools_on) {
  struct Case {
    DeveloperGate gate;
    bool card;
  };
  // Only the row with both gate values true expects the card. One value alone is not enough,
  // whichever it is.
  for (const Case c : {Case{{false, true}, false}, Case{{true, false}, false}, Case{{true, true}, true}}) {
    SCOPED_TRACE(testing::Message() << "tools " << c.gate.show_debug_tools << " debug " << c.gate.debug_build);
    reset_world();
    AquariumScene& scene = world().open("jar3l", {{"fish", pair()}});
    world().state->developer_gate = c.gate;
    scene.refresh_event_timers_panel();
    Node* list = scene.windows().events_panel()->get_node("Root/List/Cards");
    EXPECT_EQ(list->find_child("DebugCard") != nullptr, c.card);
    // A request that still arrives outside the gate changes nothing.
    scene.developer_switches().debug_breeding_tools_enabled = true;
    scene.panel_developer_tools().fast_pregnancy("");
    scene.panel_developer_tools().spawn_basic_pair();
    // With the gate open the basic pair brings 2 fish to 4, while the fast pregnancy adds none
    // yet. With it closed the two original fish remain.
    EXPECT_EQ(world().place()["fish"].size(), c.card ? 4u : 2u);
  }
}

TEST_F(EventsPanelDevTools, with_the_breeding_switch_off_only_the_first_cycle_page_answers) {
  AquariumScene& scene = open(pair(), {true, true}, false);
  AquariumEventTimersPanel& panel = *scene.windows().events_panel();
  // The requests go through the panel's signals and not through tools(), because the breeding
  // switch is expected to stop them on that path.
  panel.debug_signals.debug_fast_pregnancy_requested.emit("");
  panel.debug_signals.debug_spawn_basic_pair_requested.emit();
  panel.debug_signals.debug_finish_fish_03_unlock_requested.emit();
  panel.debug_finish_event_requested.emit(Record{{"kind", "growth"}, {"fish_uid", "m"}});
  EXPECT_EQ(rec::get_int(world().place()["fish"][1], "pregnancy_finish_unix"), 0);
  EXPECT_EQ(world().place()["fish"].size(), 2u);
  EXPECT_FALSE(world().state->is_fish_species_unlocked(FishFactory::MOSQUITO_TAIL_SPECIES_ID));
  EXPECT_FALSE(scene.has_any_modal_popup_open());
  // The first-cycle page is the exception: it opens a window even with the switch off. The check
  // just before proves that no window was open already.
  panel.debug_signals.debug_show_first_cycle_complete_requested.emit();
  EXPECT_TRUE(scene.has_any_modal_popup_open());
}

TEST_F(EventsPanelDevTools, each_tool_changes_the_saved_aquarium_and_reports_into_the_panel) {
  // The expected colour is taken from the catalog, since the next-color tool starts at its first
  // entry in a new world.
  const std::string first_color = FishColorCatalog::get_all_color_ids().front();
  struct Case {
    const char* name;
    std::function<void(EventsPanelDeveloperTools&)> act;
    size_t fish_count;
    std::string message_start;
  };
  // The counts include the two parents: a newborn or a next-color fry makes 3, a pair makes 4, and
  // the roll of 100 births stays at 2 because it only reports statistics.
  const std::vector<Case> cases = {
      {"test newborn", [](auto& t) { t.spawn_test_newborn("kot_ruby"); }, 3, "Debug-малёк создан: kot_ruby | "},
      {"basic pair", [](auto& t) { t.spawn_basic_pair(); }, 4, "Basic pair: "},
      {"rare pair", [](auto& t) { t.spawn_same_rare_pair(); }, 4, "Rare pair: kot_ruby / kot_ruby"},
      {"roll 100", [](auto& t) { t.roll_100_births(); }, 2, "Roll 100 kot_green + kot_green: colors={"},
      {"next color", [](auto& t) { t.spawn_next_color(); }, 3, "Next color fry: " + first_color},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each tool starts from a new save, so neither fish nor developer messages from the case
    // before can satisfy the checks.
    reset_world();
    open(pair());
    c.act(tools());
    EXPECT_EQ(world().saved_place()["fish"].size(), c.fish_count);
    // rfind() with position 0 matches only at the start, which makes this a prefix test. The rest
    // of the message may vary.
    EXPECT_EQ(last_message().rfind(c.message_start, 0), 0u) << last_message();
  }
}

TEST_F(EventsPanelDevTools, fast_pregnancy_makes_the_first_free_female_due_in_three_seconds) {
  open(pair());
  tools().fast_pregnancy("kot_ruby");
  // The female is copied because the later lookup of the male overwrites saved_, which the
  // returned pointer refers to.
  const Record female = *saved_fish("f");
  EXPECT_EQ(rec::get_int(female, "pregnancy_finish_unix"), now() + 3);
  EXPECT_EQ(rec::get_string(female, "pregnant_male_uid"), "m");
  EXPECT_EQ(rec::get_string(female, "pregnancy_debug_forced_color_id"), "kot_ruby");
  EXPECT_TRUE(female["pregnancy_quality_context"].is_object());
  // Pairing also puts the male on a cooldown that ends after the current time.
  EXPECT_GT(rec::get_int(*saved_fish("m"), "male_ready_unix"), now());
  EXPECT_EQ(last_message(), "Debug-беременность: роды через 3с");

  // A second press finds no free female; an unknown colour leaves no forced colour behind.
  tools().fast_pregnancy("no_such_color");
  EXPECT_EQ(last_message(), "Нет пары для debug-беременности");
  // Four seconds pass the three-second due time, so the two parents and one newborn make 3 fish.
  world().wait(4.0);
  EXPECT_EQ(world().saved_place()["fish"].size(), 3u);
}

TEST_F(EventsPanelDevTools, finish_all_pregnancies_brings_the_births_now) {
  Record fish_list = pair();
  // The birth is set ten hours ahead, so a newborn right after the call can come only from the
  // tool.
  fish_list[1]["pregnancy_finish_unix"] = ScreenWorld::NOW + 10 * HOUR;
  fish_list[1]["pregnant_male_uid"] = "m";
  open(fish_list);
  tools().finish_all_pregnancies();
  // The check is a lower bound, two parents and at least one newborn, so it does not depend on the
  // size of the brood.
  EXPECT_GE(world().saved_place()["fish"].size(), 3u);
  EXPECT_EQ(rec::get_int(*saved_fish("f"), "pregnancy_finish_unix"), 0);
}

TEST_F(EventsPanelDevTools, tools_refuse_without_room_or_pair_and_next_color_still_advances) {
  // A lone male leaves room in the jar but no pair, so these refusals are about the missing
  // partner.
  open(Record::array({fish("m", "male", 2 * HOUR)}));
  tools().spawn_next_color();
  EXPECT_EQ(last_message(), "Нет пары для debug next color");
  // The colour index moves from 0 to 1 although no fry was made, so a refusal does not hold the
  // tool on the same colour.
  EXPECT_EQ(tools().next_color_index(), 1);
  tools().spawn_test_newborn("");
  EXPECT_EQ(last_message(), "Нет пары для debug-малька");
  tools().roll_100_births();
  EXPECT_EQ(last_message(), "Нет пары для roll 100");

  Record crowd = Record::array();
  // The limit is read before reset_world(), which destroys the scene that supplies it.
  const int64_t limit = world().scene()->scene_rules().get_current_birth_limit("jar3l");
  // Sexes alternate, female on even numbers and male on odd ones, so partners are present and the
  // lack of room is what must cause the refusal.
  for (int64_t i = 0; i < limit; ++i) crowd.push_back(fish("x" + std::to_string(i), i % 2 ? "male" : "female", 2 * HOUR));
  reset_world();
  open(crowd);
  tools().fast_pregnancy("");
  EXPECT_EQ(last_message(), "Нет места для debug-беременности");
  tools().spawn_basic_pair();
  EXPECT_EQ(last_message(), "Нет места для debug basic pair");
  tools().spawn_next_color();
  EXPECT_EQ(last_message(), "Нет места для debug next color");
  EXPECT_EQ(world().saved_place()["fish"].size(), static_cast<size_t>(limit));
}

TEST_F(EventsPanelDevTools, the_species_unlock_tools_finish_and_reset_each_species) {
  open(pair());
  // The two arrays run in parallel: names[i] is the title that the panel message must show for
  // species[i]. Finishing comes before the reset, so that the reset has an unlock to undo.
  const char* species[] = {FishFactory::MOSQUITO_TAIL_SPECIES_ID, FishFactory::PUDDLE_PANCAKE_SPECIES_ID,
                           FishFactory::BUBBLE_LOACH_SPECIES_ID};
  const char* names[] = {"Мушкохвост", "Лужеблин", "Пузыревьюн"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(species[i]);
    tools().finish_species_unlock(species[i]);
    EXPECT_TRUE(world().state->is_fish_species_unlocked(species[i]));
    EXPECT_EQ(last_message(), std::string("") + names[i] + ": unlock завершён");
    tools().reset_species_unlock(species[i]);
    EXPECT_FALSE(world().state->is_fish_species_unlocked(species[i]));
    EXPECT_EQ(last_message(), std::string("") + names[i] + ": unlock сброшен");
  }
  // An unlock entry of the events list that names no species finishes the third one.
  tools().finish_event(Record{{"kind", "fish_species_unlock"}});
  EXPECT_TRUE(world().state->is_fish_species_unlocked(FishFactory::MOSQUITO_TAIL_SPECIES_ID));
  EXPECT_FALSE(world().state->is_fish_species_unlocked(FishFactory::PUDDLE_PANCAKE_SPECIES_ID));
}

TEST_F(EventsPanelDevTools, finishing_one_timer_moves_that_fish_to_now) {
  struct Case {
    const char* kind;
    const char* key;
    int64_t (*expected)(int64_t now);
  };
  const Case cases[] = {
      {"female_cooldown", "female_ready_unix", [](int64_t now) { return now; }},
      {"male_cooldown", "male_ready_unix", [](int64_t now) { return now; }},
  };
  // Both parents rest for five more hours, and the fry is young enough for its growth timer to be
  // running, so each finish request has a timer to end.
  Record fish_list = pair();
  fish_list[1]["female_ready_unix"] = ScreenWorld::NOW + 5 * HOUR;
  fish_list[0]["male_ready_unix"] = ScreenWorld::NOW + 5 * HOUR;
  fish_list.push_back(fish("fry", "female", 10));
  open(fish_list);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::string uid = std::string(c.kind) == "male_cooldown" ? "m" : "f";
    tools().finish_event(Record{{"kind", c.kind}, {"fish_uid", uid}, {"title", "Отдых"}, {"subject", "Кот"}});
    // A ready time at or before now passes, since either one means that the rest is over.
    EXPECT_LE(rec::get_int(*saved_fish(uid), c.key), c.expected(now()));
    EXPECT_EQ(messages().back(), "✅ Завершено: Отдых — Кот");
  }
  tools().finish_event(Record{{"kind", "growth"}, {"fish_uid", "fry"}, {"subject", "Малёк"}});
  EXPECT_EQ(FishEconomy::get_state(*saved_fish("fry"), now()), "adult");
  // This event has no title, so the message falls back to the general word "Событие".
  EXPECT_EQ(last_message(), "✅ Завершено: Событие — Малёк");
  // The same fry is used again: it became an adult just above, and finishing its death timer now
  // turns it dead.
  tools().finish_event(Record{{"kind", "death"}, {"fish_uid", "fry"}});
  EXPECT_EQ(FishEconomy::get_state(*saved_fish("fry"), now()), "dead");

  // A pregnancy finished now is born in the live step that follows at once.
  tools().fast_pregnancy("");
  world().h.step();  // the screen runs one live step a frame
  tools().finish_event(Record{{"kind", "pregnancy"}, {"fish_uid", "f"}});
  // The dead fry is still in the saved list, so the two parents, the fry and the newborn make 4.
  EXPECT_EQ(world().saved_place()["fish"].size(), 4u);
}

TEST_F(EventsPanelDevTools, a_finish_request_that_cannot_act_reports_why_and_changes_nothing) {
  open(pair());
  // A full copy of the saved place is kept, so the comparison at the end catches a change in any
  // field and not just in the fish count.
  const Record before = world().saved_place();
  struct Case {
    Record event;
    const char* message;
  };
  // Each row fails for its own reason: no fish uid, an unknown kind for a fish that exists, a
  // known kind for a fish that does not, and an unknown species.
  const Case cases[] = {
      {Record{{"kind", "growth"}}, "⚠ Не удалось: у события нет fish_uid."},
      {Record{{"kind", "sleep"}, {"fish_uid", "m"}}, "⚠ Неизвестный тип события: sleep"},
      {Record{{"kind", "growth"}, {"fish_uid", "sold"}}, "⚠ Рыба для события не найдена."},
      {Record{{"kind", "fish_species_unlock"}, {"species_id", "whale"}}, "⚠ Неизвестный вид: whale"},
  };
  for (const Case& c : cases) {
    tools().finish_event(c.event);
    EXPECT_EQ(last_message(), c.message);
  }
  EXPECT_EQ(world().saved_place(), before);
  EXPECT_FALSE(world().state->is_fish_species_unlocked(FishFactory::MOSQUITO_TAIL_SPECIES_ID));
}

TEST_F(EventsPanelDevTools, the_life_stage_timers_join_the_list_only_with_the_breeding_switch) {
  AquariumScene& scene = open(pair(), {true, true}, false);
  // The cards are fetched again on each call, so the check after the refresh sees the list as it
  // is then.
  auto has_aging_card = [&] {
    for (const auto& card : cards()->children()) {
      if (card->name().find("aging_") != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_FALSE(has_aging_card());
  scene.developer_switches().debug_breeding_tools_enabled = true;
  scene.refresh_event_timers_panel();
  EXPECT_TRUE(has_aging_card());
}

}  // namespace
}  // namespace aq::screen_test
