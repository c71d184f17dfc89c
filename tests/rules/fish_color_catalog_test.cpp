/*
 * Pins the colour catalogue: its answers for known, empty and unknown ids, the default colour of
 * each tested species, and the roll that gives a newborn its colour. Lookups are static calls that
 * need no setup, while rolls draw from a random source passed in by the caller. Exact outcomes
 * come from ScriptedRandom, whose first list feeds the real draws and whose second feeds the
 * integer picks. SeededRandom covers the frequency and the pool totals instead.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "base/log.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "rules_test_support.hpp"

namespace aq {
namespace {

// Every getter tried here still answers for an unknown id by falling back to the green record.
// Callers that must tell a real id from a fallback need has_color, or the announcement title,
// which stays empty instead of borrowing green's.
TEST(FishColorCatalog, unknown_and_empty_ids_answer_with_the_default_colour) {
  EXPECT_EQ(FishColorCatalog::get_color_data("")["id"], "kot_green");
  EXPECT_EQ(FishColorCatalog::get_tint("no_such"), Color::from_rgba8(0x63, 0xC7, 0x4D));
  EXPECT_DOUBLE_EQ(FishColorCatalog::get_price_mult("no_such"), 1.0);
  EXPECT_FALSE(FishColorCatalog::has_color(""));
  EXPECT_EQ(FishColorCatalog::get_color_title("no_such"), "Зелёный");
  EXPECT_EQ(FishColorCatalog::get_color_rarity("no_such"), "Базовый");
  EXPECT_EQ(FishColorCatalog::get_birth_announcement_title("no_such"), "");
}

TEST(FishColorCatalog, records_carry_the_table_values_as_copies) {
  Record gold = FishColorCatalog::get_color_data("kot_gold");
  EXPECT_EQ(gold["title"], "Золотой кормоед");
  EXPECT_EQ(gold["rarity_rank"], 2);
  EXPECT_DOUBLE_EQ(gold["price_mult"].get<double>(), 2.2);
  EXPECT_EQ(rec::get_color(gold, "tint"), Color::from_rgba8(231, 185, 76));
  // The edit must stay in the local record. If lookups handed out the shared row, this write would
  // rename the colour for every later caller.
  gold["title"] = "changed";
  EXPECT_EQ(FishColorCatalog::get_color_title("kot_gold"), "Золотой кормоед");
}

TEST(FishColorCatalog, only_non_basic_colours_are_announced) {
  int announced = 0;
  for (const std::string& id : FishColorCatalog::get_all_color_ids()) {
    EXPECT_EQ(FishColorCatalog::should_announce_birth(id), !FishColorCatalog::is_basic_color(id)) << id;
    announced += FishColorCatalog::should_announce_birth(id) ? 1 : 0;
  }
  // Of the 34 ids, 24 are announced, which leaves ten basic colours. Adding a colour to the table
  // changes this count as well as the size checked in all_ids_come_sorted.
  EXPECT_EQ(announced, 24);
}

TEST(FishColorCatalog, all_ids_come_sorted) {
  const auto ids = FishColorCatalog::get_all_color_ids();
  ASSERT_EQ(ids.size(), 34u);
  EXPECT_EQ(ids.front(), "kot_amethyst");
  EXPECT_EQ(ids.back(), "kot_tea");
}

TEST(FishColorCatalog, species_basic_colours_follow_the_table_and_a_stable_hash) {
  EXPECT_EQ(FishColorCatalog::get_basic_color_for_species("kotfish", ""), "kot_lime_soft");
  EXPECT_EQ(FishColorCatalog::get_basic_color_for_species("kotfish", "female"), "kot_coral_soft");
  EXPECT_EQ(FishColorCatalog::get_basic_color_for_species("fish_02_spoon_tail", "female"), "kot_lavender_soft");
  // The chosen colour itself is not pinned for an unlisted species, only that it is basic and that
  // asking again gives the same one.
  const std::string unknown = FishColorCatalog::get_basic_color_for_species("mystery", "male");
  EXPECT_TRUE(FishColorCatalog::is_basic_color(unknown));
  EXPECT_EQ(FishColorCatalog::get_basic_color_for_species("mystery", "male"), unknown);
}

TEST(FishColorCatalog, hash_index_is_defined_for_the_lowest_hash) {
  // The index is the hash's magnitude modulo the ten basic colours: 17 gives 7 and 123 gives 3.
  // The lowest int32 has no positive counterpart in 32 bits, so its magnitude 2147483648 needs a
  // wider type before the remainder 8 can be taken.
  EXPECT_EQ(FishColorCatalog::basic_index_for_hash(std::numeric_limits<int32_t>::min()), 8u);
  EXPECT_EQ(FishColorCatalog::basic_index_for_hash(-17), 7u);
  EXPECT_EQ(FishColorCatalog::basic_index_for_hash(123), 3u);
}

// One scripted roll: draw decides between inheritance and the mutation pools, and color and origin
// are what must come out of it.
struct RollCase {
  const char* name;
  const char* mother;
  const char* father;
  double draw;
  const char* color;
  const char* origin;
};

// Bounds are exclusive at the top: for equal parents 0.81 still inherits, while 0.82 already lands
// in the uncommon pool. An empty or foreign parent id is resolved before the parents are compared,
// which is why kot_green with no_such takes the equal-parents path.
TEST(FishColorCatalog, child_roll_follows_the_cumulative_bounds) {
  const RollCase cases[] = {
      {"same colour inherited", "kot_ruby", "kot_ruby", 0.81, "kot_ruby", "inherited"},
      {"empty father counts as same", "kot_ruby", "", 0.5, "kot_ruby", "inherited"},
      {"foreign id counts as green", "kot_green", "no_such", 0.1, "kot_green", "inherited"},
      {"same colour uncommon", "kot_ruby", "kot_ruby", 0.82, "kot_mint", "uncommon_mutation"},
      {"same colour legendary", "kot_ruby", "kot_ruby", 0.995, "kot_sun_gold", "legendary_mutation"},
      {"different colours mother", "kot_pink", "kot_green", 0.33, "kot_pink", "inherited"},
      {"different colours father", "kot_pink", "kot_green", 0.34, "kot_green", "inherited"},
      {"different colours bad", "kot_pink", "kot_green", 0.85, "kot_sleepy_gray", "bad_mutation"},
      {"different colours epic", "kot_pink", "kot_green", 0.97, "kot_amethyst", "epic_mutation"},
  };
  for (const RollCase& c : cases) {
    // The integer draw is fixed at 0, so a mutation row always expects the same entry of its pool.
    ScriptedRandom random({c.draw}, {0});
    const ChildColorResult result = FishColorCatalog::roll_child_color_result(c.mother, c.father, random);
    EXPECT_EQ(result.color_id, c.color) << c.name;
    EXPECT_EQ(result.color_origin, c.origin) << c.name;
    EXPECT_DOUBLE_EQ(result.color_quality_bias, FishColorCatalog::get_quality_bias(c.color)) << c.name;
  }
}

TEST(FishColorCatalog, two_colourless_parents_give_a_basic_colour) {
  // No real draw is scripted, so the integer 12 alone has to settle the colour.
  ScriptedRandom random({}, {12});
  const ChildColorResult result = FishColorCatalog::roll_child_color_result("", "", random);
  EXPECT_EQ(result.color_id, "kot_lime_soft");
  EXPECT_EQ(result.color_origin, "inherited");
}

TEST(FishColorCatalog, same_colour_pairs_inherit_about_82_percent_of_the_time) {
  SeededRandom random(7);
  int inherited = 0;
  constexpr int ROLLS = 20000;
  for (int i = 0; i < ROLLS; ++i) {
    if (FishColorCatalog::roll_child_color_result("kot_ruby", "kot_ruby", random).color_origin == "inherited") {
      ++inherited;
    }
  }
  // With 20000 rolls the standard error is about 0.0027, so the 0.01 tolerance is more than three
  // times the expected noise.
  EXPECT_NEAR(inherited / static_cast<double>(ROLLS), 0.82, 0.01);
}

TEST(FishColorCatalog, pool_names_and_debug_statistics) {
  EXPECT_EQ(FishColorCatalog::debug_get_pool_name("kot_cosmic"), "legendary");
  EXPECT_EQ(FishColorCatalog::debug_get_pool_name("nope"), "unknown");
  EXPECT_TRUE(FishColorCatalog::is_premium_or_mutation_color("kot_old_sock"));
  EXPECT_FALSE(FishColorCatalog::is_premium_or_mutation_color("kot_pink"));
  // GTEST_SKIP returns from the test, so it stands after the checks that hold in every build.
  if (!log::is_debug_build()) GTEST_SKIP() << "debug statistics exist only in debug builds";
  SeededRandom random(1);
  const Record stats = FishColorCatalog::debug_roll_child_color_stats("kot_pink", "kot_pink", 50, random);
  EXPECT_EQ(stats["roll_count"], 50);
  int64_t total = 0;
  // Each roll must be counted in exactly one pool, otherwise the sum would differ from the 50
  // rolls.
  for (const auto& [pool, count] : stats["pool_counts"].items()) total += count.get<int64_t>();
  EXPECT_EQ(total, 50);
}

}  // namespace
}  // namespace aq
