/*
 * Checks one timer row of the residents window by itself: its text, its speed-up button, the
 * request it sends and the speed-ups it reports. A row is given a fish index and a kind and works
 * out its text from the place and the clock, so a test fills the place first, builds the row, and
 * calls refresh after moving the clock. A breed row covers pregnancy as well as the cooldowns and
 * picks the timer that is running.
 */
#include <gtest/gtest.h>

#include "aquarium/timers/resident_timer_row.hpp"
#include "aquarium/timers/timers_test_world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace aq::timers_test {
namespace {

constexpr int64_t NOW = TimersWorld::NOW;

struct RowWorld : TimersWorld {
  RowWorld() { set_language("ru"); }
  // The row gets a plain pointer to the state this world owns, so it must not be used after the
  // world is gone.
  std::unique_ptr<ResidentTimerRow> row(int64_t fish_index, const std::string& kind) {
    return std::make_unique<ResidentTimerRow>(
        ResidentTimerRow::Setup{state.get(), SLOT, fish_index, kind, "Котофиш"});
  }
  static std::string value(const ResidentTimerRow& row) { return row.get_node_as<Label>("Value")->text(); }
  // Emits the signal without asking whether the button is shown, so the row itself has to hold
  // back when there is nothing to speed up.
  static void press(ResidentTimerRow& row) { row.get_node_as<Button>("SpeedupButton")->pressed.emit(); }
};

// One fish with the texts expected from its three rows. There is no flag for a button on the age
// row, because none is expected there in any case.
struct RowCase {
  const char* what;
  Record fish;
  const char* growth;
  const char* breed;
  const char* age;
  bool growth_button;
  bool breed_button;
};

// Aging starts at 96 h, so a fish 60 s old has 3 days, 23 h and 59 min ahead, shown by its two
// largest units, and one 2 h old has 3 days 22 h. A female both pregnant and resting shows the
// birth, not the rest.
TEST(ResidentTimerRow, shows_the_value_and_button_of_each_row_by_the_fish_state) {
  RowWorld world;
  // 0.05 h of stress adds 180 s of age, so the stressed fry stands at 240 of 360 s with 2 minutes
  // left. For the dead fish the breed row ignores the pregnancy still stored in its record.
  const RowCase cases[] = {
      {"fry a minute old", fish("f", "female", 60), "Взрослеет через 5м 0с", "Сначала рыба должна стать взрослой.",
       "До старения: 3д 23ч", true, false},
      {"pregnant and resting female", fish("f", "female", 7200, {{"pregnancy_finish_unix", NOW + 90}, {"female_ready_unix", NOW + 4000}}),
       "Рыба уже взрослая.", "Малёк появится через 1м 30с", "До старения: 3д 22ч", false, true},
      {"resting female", fish("f", "female", 7200, {{"female_ready_unix", NOW + 4000}}), "Рыба уже взрослая.",
       "Восстановление: 1ч 6м", "До старения: 3д 22ч", false, true},
      {"ready male", fish("m", "male", 7200, {{"male_ready_unix", NOW - 1}}), "Рыба уже взрослая.",
       "Самец готов к размножению.", "До старения: 3д 22ч", false, false},
      {"resting male", fish("m", "male", 7200, {{"male_ready_unix", NOW + 61}}), "Рыба уже взрослая.",
       "Самец восстановится через 1м 1с", "До старения: 3д 22ч", false, true},
      {"stranger", fish("x", "other", 7200), "Рыба уже взрослая.", "Пол не определён.", "До старения: 3д 22ч", false, false},
      {"weak", fish("w", "male", 100 * 3600), "Рыба уже взрослая.", "Сначала рыба должна стать взрослой.",
       "Старая стадия. Цена уже снижается.", false, false},
      {"dead", fish("d", "female", 200 * 3600, {{"pregnancy_finish_unix", NOW + 900}}), "Рыба уже взрослая.",
       "Сначала рыба должна стать взрослой.", "Рыба уже погибла.", false, false},
      {"stressed fry", fish("s", "male", 60, {{"stress_age_hours", 0.05}}), "Взрослеет через 2м 0с",
       "Сначала рыба должна стать взрослой.", "До старения: 3д 23ч", true, false},
      // In the last 10 s the button stays; the speed-up rules refuse its request.
      {"fry about to grow", fish("f", "male", 350), "Взрослеет через 10с", "Сначала рыба должна стать взрослой.",
       "До старения: 3д 23ч", true, false},
      {"birth in 10 s", fish("f", "female", 7200, {{"pregnancy_finish_unix", NOW + 10}}), "Рыба уже взрослая.",
       "Малёк появится через 10с", "До старения: 3д 22ч", false, true},
      {"resting male for 5 s more", fish("m", "male", 7200, {{"male_ready_unix", NOW + 5}}), "Рыба уже взрослая.",
       "Самец восстановится через 5с", "До старения: 3д 22ч", false, true},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.what);
    world.set_place({c.fish});
    const auto growth = world.row(0, "growth");
    const auto breed = world.row(0, "breed");
    const auto age = world.row(0, "age");
    EXPECT_EQ(RowWorld::value(*growth), c.growth);
    EXPECT_EQ(RowWorld::value(*breed), c.breed);
    EXPECT_EQ(RowWorld::value(*age), c.age);
    EXPECT_EQ(growth->is_speedup_shown(), c.growth_button);
    EXPECT_EQ(breed->is_speedup_shown(), c.breed_button);
    EXPECT_FALSE(age->is_speedup_shown());
  }
}

