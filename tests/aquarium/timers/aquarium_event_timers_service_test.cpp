/*
 * Checks how timer records are gathered from the loosely typed record of a place, and from rare
 * guests and species unlocks. The fish and plant tests build a place by hand, pass it to
 * collect_events and compare the resulting list field by field, so its order is checked along with
 * its content. Times are set relative to the fixed NOW, which lets an expected finish be worked
 * out from a fish's age. The timer keys of the running timers then decide which speed-up counts
 * survive in the game state.
 */
#include <gtest/gtest.h>

#include "aquarium/timers/aquarium_event_timers_service.hpp"
#include "aquarium/timers/timers_test_world.hpp"
#include "rules/fish/fish_display_text_service.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"

namespace aq::timers_test {
namespace {

constexpr int64_t NOW = TimersWorld::NOW;

// Takes one field from each event in list order. A missing key yields a blank text rather than
// being skipped, so the result has one entry per event and an absent field shows up as a mismatch
// at its own position.
std::vector<std::string> field_of(const std::vector<Record>& events, const char* key) {
  std::vector<std::string> out;
  for (const Record& e : events) out.push_back(rec::to_text(e.value(key, Record(""))));
  return out;
}

// Growth finishes are counted from the creation time: the fry, 60 s old, grows up at NOW - 60 +
// 360 = NOW + 300, between dad's cooldown at +100 and the birth at +500. Mum and dad are equally
// old, so their aging records tie and stay in the order of the fish list.
TEST(AquariumEventTimersService, lists_the_timers_of_a_place_in_finish_order_with_keys_and_subjects) {
  TimersWorld world;
  world.set_language("ru");
  const AquariumEventTimersService service(world.context());
  // A fry one minute old (adult at 360 s), a pregnant and resting female, a resting male.
  const Record slot{{"fish",
                     {fish("fry", "male", 60),
                      fish("mum", "female", 2 * 3600, {{"pregnancy_finish_unix", NOW + 500}, {"female_ready_unix", NOW + 900}}),
                      fish("dad", "male", 2 * 3600, {{"male_ready_unix", NOW + 100}, {"female_ready_unix", NOW + 50}})}}};
  const std::vector<Record> events = service.collect_events(slot, "jar3l");
  // Dad's female_ready_unix of NOW + 50 would head the list if it counted. It yields no record,
  // because the resting time is chosen by the sex of the fish.
  EXPECT_EQ(field_of(events, "event_uid"),
            (std::vector<std::string>{"male_cooldown_dad", "growth_fry", "pregnancy_mum", "female_cooldown_mum",
                                      "aging_mum", "aging_dad", "aging_fry"}));
  EXPECT_EQ(field_of(events, "finish_unix"),
            (std::vector<std::string>{std::to_string(NOW + 100), std::to_string(NOW + 300), std::to_string(NOW + 500),
                                      std::to_string(NOW + 900), std::to_string(NOW - 7200 + 96 * 3600),
                                      std::to_string(NOW - 7200 + 96 * 3600), std::to_string(NOW - 60 + 96 * 3600)}));
  EXPECT_EQ(rec::get_string(events[0], "timer_key"), "fish:dad:male_cooldown");
  EXPECT_EQ(rec::get_string(events[1], "timer_key"), "fish:fry:growth");
  EXPECT_EQ(rec::get_string(events[1], "title"), "Взросление");
  EXPECT_EQ(rec::get_string(events[1], "subject"), "Самец • " + FishDisplayTextService::get_color_title(slot["fish"][0]));
  EXPECT_EQ(rec::get_string(events[2], "subject").rfind("Самка • ", 0), 0u);
  // Index 4 is mum's aging record. Aging cannot be sped up, so it carries no timer_key, and
  // collect_actionable_events leaves it out as well.
  EXPECT_FALSE(rec::has(events[4], "timer_key"));

  const std::vector<Record> actionable = service.collect_actionable_events(slot, "jar3l");
  EXPECT_EQ(field_of(actionable, "kind"),
            (std::vector<std::string>{"male_cooldown", "growth", "pregnancy", "female_cooldown"}));
}

// A fish below 96 h waits for aging, from there up to 168 h for death, and at exactly 168 h
// nothing is left to wait for. Breeding records come on top of this one stage record.
TEST(AquariumEventTimersService, gives_each_life_stage_its_one_record_and_drops_the_due_ones) {
  TimersWorld world;
  const AquariumEventTimersService service(world.context());
  struct Case {
    int64_t age_seconds;
    Record extra;
    std::vector<std::string> kinds;
  };
  // In the last case 95 h lived and 2 h of stress make 97 h, past the 96 h mark, so the fish is
  // already waiting for death and no longer for aging.
  const Case cases[] = {
      {2 * 3600, Record::object(), {"aging"}},
      {100 * 3600, Record::object(), {"death"}},
      {168 * 3600, Record::object(), {}},
      // Past its end yet with a pregnancy ahead: the breeding record stands on its timestamp alone.
      {200 * 3600, {{"pregnancy_finish_unix", NOW + 60}}, {"pregnancy"}},
      // Due now is not listed; one second later is.
      {2 * 3600, {{"pregnancy_finish_unix", NOW}, {"female_ready_unix", NOW + 1}}, {"female_cooldown", "aging"}},
      // Two stress hours bring the stage change forward but leave the finish where it was.
      {3600 * 95, {{"stress_age_hours", 2.0}}, {"death"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age_seconds);
    const Record slot{{"fish", {fish("f", "female", c.age_seconds, c.extra)}}};
    EXPECT_EQ(field_of(service.collect_events(slot), "kind"), c.kinds);
  }
  const Record stressed{{"fish", {fish("s", "male", 100, {{"stress_age_hours", 0.05}})}}};
  const std::vector<Record> events = service.collect_events(stressed);
  ASSERT_EQ(field_of(events, "kind"), (std::vector<std::string>{"growth", "aging"}));
  // 0.05 h of stress is 180 s. The stage is judged at 100 + 180 = 280 s, still short of 360, while
  // the finish comes from the creation time alone: NOW + 260, not NOW + 80.
  EXPECT_EQ(rec::get_int(events[0], "finish_unix"), NOW - 100 + 360);
}

// A place that is empty, holds the wrong kinds of value or is no object at all gives an empty list
// instead of an error. Inside a fish list the entries that are not objects are passed over one by
// one, so they do not cost the remaining fish its timers.
TEST(AquariumEventTimersService, survives_records_of_the_wrong_kind_and_unknown_ids) {
  TimersWorld world;
  const AquariumEventTimersService service(world.context());
  EXPECT_TRUE(service.collect_events(Record::object()).empty());
  EXPECT_TRUE(service.collect_events(Record{{"fish", "many"}, {"plants", 3}}).empty());
  EXPECT_TRUE(service.collect_events(Record("not a place")).empty());
  const Record odd{{"fish",
                    {5, "x", Record::array(),
                     {{"fish_uid", "o"}, {"species_id", "no_such_fish"}, {"color_id", 7}, {"sex", "?"},
                      {"created_unix", "soon"}, {"pregnancy_finish_unix", 1e300}}}}};
  const std::vector<Record> events = service.collect_events(odd, "cup");
  // Without this the loop below could pass over an empty list and check nothing. The unknown sex
  // falls back to the neutral word for a fish in the subject.
  ASSERT_FALSE(events.empty());
  for (const Record& e : events) {
    EXPECT_EQ(rec::get_string(e, "fish_uid"), "o");
    EXPECT_EQ(rec::get_string(e, "subject").rfind("Рыба • ", 0), 0u);
  }
}

TEST(AquariumEventTimersService, lists_plant_growth_and_a_shoot_only_when_the_aquarium_has_room) {
  TimersWorld world;
  world.set_language("ru");
  const AquariumEventTimersService service(world.context());
  // The young bush keeps the creation time the runtime gives it and is still growing. The other is
  // set 30 days back, so its growth is over and only the shoot is pending.
  Record young = AquariumPlantRuntime::create_basic_bush(world.context());
  young["plant_uid"] = "p1";
  Record grown = AquariumPlantRuntime::create_basic_bush(world.context());
  grown["plant_uid"] = "p2";
  grown["created_unix"] = NOW - 30 * 86400;
  grown["plant_spread_ready_unix"] = NOW + 100;
  const Record slot{{"plants", {young, grown, 42}}};
  const std::vector<Record> events = service.collect_events(slot, "jar3l");
  std::vector<std::string> uids = field_of(events, "event_uid");
  // Sorting by uid keeps the check independent of which of the two timers ends first.
  std::sort(uids.begin(), uids.end());
  EXPECT_EQ(uids, (std::vector<std::string>{"plant_growth_p1", "plant_spread_p2"}));
  for (const Record& e : events) {
    EXPECT_EQ(rec::get_string(e, "subject"), "Кустик начинающий");
    EXPECT_EQ(rec::get_string(e, "aquarium_type"), "jar3l");
    EXPECT_EQ(rec::get_string(e, "timer_key"), "plant:" + rec::get_string(e, "plant_uid") + ":" + rec::get_string(e, "kind"));
  }
  // A type that holds no plants has no room for a shoot.
  EXPECT_EQ(field_of(service.collect_events(slot, "no_such_type"), "kind"), (std::vector<std::string>{"plant_growth"}));
}

TEST(AquariumEventTimersService, names_the_running_timer_keys_of_every_place_holding_an_aquarium) {
  TimersWorld world;
  const AquariumEventTimersService service(world.context());
  // Fish c is adult and not resting, so only its aging timer runs, and that one has no key. The
  // fry in place 1 is growing but adds no key either, since its place holds no aquarium.
  const std::map<int, Record> places{
      {0, {{"aquarium_id", "cup"}, {"fish", {fish("a", "female", 7200, {{"female_ready_unix", NOW + 50}})}}}},
      {1, {{"aquarium_id", ""}, {"fish", {fish("ghost", "male", 60)}}}},
      {2, {{"aquarium_id", "jar3l"}, {"fish", {fish("b", "male", 60), fish("c", "male", 7200)}}}},
  };
  std::vector<std::string> keys = service.active_timer_keys(places);
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"fish:a:female_cooldown", "fish:b:growth"}));
  world.state->timer_speedup_counts = {{"fish:a:female_cooldown", 2}, {"fish:gone:pregnancy", 3}};
  // The keys passed in are the ones to keep: fish:gone:pregnancy loses its 3 while
  // fish:a:female_cooldown keeps its 2. A running key left out of the list would lose its count
  // and with it its place on the price ladder.
  world.state->clear_inactive_timer_speedup_counts(keys);
  EXPECT_EQ(world.state->timer_speedup_counts, (Record{{"fish:a:female_cooldown", 2}}));
}

