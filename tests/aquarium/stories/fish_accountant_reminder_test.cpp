/*
 * Checks the reminder that inspects the fish and meters of the current place and offers one piece
 * of advice with a jump button. Each test arranges the place record held by the host, then either
 * asks for the automatic reminder or builds the advice directly, and reads back what the test
 * window and the host's jump list recorded. The automatic path works once per reminder object, so
 * checks made after it has shown go through the advice builder.
 */
#include "aquarium/stories/fish_accountant_reminder.hpp"

#include <gtest/gtest.h>

#include "aquarium/stories/story_test_host.hpp"
#include "rules/aquarium/aquarium_scene_rules.hpp"

namespace aq::stories_test {
namespace {

// The age becomes a birth time counted back from the host's start time: 30 hours gives a birth
// 108000 seconds before START_UNIX. Creation and birth share that moment, so a fish's age depends
// on this one argument.
Record fish(const std::string& uid, double age_hours, const std::string& sex = "female") {
  const int64_t born = StoryTestHost::START_UNIX - static_cast<int64_t>(age_hours * 3600);
  return Record{{"fish_uid", uid}, {"species_id", "kotfish"}, {"sex", sex}, {"color_id", "kot_green"},
                {"created_unix", born}, {"born_unix", born}};
}

struct AccountantTest : testing::Test {
  StoryTestHost host;
  FishAccountantReminder* accountant = nullptr;

