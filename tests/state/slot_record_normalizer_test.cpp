/*
 * Checks how the stored record of one place is brought into its full, valid form: missing keys are
 * filled in, numbers clamped, retired grounds exchanged, and equipment and decor reduced to what
 * may stand together. Most tests parse a small JSON record, normalize it and look at the few keys
 * concerned. What fits where is decided by the rules object passed in, a fixed table for the
 * larger group and the game's life rules for the last test, which repeats the equipment cases
 * against them.
 */
#include <gtest/gtest.h>

#include "state/fake_state_rules.hpp"
#include "base/random_source.hpp"
#include "state/life_state_rules.hpp"
#include "state/slot_record_normalizer.hpp"

namespace aq {
namespace {

using N = SlotRecordNormalizer;
testing_support::TableStateRules RULES;

// Returns the record alone; a test that needs the migration flag calls the normalizer itself.
Record normalized(const char* json) { return N::normalize(Record::parse(json), RULES).slot; }

TEST(SlotRecord, empty_record_has_sixteen_keys_in_order) {
  const Record empty = N::make_empty();
  std::vector<std::string> keys;
  for (auto it = empty.begin(); it != empty.end(); ++it) keys.push_back(it.key());
  // Compared as a list, so a changed order fails just as a missing key does.
  EXPECT_EQ(keys, (std::vector<std::string>{"opened", "aquarium_id", "water_state", "ground_id", "owned_ground_ids",
                                            "feed_stock", "hunger_value", "feeding_portion_active",
                                            "feeding_portion_target", "feeding_portion_hunger_mark",
                                            "feeding_portion_started_unix", "first_pair_started", "fish", "plants",
                                            "equipment", "decor"}));
  // Filling in an empty object must give the same record as making an empty one, which keeps the
  // two sets of defaults from drifting apart.
  EXPECT_EQ(N::normalize(Record::object(), RULES).slot, empty);
}

TEST(SlotRecord, numbers_are_clamped_and_water_snapped_to_cents) {
  // 50.125 has an exact binary form, so it is a true half: 5012.5 cents round up to 5013, giving
  // 50.13. Values outside 0 to 100 end at the nearer limit.
  const std::pair<double, double> water[] = {{33.333, 33.33}, {50.125, 50.13}, {-3, 0}, {100.4, 100}};
  for (const auto& [given, expected] : water) {
    EXPECT_DOUBLE_EQ(N::normalize({{"water_state", given}}, RULES).slot["water_state"].get<double>(), expected);
  }
  // Hunger may go above 100, up to 110, and unlike water it is not rounded.
  EXPECT_DOUBLE_EQ(normalized(R"({"hunger_value": 120})")["hunger_value"].get<double>(), 110.0);
  EXPECT_DOUBLE_EQ(normalized(R"({"hunger_value": 12.3456})")["hunger_value"].get<double>(), 12.3456);
  // Water that is no number counts as full, not as 0.
  EXPECT_DOUBLE_EQ(normalized(R"({"water_state": "dirty", "hunger_value": null})")["water_state"].get<double>(), 100.0);
  // A place's own feed count is reset whatever it held.
  EXPECT_EQ(normalized(R"({"feed_stock": 7})")["feed_stock"], 0);
}

TEST(SlotRecord, an_aquarium_opens_the_place) {
  // An aquarium overrides a stored false, but an open place without an aquarium stays open. The
  // text "yes" is no boolean and counts as closed.
  EXPECT_TRUE(normalized(R"({"opened": false, "aquarium_id": "cup"})")["opened"].get<bool>());
  EXPECT_TRUE(normalized(R"({"opened": true, "aquarium_id": ""})")["opened"].get<bool>());
  EXPECT_FALSE(normalized(R"({"opened": "yes"})")["opened"].get<bool>());
}

TEST(SlotRecord, legacy_grounds_are_replaced_and_flag_a_migration) {
  // The replaced dark_soil becomes a second cat_litter_sand and is merged with the first, and the
  // padded name is trimmed, so three entries end as two.
  const SlotNormalizeResult result = N::normalize(
      Record::parse(R"({"ground_id": "dark_soil", "owned_ground_ids": ["dark_soil", "cat_litter_sand", " pebbles_brown "]})"),
      RULES);
  EXPECT_TRUE(result.migrated);
  EXPECT_EQ(result.slot["ground_id"], "cat_litter_sand");
  EXPECT_EQ(result.slot["owned_ground_ids"], Record::parse(R"(["cat_litter_sand", "pebbles_brown"])"));

  // A current ground with no owned list puts itself on that list, and this repair alone does not
  // count as a migration.
  const SlotNormalizeResult plain = N::normalize(Record::parse(R"({"ground_id": "pebbles_brown"})"), RULES);
  EXPECT_FALSE(plain.migrated);
  EXPECT_EQ(plain.slot["owned_ground_ids"], Record::parse(R"(["pebbles_brown"])"));
}

TEST(SlotRecord, equipment_keeps_one_item_per_family_and_only_compatible_ones) {
  // filter_small_02 takes over the position of filter_small instead of going to the end, so the
  // order of the list stays steady. Repeated items, a room unlock and a lamp in a cup are dropped,
  // and a text in place of the list gives an empty one.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"aquarium_id": "jar3l", "equipment": ["filter_small", "lamp_basic", "filter_small_02"]})",
       R"(["filter_small_02", "lamp_basic"])"},
      {R"({"aquarium_id": "jar3l", "equipment": ["lamp_basic", "filter_small"]})", R"(["lamp_basic", "filter_small"])"},
      {R"({"aquarium_id": "cup", "equipment": ["lamp_basic"]})", "[]"},
      {R"({"aquarium_id": "jar3l", "equipment": ["room_slot_unlock_02", "lamp_basic", "lamp_basic"]})", R"(["lamp_basic"])"},
      {R"({"aquarium_id": "jar3l", "equipment": "lamp_basic"})", "[]"},
  };
  for (const auto& [given, expected] : cases) EXPECT_EQ(normalized(given)["equipment"], Record::parse(expected)) << given;
}

