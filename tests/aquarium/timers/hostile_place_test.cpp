/*
 * Runs the timer list, its panel, the offer flow and the resident rows over one place filled with
 * malformed fish and plants. The events are collected once and then fed one by one to the offer
 * flow and the coin speed-up, so later events meet a place that earlier ones may have changed.
 * Coins may leave only for a real change and exactly by the price reported, and no row may show a
 * negative time.
 */
#include <gtest/gtest.h>

#include "aquarium/timers/aquarium_event_timers_panel.hpp"
#include "aquarium/timers/aquarium_event_timers_service.hpp"
#include "aquarium/timers/aquarium_speedup_offer_popup.hpp"
#include "aquarium/timers/aquarium_timer_speedup_service.hpp"
#include "aquarium/timers/resident_timer_row.hpp"
#include "aquarium/timers/speedup_offer_flow.hpp"
#include "aquarium/timers/timers_test_world.hpp"
#include "engine/ui/label.hpp"

namespace aq::timers_test {
namespace {

constexpr int64_t NOW = TimersWorld::NOW;

// Unknown ids, wrong kinds of value, timers at the ends of time and far more fish than a jar holds.
std::vector<Record> hostile_fish() {
  std::vector<Record> out{
      {{"fish_uid", "a"}, {"species_id", "no_such_fish"}, {"color_id", "no_such_colour"}, {"sex", "female"},
       {"created_unix", INT64_MIN}, {"pregnancy_finish_unix", INT64_MAX}, {"female_ready_unix", "soon"}},
      {{"fish_uid", "b"}, {"sex", 3}, {"created_unix", INT64_MAX}, {"male_ready_unix", -1e300}, {"stress_age_hours", "x"}},
      {{"fish_uid", "c"}, {"species_id", "kotfish"}, {"sex", "male"}, {"created_unix", NOW - 60}, {"male_ready_unix", 1e300},
       {"quality", "high"}, {"position_norm", 5}},
      {{"fish_uid", 17}, {"species_id", Record::array()}, {"created_unix", Record::object()}},
      Record("not a fish"),
  };
  // Well-formed fish, 60 s apart in age: the first six, 0 to 300 s old, are still growing and the
  // rest are adult from 360 s on, so ordinary timers stand among the odd ones.
  for (int i = 0; i < 40; ++i) out.push_back(fish("f" + std::to_string(i), i % 2 ? "male" : "female", 60 * i));
  return out;
}

// A creation time of INT64_MIN makes a plain subtraction from the present overflow, so code that
// works out a plant's age has to cope with it.
std::vector<Record> hostile_plants() {
  return {{{"plant_uid", "p"}, {"plant_id", "no_such_plant"}, {"created_unix", INT64_MIN}},
          {{"plant_uid", "q"}, {"plant_id", 5}, {"created_unix", "later"}, {"plant_spread_ready_unix", INT64_MAX}},
          {{"plant_uid", ""}},
          Record::array()};
}

TEST(HostilePlace, opens_every_timer_window_without_a_crash_and_never_takes_coins_for_nothing) {
  TimersWorld world;
  world.set_language("en");
  world.set_place(hostile_fish(), hostile_plants());
  // The normalizer had its say; put the raw entries back as a save might hold them.
  world.place()["fish"] = Record(hostile_fish());
  world.place()["plants"] = Record(hostile_plants());
  world.state->fish_coins = 1'000'000;

  const AquariumEventTimersService events(world.context());
  std::vector<Record> list = events.collect_events(world.place(), "jar3l");
  ASSERT_FALSE(list.empty());
  // Comparing neighbours is enough to prove the whole list sorted, extreme finish times included.
  for (size_t i = 1; i < list.size(); ++i) {
    EXPECT_LE(rec::get_int(list[i - 1], "finish_unix"), rec::get_int(list[i], "finish_unix"));
  }

  auto& panel = world.ui().add<AquariumEventTimersPanel>("Events");
  panel.set_events(list);
  panel.open_panel();
  world.h.advance_seconds(0.5);
  world.h.draw();

  AquariumTimerSpeedupService rules(*world.state);
  auto& popup = world.ui().add<AquariumSpeedupOfferPopup>("Offer");
  SpeedupOfferFlow flow({*world.state, rules, popup, nullptr});
  for (const Record& e : list) {
    SCOPED_TRACE(e.dump());
    // Taken before request_speedup, so merely asking for the offer has to be free as well.
    const int64_t coins = world.state->fish_coins;
    flow.request_speedup(e);
    const Record result = rules.apply_coin_speedup(TimersWorld::SLOT, e);
    if (rec::get_bool(result, "changed")) {
      EXPECT_EQ(world.state->fish_coins, coins - rec::get_int(result, "price"));
      EXPECT_GT(rec::get_int(result, "price"), 0);
    } else {
      EXPECT_EQ(world.state->fish_coins, coins);
    }
    popup.close_popup();
  }

  // The size also counts the entry that is not an object, so rows are built over that one too.
  for (int64_t index = 0; index < static_cast<int64_t>(world.place()["fish"].size()); ++index) {
    for (const char* kind : {"growth", "breed", "age"}) {
      ResidentTimerRow row({world.state.get(), TimersWorld::SLOT, index, kind, "?"});
      const std::string value = row.get_node_as<Label>("Value")->text();
      EXPECT_EQ(value.find('-'), std::string::npos) << value;
    }
  }
  world.h.draw();
}

}  // namespace
}  // namespace aq::timers_test
