/*
 * Checks the values an aquarium slot yields for display and for gating actions: hunger, feeding
 * hints, breeding value, birth space, ground and dead fish. The readers take a slot record and
 * derive their answer from it, while removal of dead fish loads and stores the slot through
 * GameStateView. FakeGameState stands in for that store and counts writes, so a needless save
 * shows up. Ages and pregnancy ends are measured against T0 from the Fixed context.
 */
#include <gtest/gtest.h>

#include "rules/aquarium/aquarium_scene_rules.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules_test_support.hpp"

namespace aq {
namespace {

using testing::Fixed;
using testing::T0;

Record fish_aged(int64_t age_seconds, int64_t pregnancy_finish = 0) {
  return {{"species_id", "kotfish"},
          {"created_unix", T0 - age_seconds},
          {"fish_uid", "f" + std::to_string(age_seconds)},
          {"pregnancy_finish_unix", pregnancy_finish}};
}

// Ages differ by one second per fish, so the uids built from them are distinct within the slot.
// The extra fields are merged last and replace any key of the same name, including "fish".
Record slot_with(int fish, Record extra = Record::object()) {
  Record slot = {{"fish", Record::array()}};
  for (int i = 0; i < fish; ++i) slot["fish"].push_back(fish_aged(3600 + i));
  slot.update(extra);
  return slot;
}

class FakeGameState final : public GameStateView {
public:
  // The slot index is ignored: the fake holds a single slot, so every index reads and writes the
  // same record.
  Record get_slot_data(int64_t) const override { return slot; }
  void set_slot_data(int64_t, const Record& data, bool save_after) override {
    slot = data;
    ++saves;
    saved_with_flag = save_after;
  }
  Record slot;
  int saves = 0;
  bool saved_with_flag = false;
};

TEST(AquariumDerived, hunger_is_zero_without_fish_and_defaults_to_full) {
  Fixed f;
  AquariumSceneRules rules(f.ctx);
  EXPECT_DOUBLE_EQ(rules.get_hunger_value(slot_with(1)), 100.0);
  // The stored 80 is ignored when no fish live there, whereas a slot with fish and no stored value
  // reads as 100.
  EXPECT_DOUBLE_EQ(rules.get_hunger_value(slot_with(0, {{"hunger_value", 80}})), 0.0);
  EXPECT_EQ(rules.get_feed_action_hint(slot_with(0), 105), "Нет рыб");
  EXPECT_DOUBLE_EQ(rules.get_water_quality({{"water_state", 140}}), 100.0);
}

TEST(AquariumDerived, feed_hint_bands) {
  Fixed f;
  AquariumSceneRules rules(f.ctx);
  // Both sides of each edge are listed. Hunger up to 12 is very hungry, up to 35 is time to feed,
  // below the limit of 105 is allowed, and 105 itself counts as full.
  const std::pair<double, const char*> cases[] = {
      {105, "Сыты"}, {104.99, "Можно"}, {12, "Очень голодны"}, {12.01, "Пора кормить"}, {35, "Пора кормить"},
      {35.01, "Можно"}};
  for (const auto& [hunger, hint] : cases) {
    const Record slot = slot_with(2, {{"hunger_value", hunger}, {"feed_stock", 3}});
    EXPECT_EQ(rules.get_feed_action_hint(slot, 105), hint) << hunger;
    EXPECT_EQ(rules.can_feed_slot(slot, 105), hunger < 105) << hunger;
  }
  // This slot has no feed_stock, so the missing feed decides the hint although hunger 50 would
  // allow feeding.
  EXPECT_EQ(rules.get_feed_action_hint(slot_with(2, {{"hunger_value", 50}}), 105), "Нет корма");
}

TEST(AquariumDerived, a_feeding_portion_lasts_while_hunger_keeps_its_whole_part) {
  Fixed f;
  AquariumSceneRules rules(f.ctx);
  // The mark 88.4 is compared by its whole part, 88. Hunger 88.0 keeps the portion alive, 87.9
  // drops to 87 and ends it, and 100 ends it because the target is reached.
  const Record portion = {{"feeding_portion_active", true}, {"feeding_portion_target", 100},
                          {"feeding_portion_hunger_mark", 88.4}};
  auto at = [&](double hunger) {
    Record slot = slot_with(2, portion);
    slot["hunger_value"] = hunger;
    return slot;
  };
  EXPECT_TRUE(rules.has_valid_feeding_portion(at(88.0)));
  EXPECT_FALSE(rules.has_valid_feeding_portion(at(87.9)));
  EXPECT_FALSE(rules.has_valid_feeding_portion(at(100)));
  // No feed_stock is set here, so an open portion is enough to allow feeding.
  EXPECT_TRUE(rules.can_feed_slot(at(88.0), 105));
  EXPECT_EQ(rules.get_feed_action_hint(at(88.0), 105), "Докормить");
}

TEST(AquariumDerived, breed_value_and_crowding) {
  Fixed f;
  AquariumSceneRules rules(f.ctx);
  EXPECT_DOUBLE_EQ(rules.get_breed_value(slot_with(2, {{"water_state", 90}, {"hunger_value", 110}}), "jar3l"), 90.0);
  // Five fish in a cup leave 100 * 0.7 = 70; the sixth brings the multiplier to 0. A lone fish
  // also gives 0, as it has no partner.
  EXPECT_DOUBLE_EQ(rules.get_breed_value(slot_with(5), "cup"), 70.0);
  EXPECT_DOUBLE_EQ(rules.get_breed_value(slot_with(6), "cup"), 0.0);
  EXPECT_DOUBLE_EQ(rules.get_breed_value(slot_with(1), "cup"), 0.0);
  // In the jar six fish cost nothing, each of the next three takes off 0.1, and the tenth stops
  // breeding outright instead of continuing to 0.6.
  const std::pair<int, double> jar[] = {{6, 1.0}, {7, 0.9}, {8, 0.8}, {9, 0.7}, {10, 0.0}};
  for (const auto& [count, mult] : jar) {
    EXPECT_NEAR(rules.get_crowding_breed_mult(slot_with(count), "jar3l"), mult, 1e-12) << count;
  }
  EXPECT_TRUE(rules.is_overcrowded(slot_with(4), "cup"));
  // An unknown aquarium type blocks births even with one fish, so a bad id cannot open unlimited
  // space.
  EXPECT_TRUE(rules.is_birth_blocked(slot_with(1), "nope"));
}

TEST(AquariumDerived, pregnancies_ending_now_no_longer_count) {
  Fixed f;
  AquariumSceneRules rules(f.ctx);
  Record slot = slot_with(0);
  // One pregnancy ends exactly at T0 and the other a second later. Only the later one is still
  // active, as the end time itself is already due.
  slot["fish"] = {fish_aged(3600, T0), fish_aged(3601, T0 + 1)};
  EXPECT_EQ(rules.get_active_pregnancy_count(slot), 1);
  // Active pregnancies reserve places. Four fish plus one expected fry make 5 and leave room in
  // the cup; a fifth fish makes 6 and closes it.
  for (int i = 0; i < 2; ++i) slot["fish"].push_back(fish_aged(4000 + i));
  EXPECT_TRUE(rules.has_birth_space_for_new_pregnancy(slot, "cup"));
  slot["fish"].push_back(fish_aged(5000));
  EXPECT_FALSE(rules.has_birth_space_for_new_pregnancy(slot, "cup"));
}

TEST(AquariumDerived, ground_id_from_the_ground_record_or_the_top_level) {
  Fixed f;
  AquariumSceneRules rules(f.ctx);
  EXPECT_EQ(rules.get_ground_id({{"ground", {{"id", "pebbles_brown"}}}, {"ground_id", "x"}}), "pebbles_brown");
  // A ground_id key inside the ground record takes precedence over id even when it is empty, so
  // "y" is passed over and the top-level value is used.
  EXPECT_EQ(rules.get_ground_id({{"ground", {{"ground_id", ""}, {"id", "y"}}}, {"ground_id", "x"}}), "x");
  EXPECT_FALSE(rules.has_ground(Record::object()));
}

TEST(AquariumDerived, dead_fish_are_removed_through_the_game_state) {
  Fixed f;
  FakeGameState state;
  AquariumSceneRules rules(f.ctx, &state);
  state.slot = slot_with(2);
  state.slot["fish"].push_back(fish_aged(200 * 3600));
  // The number 7 is no fish: it is not counted as dead, but the rewrite drops it along with the
  // dead fish, leaving 2 of 4 entries.
  state.slot["fish"].push_back(7);
  EXPECT_EQ(rules.get_dead_fish_count(state.slot), 1);
  EXPECT_EQ(rules.remove_dead_fish_from_slot(1), 1);
  EXPECT_EQ(state.slot["fish"].size(), 2u);
  EXPECT_TRUE(state.saved_with_flag);
  // A second pass finds nothing to remove and must not save again.
  EXPECT_EQ(rules.remove_dead_fish_from_slot(1), 0);
  EXPECT_EQ(state.saves, 1);
}

// The dead count reads a fish with its species from the stored record: it must agree with
// the state of the same fish normalized, whatever form its age fields take.
TEST(AquariumDerived, dead_count_agrees_with_the_normalized_fish) {
  Fixed f;
  AquariumSceneRules rules(f.ctx);
  const double hours = 3600.0;
  // The forms vary how age is given: whole or fractional creation time, added stress age (100 h +
  // 150 h), and age_hours as number or text. The expected result is computed from the normalized
  // fish, so no outcome is written in the table.
  const std::vector<Record> forms = {
      fish_aged(239 * 3600),
      fish_aged(241 * 3600),
      {{"species_id", "kotfish"}, {"created_unix", static_cast<double>(T0) - 240.5 * hours}},
      {{"species_id", "kotfish"}, {"created_unix", T0 - 100 * 3600}, {"stress_age_hours", 150.0}},
      {{"species_id", "kotfish"}, {"age_hours", 300.0}},
      {{"species_id", "kotfish"}, {"age_hours", "300"}},
      {{"species_id", "kotfish"}, {"created_unix", "old"}, {"age_hours", 10.0}},
      {{"species_id", "no_such_species"}, {"age_hours", 1000.0}},
      {{"fish_id", "kotfish"}, {"age_hours", 1000.0}},  // legacy: replaced by an adult
  };
  size_t dead_forms = 0;
  for (const Record& fish : forms) {
    const bool dead = FishEconomy::get_state(FishFactory::normalize_fish_dict(fish, f.ctx), T0) == "dead";
    dead_forms += dead ? 1 : 0;
    EXPECT_EQ(rules.get_dead_fish_count({{"fish", Record::array({fish})}}), dead ? 1 : 0) << fish.dump();
  }
  // The table holds both outcomes.
  EXPECT_GT(dead_forms, 0u);
  EXPECT_LT(dead_forms, forms.size());
}

TEST(AquariumDerived, without_dead_fish_nothing_is_written) {
  Fixed f;
  // Here the rules get no state pointer and must find the store in the scoped registry under
  // "Game_State".
  auto state = std::make_shared<FakeGameState>();
  state->slot = slot_with(1);
  state->slot["fish"].push_back("not a fish");
  ServiceRegistry registry;
  registry.add("Game_State", state);
  ScopedServiceRegistry scope(registry);
  AquariumSceneRules rules(f.ctx);
  EXPECT_EQ(rules.remove_dead_fish_from_slot(0), 0);
  EXPECT_EQ(state->saves, 0);
  // The stray string stays, because entries are cleaned up only when a dead fish causes a write.
  EXPECT_EQ(state->slot["fish"].size(), 2u);
}

}  // namespace
}  // namespace aq

namespace aq {
namespace {

TEST(AquariumLimits, a_bought_fish_fits_while_the_list_counting_dead_fish_is_below_the_purchase_limit) {
  Record slot = slot_with(2);
  // The dead fish still takes a place: with it the cup holds three and is full for purchases,
  // while two leave room.
  slot["fish"].push_back({{"species_id", "kotfish"}, {"state", "dead"}});
  EXPECT_FALSE(AquariumSceneRules::has_room_for_bought_fish(slot, "cup"));
  EXPECT_TRUE(AquariumSceneRules::has_room_for_bought_fish(slot, "jar3l"));
  EXPECT_TRUE(AquariumSceneRules::has_room_for_bought_fish(slot_with(2), "cup"));
  EXPECT_FALSE(AquariumSceneRules::has_room_for_bought_fish(slot_with(0), "no_such_type"));
  // A fish value that is not a list counts as empty.
  EXPECT_TRUE(AquariumSceneRules::has_room_for_bought_fish({{"fish", "not a list"}}, "cup"));
}

}  // namespace
}  // namespace aq