  void SetUp() override {
    accountant = &host.screen->add<FishAccountantReminder>(host);
    // The popup is built up front so that window() has something to find even in tests where
    // nothing is expected to open.
    accountant->ensure_accountant_popup();
    // Both meters start high, so water and hunger give no advice until a test lowers them.
    host.place()["water_state"] = 90.0;
    host.place()["hunger_value"] = 90.0;
  }
  StandInAccountant* window() { return host.window<StandInAccountant>(FishAccountantReminder::WINDOW_NAME); }
  // The limit is asked from the rules instead of being written as a number, so the full-place test
  // follows a change in the rules.
  int64_t birth_limit() {
    return AquariumSceneRules(host.state->rule_context(), host.state.get()).get_current_birth_limit("cup");
  }
  // Replaces the whole list; the first dead entries are 200 hours old, which the rules count as
  // dead, and the others 30. fill_place(3, 2) makes f0 and f1 dead and leaves f2 alive.
  void fill_place(int count, int dead) {
    Record list = Record::array();
    for (int i = 0; i < count; ++i) list.push_back(fish("f" + std::to_string(i), i < dead ? 200 : 30));
    host.place()["fish"] = list;
  }
};

TEST_F(AccountantTest, TwoDeadFishGreetOnceWithTheirNumberAndTheJumpOpensTheCare) {
  fill_place(3, 2);
  accountant->maybe_show_accountant_reminder_once();
  ASSERT_EQ(window()->opens.size(), 1u);
  const Record& advice = window()->advice;
  EXPECT_EQ(advice["severity"], "critical");
  EXPECT_EQ(advice["title"], "Рыбный бухгалтер кашляет");
  EXPECT_EQ(advice["body"], "В аквариуме есть мёртвые рыбки: 2.\n\nИх лучше убрать через “Уход”, иначе это уже не "
                            "менеджмент, а музей неловкости.");
  EXPECT_EQ(advice["button_text"], "Открыть уход");
  window()->press_jump();
  EXPECT_EQ(host.jumps, (std::vector<StoryJump>{StoryJump::Care}));
  // The dead fish are still there, so only the once-per-object rule keeps the count of openings at
  // one.
  accountant->maybe_show_accountant_reminder_once();
  EXPECT_EQ(window()->opens.size(), 1u);
}

TEST_F(AccountantTest, AFullPlaceShowsItsCountAndLimitAndLeadsToTheResidents) {
  fill_place(static_cast<int>(birth_limit()), 0);
  accountant->maybe_show_accountant_reminder_once();
  ASSERT_EQ(window()->opens.size(), 1u);
  const std::string limit = std::to_string(birth_limit());
  // rfind with position 0 can match only at index 0, so this is a prefix check and leaves the rest
  // of the text free to change.
  EXPECT_EQ(window()->advice["body"].get<std::string>().rfind("Сейчас рыб: " + limit + " / " + limit + ".\n\nНовые мальки", 0),
            0u);
  window()->press_jump();
  EXPECT_EQ(host.jumps, (std::vector<StoryJump>{StoryJump::Residents}));
  // Dead fish in a full place: the dead-fish advice wins.
  fill_place(static_cast<int>(birth_limit()), 1);
  // Built directly because the reminder has already been shown in this test and would not open
  // again.
  EXPECT_EQ(accountant->build_accountant_advice()["action_id"], "open_care");
}

TEST_F(AccountantTest, AnOpenWindowAtEntryOrAQuietPlaceShowsNothing) {
  fill_place(2, 1);
  // A dead fish alone would call for critical advice, so the open window is what holds this first
  // call back.
  host.other_window_open = true;
  accountant->maybe_show_accountant_reminder_once();
  host.other_window_open = false;
  // The dead fish goes before the second call, which then meets an empty place. Its advice is
  // merely soft, and neither a window nor the shown mark is expected.
  fill_place(0, 0);
  accountant->maybe_show_accountant_reminder_once();
  EXPECT_TRUE(window()->opens.empty());
  EXPECT_FALSE(accountant->auto_shown());
}

TEST_F(AccountantTest, TheQuieterOutcomesFollowTheirOrder) {
  // The cases share one place and run in this order: the hungry case relies on the two fish left
  // by the dirty water case.
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* severity;
    const char* action;
    const char* body_start;
  } cases[] = {
      {"empty", [&] { fill_place(0, 0); }, "soft", "open_fish_shop", "В аквариуме пока нет рыб."},
      {"one fish", [&] { fill_place(1, 0); }, "soft", "open_fish_shop", "Сейчас рыб: 1 / "},
      {"dirty water",
       [&] {
         // Two living fish keep the empty and one-fish advice out of the way. The fraction checks
         // that 30.4 is written as a whole 30%.
         fill_place(2, 0);
         host.place()["water_state"] = 30.4;
       },
       "warning", "open_care", "Чистота воды: 30%."},
      {"hungry",
       [&] {
         // The water is restored first so that hunger is the only low meter.
         host.place()["water_state"] = 90.0;
         host.place()["hunger_value"] = 20.0;
       },
       "warning", "open_care", "Сытость: 20%."},
  };
  for (const Case& c : cases) {
    c.arrange();
    const Record advice = accountant->build_accountant_advice();
    SCOPED_TRACE(c.name);
    EXPECT_EQ(advice["severity"], c.severity);
    EXPECT_EQ(advice["action_id"], c.action);
    EXPECT_EQ(advice["body"].get<std::string>().rfind(c.body_start, 0), 0u) << advice["body"];
    EXPECT_FALSE(advice["title"].get<std::string>().empty());
  }
}

TEST(AccountantWithoutLayer, TheReminderMarksItselfShownAndOpensNothing) {
  StoryTestHost host;
  host.no_ui_layer = true;
  auto& accountant = host.screen->add<FishAccountantReminder>(host);
  // A dead fish guarantees there is advice to give, so the missing layer is the reason nothing
  // opens. The attempt still counts as shown.
  host.place()["fish"] = Record::array({fish("dead", 200)});
  accountant.maybe_show_accountant_reminder_once();
  EXPECT_TRUE(accountant.auto_shown());
  EXPECT_EQ(host.screen->ui_layer()->find_child(FishAccountantReminder::WINDOW_NAME), nullptr);
}

}  // namespace
}  // namespace aq::stories_test
