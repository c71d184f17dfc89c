/*
 * Pins the rules for shortening a running timer: when an offer is made, how much time it saves,
 * what it costs in coins and what a refusal leaves untouched. A test fills a place, builds a
 * request naming a kind and a subject, then reads the offer or applies the speed-up and looks at
 * the place again. Rewarded and coin speed-ups shorten the time alike, but only the coin one takes
 * money and raises the count behind the next price. That count is kept in the game state under the
 * timer key.
 */
#include <gtest/gtest.h>

#include "aquarium/timers/aquarium_timer_speedup_service.hpp"
#include "aquarium/timers/timers_test_world.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"

namespace aq::timers_test {
namespace {

constexpr int64_t NOW = TimersWorld::NOW;

// The finish is stored outright in the record rather than derived from the age, so a test can set
// the exact number of seconds left.
Record pregnant(int64_t left) { return fish("mum", "female", 7200, {{"pregnancy_finish_unix", NOW + left}}); }

// Carries only the kind and the ids, without timer_key or finish_unix, so the service has to build
// the key and find the time left from the place.
Record request(const std::string& kind, const std::string& fish_uid, const std::string& plant_uid = "") {
  return Record{{"kind", kind}, {"fish_uid", fish_uid}, {"plant_uid", plant_uid}};
}

// The service holds on to the state that TimersWorld owns. The base is built before this member
// and destroyed after it, so the state is there for the whole life of the service.
struct SpeedupWorld : TimersWorld {
  AquariumTimerSpeedupService service{*state};
  SpeedupWorld() { set_language("ru"); }
  Record offer(const Record& req) { return service.build_offer_info(place(), req); }
  // Looks at the first fish only, so the pregnant one has to stay at the head of the list. It
  // reads the place anew on each call and therefore sees what the service changed.
  int64_t pregnancy_finish() { return rec::get_int(place()["fish"][0], "pregnancy_finish_unix"); }
};

// rare_fish_visit names a fish that is present and is still refused for its kind, so the kind is
// tested before the time left. tiny has 360 - 355 = 5 s of growth to go and no cooldown at all;
// both count as almost finished.
TEST(AquariumTimerSpeedupService, refuses_offers_in_the_order_of_its_tests) {
  SpeedupWorld world;
  world.set_place({pregnant(3600), fish("tiny", "male", 355)});
  struct Case {
    Record req;
    const char* reason;
  };
  const Case cases[] = {
      {request("aging", ""), "Этот таймер нельзя ускорить."},
      {request("growth", ""), "Не удалось найти рыбку для ускорения."},
      {request("rare_fish_visit", "mum"), "Этот таймер нельзя ускорить."},
      {request("plant_growth", "", "no_plant"), "Ускорение недоступно."},
      {request("pregnancy", "sold_fish"), "Рыбка для этого таймера не найдена."},
      {request("growth", "tiny"), "Событие уже почти завершилось."},
      {request("male_cooldown", "tiny"), "Событие уже почти завершилось."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.req.dump());
    const Record offer = world.offer(c.req);
    // Comparing the whole record ensures that a refusal carries these two fields and nothing else,
    // so no price or time can be read from it.
    EXPECT_EQ(offer, (Record{{"can_speedup", false}, {"blocked_reason", c.reason}}));
  }
}

// new_left is half the time rounded up and saved_seconds is the rest, so the two add up to
// current_left: 11 s become 6 with 5 saved.
TEST(AquariumTimerSpeedupService, halves_the_time_left_rounding_the_remainder_up) {
  SpeedupWorld world;
  struct Case {
    int64_t left, new_left, saved;
  };
  for (const Case& c : {Case{11, 6, 5}, Case{7201, 3601, 3600}, Case{7200, 3600, 3600}, Case{3601, 1801, 1800}}) {
    SCOPED_TRACE(c.left);
    world.set_place({pregnant(c.left)});
    const Record offer = world.offer(request("pregnancy", "mum"));
    ASSERT_TRUE(rec::get_bool(offer, "can_speedup"));
    EXPECT_EQ(rec::get_int(offer, "current_left"), c.left);
    EXPECT_EQ(rec::get_int(offer, "new_left"), c.new_left);
    EXPECT_EQ(rec::get_int(offer, "saved_seconds"), c.saved);
  }
  // The place still holds the last case with 3601 s left, which the rewarded speed-up below cuts
  // to 1801.
  const Record offer = world.offer(request("pregnancy", "mum"));
  // An exact number of fields, so adding one to the offer or dropping one fails here and the count
  // has to be changed with it.
  EXPECT_EQ(offer.size(), 21u);
  EXPECT_EQ(rec::get_string(offer, "timer_key"), "fish:mum:pregnancy");
  EXPECT_EQ(rec::get_string(offer, "title_key"), "speedup.offer.pregnancy.title");
  EXPECT_EQ(rec::get_string(offer, "target_type"), "fish");
  EXPECT_EQ(rec::get_string(offer, "target").rfind("Самка • ", 0), 0u);

  ASSERT_TRUE(rec::get_bool(world.service.apply_rewarded_speedup(TimersWorld::SLOT, request("pregnancy", "mum")), "changed"));
  EXPECT_EQ(world.pregnancy_finish(), NOW + 1801);
}

// The price is 6 doubled once for each earlier coin speed-up of the same key: 6, 12, then 24. The
// rewarded one in between halves the time but leaves the count at 2; had it counted, the third
// price would be 48.
TEST(AquariumTimerSpeedupService, prices_coin_speed_ups_by_a_doubling_ladder_that_a_rewarded_one_leaves_alone) {
  SpeedupWorld world;
  world.set_place({pregnant(10 * 86400)});
  world.state->fish_coins = 100;
  const Record req = request("pregnancy", "mum");
  for (int64_t expected : {6, 12}) {
    const Record result = world.service.apply_coin_speedup(TimersWorld::SLOT, req);
    ASSERT_TRUE(rec::get_bool(result, "changed"));
    EXPECT_EQ(rec::get_int(result, "price"), expected);
    EXPECT_EQ(rec::get_string(result, "timer_key"), "fish:mum:pregnancy");
  }
  ASSERT_TRUE(rec::get_bool(world.service.apply_rewarded_speedup(TimersWorld::SLOT, req), "changed"));
  EXPECT_EQ(rec::get_int(world.service.apply_coin_speedup(TimersWorld::SLOT, req), "price"), 24);
  EXPECT_EQ(world.state->fish_coins, 100 - 6 - 12 - 24);
  EXPECT_EQ(world.state->get_timer_speedup_count("fish:mum:pregnancy"), 3);
  // 10 days halved four times.
  EXPECT_EQ(world.pregnancy_finish(), NOW + 54000);

  // The coins, the record and the count were saved together.
  world.state->load_or_create();
  // The state in memory has just been replaced by the stored one, so a payment, a count or a
  // finish that was never written out would be missing from these values.
  EXPECT_EQ(world.state->fish_coins, 58);
  EXPECT_EQ(world.state->get_timer_speedup_count("fish:mum:pregnancy"), 3);
  EXPECT_EQ(world.pregnancy_finish(), NOW + 54000);
  // Once no timer of the key runs, the next run starts at 6 again.
  world.state->clear_inactive_timer_speedup_counts({});
  EXPECT_EQ(world.service.get_coin_speedup_price("fish:mum:pregnancy"), 6);
}

// The count is held between 0 and a maximum before it sets the price: -3 costs 6 like 0 does, and
// the maximum gives 6 << 40. Without the upper limit, doubling 6 sixty-three times would leave the
// range of int64_t.
TEST(AquariumTimerSpeedupService, keeps_the_price_positive_and_inside_64_bits_for_any_stored_count) {
  SpeedupWorld world;
  EXPECT_EQ(AquariumTimerSpeedupService::coin_price_for_count(0), 6);
  EXPECT_EQ(AquariumTimerSpeedupService::coin_price_for_count(4), 96);
  EXPECT_EQ(AquariumTimerSpeedupService::coin_price_for_count(-3), 6);
  const int64_t top = AquariumTimerSpeedupService::coin_price_for_count(AquariumTimerSpeedupService::MAX_PRICED_SPEEDUP_COUNT);
  EXPECT_EQ(top, int64_t{6} << 40);
  // Counts beyond the maximum, a double that no int64_t can hold, a negative number and a text.
  // Each has to come out as a price between 6 and the top.
  for (const Record& stored : {Record(63), Record(64), Record(INT64_MAX), Record(1e300), Record(-5), Record("many")}) {
    SCOPED_TRACE(stored.dump());
    world.state->timer_speedup_counts["k"] = stored;
    const int64_t price = world.service.get_coin_speedup_price("k");
    EXPECT_GE(price, 6);
    EXPECT_LE(price, top);
  }
}

// Coins need more time left than the offer itself does: 31 s is accepted and 30 s refused, though
// an offer is still made at 11 s. At 5 s there is no offer at all, so the state reports a price of
// 0 and the general reason instead of the one about time.
TEST(AquariumTimerSpeedupService, tells_the_coin_state_and_refuses_coins_without_taking_any) {
  SpeedupWorld world;
  const Record req = request("pregnancy", "mum");
  struct Case {
    int64_t left, coins;
    bool available;
    int64_t price;
    const char* reason;
  };
  const Case cases[] = {
      {31, 50, true, 6, ""},
      {30, 50, false, 6, "Событие уже почти завершилось."},
      {25, 50, false, 6, "Событие уже почти завершилось."},
      {3600, 5, false, 6, "Нужно 6"},
      {5, 50, false, 0, "Ускорение недоступно."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    world.set_place({pregnant(c.left)});
    // The first case buys a speed-up and raises the count. Without this reset the cases after it
    // would be priced at 12 instead of 6.
    world.state->timer_speedup_counts = Record::object();
    world.state->fish_coins = c.coins;
    const Record offer = world.offer(req);
    const Record state = world.service.get_coin_speedup_state(req, offer);
    EXPECT_EQ(rec::get_bool(state, "available"), c.available);
    EXPECT_EQ(rec::get_int(state, "price"), c.price);
    EXPECT_EQ(rec::get_string(state, "reason"), c.reason);
    const Record result = world.service.apply_coin_speedup(TimersWorld::SLOT, req);
    // Applying must agree with the state announced before it. A refusal leaves the coins, the
    // finish and the count as they were.
    EXPECT_EQ(rec::get_bool(result, "changed"), c.available);
    if (!c.available) {
      EXPECT_EQ(world.state->fish_coins, c.coins);
      EXPECT_EQ(world.pregnancy_finish(), NOW + c.left);
      EXPECT_EQ(world.state->get_timer_speedup_count("fish:mum:pregnancy"), 0);
    }
  }
  // Not enough coins: the refusal names the price.
  world.set_place({pregnant(3600)});
  world.state->fish_coins = 11;
  // One earlier purchase makes the price 12, so 11 coins are one short.
  world.state->timer_speedup_counts["fish:mum:pregnancy"] = 1;
  const Record short_of_coins = world.service.apply_coin_speedup(TimersWorld::SLOT, req);
  EXPECT_EQ(short_of_coins, (Record{{"changed", false}, {"message", "Нужно 12"}, {"price", 12}}));
  EXPECT_EQ(world.state->fish_coins, 11);
}

// is_event_speedup_available judges by the request, which has no finish here, and says no. The
// offer takes the time left from the place, so passing it along makes the coin state available,
// while the same call without it stays unavailable.
TEST(AquariumTimerSpeedupService, a_residents_request_without_finish_gets_its_coin_state_from_the_offer) {
  SpeedupWorld world;
  world.set_place({pregnant(3600)});
  world.state->fish_coins = 50;
  const Record req{{"kind", "pregnancy"}, {"fish_uid", "mum"}, {"timer_key", "fish:mum:pregnancy"}, {"source", "residents_popup"}};
  EXPECT_FALSE(world.service.is_event_speedup_available(req));
  const Record state = world.service.get_coin_speedup_state(req, world.offer(req));
  EXPECT_TRUE(rec::get_bool(state, "available"));
  EXPECT_EQ(rec::get_string(state, "timer_key"), "fish:mum:pregnancy");
  EXPECT_FALSE(rec::get_bool(world.service.get_coin_speedup_state(req), "available"));
}

// The fry has 300 s to go, so 150 are saved and its created_unix moves back by that much. A shoot
// has a ready time of its own, which is brought nearer instead: 1000 s become 500.
TEST(AquariumTimerSpeedupService, shortens_growth_and_plant_timers_by_moving_their_origin) {
  SpeedupWorld world;
  Record bush = AquariumPlantRuntime::create_basic_bush(world.context());
  bush["plant_uid"] = "p1";
  bush["created_unix"] = NOW;
  Record grown = AquariumPlantRuntime::create_basic_bush(world.context());
  grown["plant_uid"] = "p2";
  grown["created_unix"] = NOW - 30 * 86400;
  grown["plant_spread_ready_unix"] = NOW + 1000;
  world.set_place({fish("fry", "male", 60)}, {bush, grown});

  const Record growth = world.service.apply_rewarded_speedup(TimersWorld::SLOT, request("growth", "fry"));
  ASSERT_TRUE(rec::get_bool(growth, "changed"));
  EXPECT_EQ(rec::get_string(growth, "message"), "Таймер ускорен.");
  EXPECT_EQ(rec::get_int(world.place()["fish"][0], "created_unix"), NOW - 60 - 150);

  const Record plant_growth{{"kind", "plant_growth"}, {"plant_uid", "p1"}};
  // The saving has to be read before the speed-up is applied, since an offer made afterwards would
  // be based on the shortened time.
  const int64_t saved = rec::get_int(world.offer(plant_growth), "saved_seconds");
  ASSERT_GT(saved, 0);
  ASSERT_TRUE(rec::get_bool(world.service.apply_rewarded_speedup(TimersWorld::SLOT, plant_growth), "changed"));
  EXPECT_EQ(rec::get_int(world.place()["plants"][0], "created_unix"), NOW - saved);
  EXPECT_TRUE(rec::get_bool(world.place()["plants"][0], "used_growth_speedup"));

  world.state->fish_coins = 10;
  const Record spread{{"kind", "plant_spread"}, {"plant_uid", "p2"}};
  const Record paid = world.service.apply_coin_speedup(TimersWorld::SLOT, spread);
  ASSERT_TRUE(rec::get_bool(paid, "changed"));
  EXPECT_EQ(rec::get_string(paid, "timer_key"), "plant:p2:plant_spread");
  EXPECT_EQ(world.state->get_timer_speedup_count("plant:p2:plant_spread"), 1);
  EXPECT_EQ(rec::get_int(world.place()["plants"][1], "plant_spread_ready_unix"), NOW + 500);
  // used_growth_speedup is a mark of growth alone; shortening the wait for a shoot must not set
  // it.
  EXPECT_FALSE(rec::get_bool(world.place()["plants"][1], "used_growth_speedup"));
}

// One request has a fish kind with only a plant named, the other a plant kind with only a fish
// named. Both subjects exist in the place, so a lookup by whichever id is filled in would find one
// and could charge for it.
TEST(AquariumTimerSpeedupService, a_request_of_the_other_subject_type_changes_nothing_and_costs_nothing) {
  SpeedupWorld world;
  Record grown = AquariumPlantRuntime::create_basic_bush(world.context());
  grown["plant_uid"] = "p1";
  grown["created_unix"] = NOW - 30 * 86400;
  grown["plant_spread_ready_unix"] = NOW + 1000;
  world.set_place({pregnant(3600)}, {grown});
  world.state->fish_coins = 50;
  // A copy, so it keeps the fish as they were while the service works on the place itself.
  const SlotRecord before = world.place();
  for (const Record& req : {request("growth", "", "p1"), request("plant_spread", "mum")}) {
    SCOPED_TRACE(req.dump());
    const Record result = world.service.apply_coin_speedup(TimersWorld::SLOT, req);
    EXPECT_FALSE(rec::get_bool(result, "changed"));
    EXPECT_EQ(world.state->fish_coins, 50);
  }
  EXPECT_EQ(world.place()["fish"], before["fish"]);
  EXPECT_EQ(world.state->timer_speedup_counts, Record::object());
  // A fish value that is not a list, and a place that does not exist.
  world.place()["fish"] = "broken";
  EXPECT_FALSE(rec::get_bool(world.service.apply_coin_speedup(TimersWorld::SLOT, request("pregnancy", "mum")), "changed"));
  EXPECT_FALSE(rec::get_bool(world.service.apply_coin_speedup(9, request("pregnancy", "mum")), "changed"));
  EXPECT_EQ(world.state->fish_coins, 50);
}

// A timer_key in the request wins over building one. Otherwise the kind decides which id is used,
// so plant_spread takes the plant_uid although a fish_uid is there too. A fish_uid that is a
// number is not turned into text, and no key is built from it.
TEST(AquariumTimerSpeedupService, builds_the_timer_key_from_the_request) {
  EXPECT_EQ(AquariumTimerSpeedupService::get_timer_key({{"timer_key", "given"}, {"fish_uid", "f"}}), "given");
  EXPECT_EQ(AquariumTimerSpeedupService::get_timer_key({{"kind", "plant_spread"}, {"plant_uid", "p1"}, {"fish_uid", "f"}}),
            "plant:p1:plant_spread");
  EXPECT_EQ(AquariumTimerSpeedupService::get_timer_key({{"kind", "growth"}, {"fish_uid", "f"}}), "fish:f:growth");
  EXPECT_EQ(AquariumTimerSpeedupService::get_timer_key({{"kind", "growth"}, {"fish_uid", 5}}), "");
}

}  // namespace
}  // namespace aq::timers_test
