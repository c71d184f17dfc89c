/*
 * Pins the rules that open fish species for sale. evaluate_unlocks reads the fish in the places,
 * the claimed goals, the species already open and the day of the last unlock, and returns an
 * updated set with the list of new openings. Inputs are not modified, so a caller must store the
 * result and pass it in next time.
 */
#include <gtest/gtest.h>

#include "rules/fish/fish_species_unlock_service.hpp"
#include "rules_test_support.hpp"

namespace aq {
namespace {

using testing::T0;

// Bred fish differ from bought ones by the born_from_breeding flag; the flag is absent on bought
// fish, not false.
Record fish_list(int bought, int bred) {
  Record list = Record::array();
  for (int i = 0; i < bought; ++i) list.push_back({{"species_id", "kotfish"}});
  for (int i = 0; i < bred; ++i) list.push_back({{"species_id", "kotfish"}, {"born_from_breeding", true}});
  return list;
}

// Places are an object keyed by index strings, not an array.
Record places(Record first, Record second = Record::array()) {
  Record out = Record::object();
  out["0"] = {{"fish", std::move(first)}};
  out["1"] = {{"fish", std::move(second)}};
  return out;
}

const Record OPEN = FishSpeciesUnlockService::get_default_unlocked_species();
// Whole days since the Unix epoch: 1700000000 / 86400 gives 19675.
const int64_t TODAY = T0 / 86400;

TEST(SpeciesUnlock, the_starter_is_always_open_and_restored) {
  const Record empty = Record::object();
  EXPECT_TRUE(FishSpeciesUnlockService::is_species_unlocked("kotfish", empty));
  EXPECT_FALSE(FishSpeciesUnlockService::is_species_unlocked("fish_03_mosquito_tail", empty));
  // A stored false for the starter is put right. This counts as a change worth saving but not as a
  // new unlock, so the last unlock day stays 7.
  const SpeciesUnlockResult result =
      FishSpeciesUnlockService::evaluate_unlocks(places(fish_list(1, 0)), empty, {{"kotfish", false}}, 7, T0);
  EXPECT_TRUE(result.changed);
  EXPECT_EQ(result.unlocked_species["kotfish"], true);
  EXPECT_TRUE(result.new_unlocks.empty());
  EXPECT_EQ(result.last_unlock_day_index, 7);
}

TEST(SpeciesUnlock, the_spoon_tail_needs_a_bred_fish_and_four_in_all) {
  const Record none = Record::object();
  // Three fish are too few even with a bred one among them. The next call adds a fourth in a
  // second place, which shows that fish are counted across places.
  EXPECT_FALSE(FishSpeciesUnlockService::evaluate_unlocks(places(fish_list(2, 1)), none, OPEN, -1, T0).changed);
  const SpeciesUnlockResult opened =
      FishSpeciesUnlockService::evaluate_unlocks(places(fish_list(2, 1), fish_list(1, 0)), none, OPEN, -1, T0);
  ASSERT_EQ(opened.new_unlocks, (std::vector<std::string>{"fish_02_spoon_tail"}));
  EXPECT_EQ(opened.last_unlock_day_index, TODAY);
  EXPECT_EQ(opened.unlocked_species["fish_02_spoon_tail"], true);
  EXPECT_FALSE(rec::has(OPEN, "fish_02_spoon_tail"));
  // The species is already open, so 18 fish bring no second announcement and the stored day 3 is
  // kept.
  const SpeciesUnlockResult again =
      FishSpeciesUnlockService::evaluate_unlocks(places(fish_list(9, 9)), none, opened.unlocked_species, 3, T0);
  EXPECT_FALSE(again.changed);
  EXPECT_EQ(again.last_unlock_day_index, 3);
}

TEST(SpeciesUnlock, the_claimed_first_newborn_goal_stands_for_a_bred_fish) {
  const Record claimed = {{"first_newborn", true}};
  // Four bought fish are enough here because the claimed goal replaces the bred one. A last unlock
  // on the same day does not hold the new one back.
  const SpeciesUnlockResult result =
      FishSpeciesUnlockService::evaluate_unlocks(places(fish_list(4, 0)), claimed, OPEN, TODAY, T0);
  EXPECT_EQ(result.new_unlocks.size(), 1u);
  EXPECT_EQ(result.last_unlock_day_index, TODAY);
}

TEST(SpeciesUnlock, every_list_entry_counts_toward_four) {
  // Two fish and two entries that are not records make four. The malformed places added below must
  // not stop the evaluation.
  Record list = fish_list(1, 1);
  list.push_back(5);
  list.push_back("odd");
  Record slots = places(list);
  slots["2"] = "not a place";
  slots["3"] = {{"fish", "not a list"}};
  EXPECT_TRUE(FishSpeciesUnlockService::evaluate_unlocks(slots, Record::object(), OPEN, -1, T0).changed);
}

TEST(SpeciesUnlock, lock_reasons) {
  EXPECT_EQ(FishSpeciesUnlockService::get_locked_reason_key("fish_02_spoon_tail"), "shop.fish.lock.spoon_tail_requirements");
  EXPECT_EQ(FishSpeciesUnlockService::get_locked_reason_key("fish_05_bubble_loach"), "catalog.fish.fish_05_bubble_loach.locked");
  // An empty key means that there is no lock text to show, for the starter as well as for an
  // unknown id.
  EXPECT_EQ(FishSpeciesUnlockService::get_locked_reason_key("kotfish"), "");
  EXPECT_EQ(FishSpeciesUnlockService::get_locked_reason_key("nope"), "");
  // Plain integer division of -1 would give 0; a time before the epoch must fall on the day before
  // it.
  EXPECT_EQ(FishSpeciesUnlockService::day_index(-1), -1);
}

}  // namespace
}  // namespace aq
