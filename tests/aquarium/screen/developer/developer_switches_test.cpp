/*
 * Drives the developer switches the way a running screen does: a test sets a public flag, runs one
 * step of the world, then reads the save and the flag. A flag that drops to false was consumed,
 * and one that stays true is still waiting, so both the effect and the remaining request matter.
 * Whether a request acts depends on the developer gate in the game state and on the enabling flag
 * of its group. Each opening builds a fresh world, so requests and coins never carry over from one
 * opening to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "aquarium/screen/developer/developer_switches.hpp"
#include "aquarium/screen/modal_event_queue.hpp"
#include "aquarium/screen/screen_test_world.hpp"
#include "aquarium/timers/timers_test_world.hpp"
#include "rules/fish/fish_factory.hpp"

namespace aq::screen_test {
namespace {

using timers_test::fish;

constexpr int64_t HOUR = 3600;
constexpr const char* UNCLE_BULB = "rare_guest_uncle_bulb";

// The world sits behind a pointer so that open() can replace it in the middle of a test, which the
// table test does for each case.
struct DevSwitches : ::testing::Test {
  std::unique_ptr<ScreenWorld> world_ = std::make_unique<ScreenWorld>();
  ScreenWorld& world() { return *world_; }

  // Opens a jar with one adult male at index 0 and one adult female at index 1, an order that
  // later index lookups rely on. The returned switches belong to the scene of the current world,
  // so a reference from an earlier call must not be used after the next call.
  DeveloperSwitches& open(DeveloperGate gate = {true, true}) {
    world_.reset();  // a fresh world for each opening, the old one gone first
    world_ = std::make_unique<ScreenWorld>();
    AquariumScene& scene =
        world().open("jar3l", {{"fish", Record::array({fish("m", "male", 2 * HOUR), fish("f", "female", 2 * HOUR)})}});
    world().dismiss_story_windows();
    // The gate is written after the scene has opened, so the switches have to read it from the
    // state when they run, not once at the start.
    world().state->developer_gate = gate;
    return scene.developer_switches();
  }
};

// Runs every switch through the same cycle: prepare its values, raise its flag, step once, then
// expect the flag down and the effect in the state or save.
TEST_F(DevSwitches, each_switch_acts_once_on_the_save_and_is_set_back_to_off) {
  struct Case {
    const char* name;
    std::function<bool&(DeveloperSwitches&)> flag;
    std::function<void(DeveloperSwitches&)> prepare;
    std::function<bool(ScreenWorld&)> acted;
  };
  // Several inputs lie outside the stored range or precision to show the correction: hunger 150 is
  // saved as 110, water 57.6 as 58, and adding -1000000 coins leaves 0 instead of a negative
  // balance. The offline case reads a missing hunger value as 100, so it passes only if a lower
  // value was really saved.
  const std::vector<Case> cases = {
      {"hunger", [](auto& s) -> bool& { return s.debug_apply_hunger_now; },
       [](auto& s) { s.debug_hunger_value = 150.0; },
       [](ScreenWorld& w) { return rec::get_real(w.saved_place(), "hunger_value") == 110.0; }},
      {"water", [](auto& s) -> bool& { return s.debug_apply_water_now; },
       [](auto& s) { s.debug_water_value = 57.6; },
       [](ScreenWorld& w) { return rec::get_real(w.saved_place(), "water_state") == 58.0; }},
      {"set coins", [](auto& s) -> bool& { return s.debug_set_coins_now; },
       [](auto& s) { s.debug_money_tools_enabled = true; s.debug_target_coins = 4321; },
       [](ScreenWorld& w) { return w.state->fish_coins == 4321; }},
      {"add coins", [](auto& s) -> bool& { return s.debug_add_coins_now; },
       [](auto& s) { s.debug_money_tools_enabled = true; s.debug_add_coins_amount = -1000000; },
       [](ScreenWorld& w) { return w.state->fish_coins == 0; }},
      {"finish pregnancy", [](auto& s) -> bool& { return s.debug_force_finish_pregnancy_now; },
       [](auto& s) {
         s.debug_breeding_tools_enabled = true;
         // Finishing needs a running pregnancy, so the pair request is served here by a direct
         // poll(). The step in the test loop then handles the finish request, and a birth raises
         // the fish count above the two parents.
         s.debug_force_pair_now = true;
         s.poll();
       },
       [](ScreenWorld& w) { return w.saved_place()["fish"].size() > 2; }},
      {"species unlock", [](auto& s) -> bool& { return s.debug_fish_03.unlock_now; },
       [](auto& s) { s.debug_fish_unlock_tools_enabled = true; },
       [](ScreenWorld& w) { return w.state->is_fish_species_unlocked(FishFactory::MOSQUITO_TAIL_SPECIES_ID); }},
      {"decor unlock", [](auto& s) -> bool& { return s.debug_unlock_honest_moss_pot_now; },
       [](auto& s) { s.debug_decor_tools_enabled = true; },
       [](ScreenWorld& w) { return rec::get_bool(w.state->unlocked_decor, "honest_moss_pot_01"); }},
      {"decor apply", [](auto& s) -> bool& { return s.debug_apply_honest_moss_pot_now; },
       [](auto& s) { s.debug_decor_tools_enabled = true; },
       [](ScreenWorld& w) { return w.state->is_aquarium_decor_applied_to_slot(ScreenWorld::SLOT, "honest_moss_pot_01"); }},
      {"offline day", [](auto& s) -> bool& { return s.debug_simulate_offline_now; },
       [](auto& s) { s.debug_offline_tools_enabled = true; },
       [](ScreenWorld& w) { return rec::get_real(w.saved_place(), "hunger_value", 100.0) < 100.0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The scene is rebuilt for each case, since coins, unlocks or births left by one case could
    // satisfy the check of another.
    DeveloperSwitches& s = open();
    c.prepare(s);
    // The flag goes up only after prepare, because the pregnancy case polls inside prepare and
    // would otherwise meet the finish request too early.
    c.flag(s) = true;
    world().h.step();
    EXPECT_FALSE(c.flag(s));
    EXPECT_TRUE(c.acted(world()));
  }
}

TEST_F(DevSwitches, nothing_acts_without_the_developer_tools_and_only_care_outside_a_debug_build) {
  // With the tools off, requests are neither carried out nor cleared: all three flags are still
  // true after the step.
  DeveloperSwitches& off = open({false, true});
  off.debug_apply_hunger_now = true;
  off.debug_hunger_value = 5;
  off.debug_money_tools_enabled = true;
  off.debug_set_coins_now = true;
  off.debug_rare_uncle_bulb_reset_now = true;
  const int64_t coins = world().state->fish_coins;
  world().h.step();
  EXPECT_TRUE(off.debug_apply_hunger_now && off.debug_set_coins_now && off.debug_rare_uncle_bulb_reset_now);
  EXPECT_EQ(world().state->fish_coins, coins);

  // This opening destroys the world that `off` refers to, so the checks on the first gate must all
  // come before it.
  DeveloperSwitches& release = open({true, false});
  release.debug_apply_hunger_now = true;
  release.debug_hunger_value = 5;
  release.debug_money_tools_enabled = true;
  release.debug_set_coins_now = true;
  release.debug_rare_uncle_bulb_offer_now = true;
  release.debug_fish_unlock_tools_enabled = true;
  release.debug_fish_03.unlock_now = true;
  const int64_t release_coins = world().state->fish_coins;
  world().h.step();
  EXPECT_EQ(rec::get_real(world().saved_place(), "hunger_value"), 5.0);
  // Outside a debug build the two refused requests end differently: the coin request stays set,
  // while the rare guest offer is cleared. Hunger is the one request here that reaches the save.
  EXPECT_TRUE(release.debug_set_coins_now);
  EXPECT_EQ(world().state->fish_coins, release_coins);
  EXPECT_FALSE(release.debug_rare_uncle_bulb_offer_now);
  EXPECT_FALSE(world().state->is_fish_species_unlocked(FishFactory::MOSQUITO_TAIL_SPECIES_ID));
}

TEST_F(DevSwitches, a_group_switched_off_clears_or_keeps_its_requests_as_the_group_decides) {
  DeveloperSwitches& s = open();
  const int64_t coins = world().state->fish_coins;
  s.debug_set_coins_now = true;              // money: cleared without acting
  s.debug_force_pair_now = true;             // breeding: kept until the group is on
  s.debug_unlock_honest_moss_pot_now = true;  // decor: kept until the group is on
  // All three groups are off in this step, so it shows only what happens to the requests
  // themselves. The next step has breeding and decor on and must serve the requests that were
  // kept, without the flags being raised again.
  world().h.step();
  EXPECT_FALSE(s.debug_set_coins_now);
  EXPECT_EQ(world().state->fish_coins, coins);
  EXPECT_TRUE(s.debug_force_pair_now);
  EXPECT_TRUE(s.debug_unlock_honest_moss_pot_now);
  s.debug_breeding_tools_enabled = true;
  s.debug_decor_tools_enabled = true;
  world().h.step();
  EXPECT_FALSE(s.debug_force_pair_now || s.debug_unlock_honest_moss_pot_now);
  // Index 1 is the female. A finish time above 0 means that the forced pairing started a
  // pregnancy.
  EXPECT_GT(rec::get_int(world().saved_place()["fish"][1], "pregnancy_finish_unix"), 0);
}

TEST_F(DevSwitches, plant_switches_wait_for_their_group_and_need_ground_to_spawn) {
  DeveloperSwitches& s = open();
  s.debug_spawn_basic_bush_now = true;
  world().h.step();
  EXPECT_TRUE(s.debug_spawn_basic_bush_now);  // the group is off: the request waits
  s.debug_plants_tools_enabled = true;
  world().h.step();
  // A blocked spawn still consumes its request, so the flags have to be raised again once there is
  // ground.
  EXPECT_FALSE(s.debug_spawn_basic_bush_now);
  EXPECT_EQ(world().saved_place()["plants"].size(), 0u);  // no ground: blocked

  // Ground is put straight into the live place. Both spawn requests are then raised together, and
  // a single step must serve the two of them.
  world().place()["ground_id"] = "sand";
  s.debug_spawn_unsure_moss_now = true;
  s.debug_spawn_basic_bush_now = true;
  world().h.step();
  ASSERT_EQ(world().saved_place()["plants"].size(), 2u);
  s.debug_grow_unsure_moss_now = true;
  world().h.step();
  const Record plants = world().saved_place()["plants"];
  for (const Record& plant : plants) {
    // Both plants are checked, so forcing growth on the moss must leave the bush unmarked: the
    // expected flag is true for unsure_moss and false for the other plant.
    const bool moss = rec::get_string(plant, "plant_id") == "unsure_moss";
    EXPECT_EQ(rec::get_bool(plant, "debug_forced_growth"), moss) << plant.dump();
  }
  // Both output streams are captured and joined, so the check holds whichever one the table is
  // printed to.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  s.debug_print_unsure_moss_economy_now = true;
  world().h.step();
  const std::string printed = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  EXPECT_NE(printed.find("[PlantBalance] water=30 stage=3 alone="), std::string::npos);
  EXPECT_FALSE(s.debug_print_unsure_moss_economy_now);
}

TEST_F(DevSwitches, the_breeding_time_scale_applies_only_with_the_breeding_group_on) {
  DeveloperSwitches& s = open();
  s.debug_breeding_time_scale = 60.0;
  // The scale is read directly, with no step between the changes, so each call must look at the
  // group, the value and the gate afresh. A group that is off gives 1.0, 60 passes through, 0.2 is
  // raised to 1.0, and a closed gate gives 1.0 again.
  EXPECT_EQ(s.breeding_time_scale(), 1.0);
  s.debug_breeding_tools_enabled = true;
  EXPECT_EQ(s.breeding_time_scale(), 60.0);
  s.debug_breeding_time_scale = 0.2;
  EXPECT_EQ(s.breeding_time_scale(), 1.0);
  world().state->developer_gate = {false, true};
  s.debug_breeding_time_scale = 60.0;
  EXPECT_EQ(s.breeding_time_scale(), 1.0);
}

TEST_F(DevSwitches, killing_the_rare_guest_queues_exactly_one_farewell) {
  DeveloperSwitches& s = open();
  AquariumScene& scene = *world().scene();
  // Offer and accept are raised in separate steps, since there is nothing to accept until the
  // offer has been made.
  s.debug_rare_uncle_bulb_offer_now = true;
  world().h.step();
  s.debug_rare_uncle_bulb_accept_now = true;
  world().h.step();
  ASSERT_FALSE(world().state->get_active_rare_fish_for_slot(ScreenWorld::SLOT).empty());
  // Keep the farewell waiting behind an open window, so the queue can be counted.
  scene.story_queue().remove_if([](const Record&) { return true; });
  s.debug_rare_uncle_bulb_kill_now = true;
  world().h.step();
  // The second step gives a repeated check of the dead guest the chance to queue another farewell,
  // which the count below would reveal.
  world().h.step();
  int farewells = 0;
  // A farewell can be waiting in the queue or already be the active window, so both places are
  // counted. The comparison adds 1 for a match and 0 otherwise.
  for (const Record& entry : scene.story_queue().entries()) farewells += rec::get_string(entry, "type") == "rare_fish_left";
  if (scene.story_queue().active_id().find("rare_fish_left") != std::string::npos) ++farewells;
  EXPECT_EQ(farewells, 1);
  EXPECT_TRUE(world().state->get_active_rare_fish_for_slot(ScreenWorld::SLOT).empty());

  // Reset has to remove the guest's story, the queued farewell and an active rare-fish window
  // together, so that nothing of the visit is left.
  s.debug_rare_uncle_bulb_reset_now = true;
  world().h.step();
  EXPECT_FALSE(world().state->has_rare_fish_story(UNCLE_BULB));
  EXPECT_FALSE(scene.story_queue().is_queued("rare_fish_left", UNCLE_BULB));
  EXPECT_EQ(scene.story_queue().active_id().find("rare_fish"), std::string::npos);
}

}  // namespace
}  // namespace aq::screen_test