// The fry is 160 s old after the first step, with 200 s left, and 360 s after the second. That
// lands exactly on the adult age, which already counts as grown.
TEST(ResidentTimerRow, relabels_the_countdown_in_place_and_drops_the_button_at_the_end) {
  RowWorld world;
  world.set_place({fish("f", "male", 60)});
  const auto growth = world.row(0, "growth");
  EXPECT_EQ(growth->get_node_as<Label>("Title")->text(), "Рост");
  world.clock.advance(100);
  growth->refresh();
  EXPECT_EQ(RowWorld::value(*growth), "Взрослеет через 3м 20с");
  EXPECT_TRUE(growth->is_speedup_shown());
  world.clock.advance(200);
  growth->refresh();
  EXPECT_EQ(RowWorld::value(*growth), "Рыба уже взрослая.");
  EXPECT_FALSE(growth->is_speedup_shown());
}

TEST(ResidentTimerRow, a_press_sends_the_request_of_the_running_timer) {
  RowWorld world;
  world.set_place({fish("mum", "female", 7200, {{"pregnancy_finish_unix", NOW + 900}, {"female_ready_unix", NOW + 4000}}),
                   fish("kid", "male", 60)});
  std::vector<Record> sent;
  auto breed = world.row(0, "breed");
  auto growth = world.row(1, "growth");
  for (ResidentTimerRow* row : {breed.get(), growth.get()}) {
    row->speedup_requested.connect([&](const Record& r) { sent.push_back(r); });
    RowWorld::press(*row);
  }
  ASSERT_EQ(sent.size(), 2u);
  // The kind is that of the running timer, not of the row: a breed row sends pregnancy, and the
  // key and title follow it.
  EXPECT_EQ(sent[0], (Record{{"kind", "pregnancy"},
                             {"timer_key", "fish:mum:pregnancy"},
                             {"fish_uid", "mum"},
                             {"title", "Беременность"},
                             {"subject", "Котофиш"},
                             {"source", "residents_popup"},
                             {"timer_label", "размножения"}}));
  EXPECT_EQ(rec::get_string(sent[1], "kind"), "growth");
  EXPECT_EQ(rec::get_string(sent[1], "title"), "Рост");
  // The request holds no finish time, so a coin check on it needs the offer to learn how much time
  // is left.
  EXPECT_FALSE(rec::has(sent[1], "finish_unix"));

  // After the birth and the rest, the breeding row has nothing to speed up.
  world.clock.advance(5000);
  // After 5000 s both the birth at 900 and the rest at 4000 are over. refresh is not called in
  // between, so the press has to look at the fish again instead of relying on what was last drawn.
  RowWorld::press(*breed);
  EXPECT_EQ(sent.size(), 2u);
}

// A row reports a speed-up only when both the fish and the timer are its own. The third signal
// fits neither: growth is not the breed row's timer, and mum is not the growth row's fish.
TEST(ResidentTimerRow, reports_a_speed_up_of_its_own_timer_with_the_coins_it_cost) {
  RowWorld world;
  world.set_place({fish("mum", "female", 7200, {{"pregnancy_finish_unix", NOW + 900}}), fish("kid", "male", 60)});
  // Declared before the rows, so it outlives the rows that watch it.
  Signal<const Record&, const Record&> applied;
  auto breed = world.row(0, "breed");
  auto growth = world.row(1, "growth");
  std::vector<std::string> heard;
  for (ResidentTimerRow* row : {breed.get(), growth.get()}) {
    row->watch_applied_speedups(applied);
    row->speedup_applied.connect([&, row](const Record&, const Record&) { heard.push_back(row->timer_kind()); });
    // row is captured by value because the loop variable is gone by the time the signal fires.
    row->coins_spent.connect([&, row](int64_t price) { heard.push_back(row->timer_kind() + " " + std::to_string(price)); });
  }
  applied.emit(Record{{"kind", "pregnancy"}, {"fish_uid", "mum"}}, Record{{"changed", true}, {"price", 12}});
  applied.emit(Record{{"kind", "growth"}, {"fish_uid", "kid"}}, Record{{"changed", true}});
  applied.emit(Record{{"kind", "growth"}, {"fish_uid", "mum"}}, Record{{"changed", true}, {"price", 6}});
  // speedup_applied comes before coins_spent. The growth result has no price, so coins_spent stays
  // silent for it.
  EXPECT_EQ(heard, (std::vector<std::string>{"breed", "breed 12", "growth"}));
}

TEST(ResidentTimerRow, stays_quiet_over_a_missing_place_fish_or_game_state) {
  RowWorld world;
  world.set_place({fish("a", "male", 60)});
  world.place()["fish"].push_back("not a fish");
  // -1 and 7 lie outside the list, and 1 is the text pushed straight into the place, past
  // set_place. The row stays blank and its button sends nothing.
  for (const int64_t index : {int64_t{-1}, int64_t{1}, int64_t{7}}) {
    auto row = world.row(index, "growth");
    EXPECT_EQ(RowWorld::value(*row), "");
    EXPECT_FALSE(row->is_speedup_shown());
    int sent = 0;
    row->speedup_requested.connect([&](const Record&) { ++sent; });
    RowWorld::press(*row);
    EXPECT_EQ(sent, 0);
  }
  // With the registered state removed and a null one passed in, the row has no game state to read.
  // Building and refreshing it must still work and leave the text blank.
  world.services.remove(GameState::SERVICE_NAME);
  ResidentTimerRow orphan(ResidentTimerRow::Setup{nullptr, 0, 0, "breed", ""});
  orphan.refresh();
  EXPECT_EQ(RowWorld::value(orphan), "");
}

}  // namespace
}  // namespace aq::timers_test