TEST(SlotRecord, decor_list_holds_each_item_and_group_once) {
  // The same pot given once as plain text and once as an object is one item, and its missing
  // placement is filled in. The poster, the number and the unknown id are left out.
  const Record slot = normalized(
      R"({"decor": ["honest_moss_pot_01", {"decor_id": "honest_moss_pot_01"}, "poster_kot_01", 5, {"id": "nothing"}]})");
  EXPECT_EQ(slot["decor"], Record::parse(R"([{"decor_id": "honest_moss_pot_01", "placement_id": "aquarium_side_pot",
                                              "placement_group": "aquarium_side_decor"}])"));
  // An entry that states an empty placement yields nothing, whereas the entries above, which state
  // none, had theirs filled in.
  EXPECT_EQ(normalized(R"({"decor": [{"id": "honest_moss_pot_01", "placement_id": ""}]})")["decor"], Record::array());
}

TEST(SlotRecord, feeding_portion_fields_pass_through_unless_unusable) {
  // A target of 104.5 is kept as it is, so these fields are not cut to 100.
  const Record kept = normalized(R"({"feeding_portion_active": true, "feeding_portion_target": 104.5,
                                     "feeding_portion_hunger_mark": 99, "feeding_portion_started_unix": 1700000000})");
  EXPECT_EQ(kept["feeding_portion_active"], true);
  EXPECT_EQ(kept["feeding_portion_target"], 104.5);
  EXPECT_EQ(kept["feeding_portion_hunger_mark"], 99);
  EXPECT_EQ(kept["feeding_portion_started_unix"], 1700000000);
  // Each unusable value falls back by itself: "yes" to false, null and text to 0, and 1e300 to 0
  // because it does not fit a 64-bit time.
  const Record fallen = normalized(R"({"feeding_portion_active": "yes", "feeding_portion_target": null,
                                       "feeding_portion_hunger_mark": "x", "feeding_portion_started_unix": 1e300})");
  EXPECT_EQ(fallen["feeding_portion_active"], false);
  EXPECT_EQ(fallen["feeding_portion_target"], 0.0);
  EXPECT_EQ(fallen["feeding_portion_hunger_mark"], 0.0);
  EXPECT_EQ(fallen["feeding_portion_started_unix"], 0);
}

TEST(SlotRecord, unknown_keys_and_residents_pass_through) {
  // Fish entries are not looked into, so even the stray 3 stays. Only the outer type matters here:
  // plants given as text become an empty list.
  const Record slot = normalized(R"({"custom": {"a": 1}, "fish": [{"fish_uid": "f1", "odd": true}, 3],
                                     "plants": "none", "feeding_portion_target": 42.5})");
  EXPECT_EQ(slot["custom"], Record::parse(R"({"a": 1})"));
  EXPECT_EQ(slot["fish"], Record::parse(R"([{"fish_uid": "f1", "odd": true}, 3])"));
  EXPECT_EQ(slot["plants"], Record::array());
  EXPECT_EQ(slot["feeding_portion_target"], 42.5);
}

}  // namespace
}  // namespace aq

namespace aq {
namespace {

TEST(SlotRecordWithLifeRules, the_better_filter_wins_and_a_cup_takes_no_equipment) {
  // Clock and random source are declared before the rules built on them, so they are destroyed
  // after them.
  FakeClock clock;
  SeededRandom random(1);
  LifeStateRules rules(clock, random);
  const std::pair<const char*, const char*> cases[] = {
      {R"({"aquarium_id": "jar3l", "equipment": ["filter_small", "lamp_basic", "filter_small_02"]})",
       R"(["filter_small_02", "lamp_basic"])"},
      {R"({"aquarium_id": "jar3l", "equipment": ["lamp_basic", "filter_small"]})", R"(["lamp_basic", "filter_small"])"},
      {R"({"aquarium_id": "cup", "equipment": ["filter_small", "lamp_basic"]})", "[]"},
      {R"({"aquarium_id": "jar3l", "equipment": ["room_slot_unlock_02"]})", "[]"},
  };
  for (const auto& [given, expected] : cases) {
    EXPECT_EQ(SlotRecordNormalizer::normalize(Record::parse(given), rules).slot["equipment"], Record::parse(expected))
        << given;
  }
}

}  // namespace
}  // namespace aq