TEST(AquariumEventTimersService, builds_the_screen_records_of_rare_guests_and_species_unlocks) {
  TimersWorld world;
  world.set_language("ru");
  // The guest leaving exactly at NOW is no longer listed, the same limit as for fish timers. The
  // other one has a title key without a translation, so its subject falls back to the rare_id.
  const std::vector<Record> guests{{{"rare_id", "uncle"}, {"title_key", "no.such.key"}, {"leaves_at", NOW + 60}},
                                   {{"rare_id", "gone"}, {"leaves_at", NOW}}};
  const std::vector<Record> visits = AquariumEventTimersService::rare_visit_events(guests, NOW);
  ASSERT_EQ(visits.size(), 1u);
  EXPECT_EQ(rec::get_string(visits[0], "event_uid"), "rare_fish_visit_uncle");
  EXPECT_EQ(rec::get_string(visits[0], "subject"), "uncle");
  EXPECT_FALSE(rec::has(visits[0], "timer_key"));

  // One waiting record is read at two moments. Ten seconds early the result carries the
  // species_id; at unlock_at_unix itself the species already counts as ready, and the result comes
  // without it.
  const Record waiting{{"started", true}, {"unlocked", false}, {"unlock_at_unix", NOW + 10}};
  const auto before = AquariumEventTimersService::species_unlock_events("fish_04_puddle_pancake", waiting, NOW);
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(rec::get_string(before[0], "subject"), "Лужеблин осторожно приближается к вашему аквариуму.");
  EXPECT_EQ(rec::get_string(before[0], "species_id"), "fish_04_puddle_pancake");
  const auto ready = AquariumEventTimersService::species_unlock_events("fish_03_mosquito_tail", waiting, NOW + 10);
  ASSERT_EQ(ready.size(), 1u);
  EXPECT_EQ(rec::get_string(ready[0], "subject"), "Мушкохвост готов к открытию!");
  EXPECT_FALSE(rec::has(ready[0], "species_id"));
  EXPECT_TRUE(AquariumEventTimersService::species_unlock_events("fish_05_bubble_loach", {{"started", false}}, NOW).empty());
}

}  // namespace
}  // namespace aq::timers_test
