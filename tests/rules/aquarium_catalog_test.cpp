/*
 * Checks the catalogue of aquarium types: upgrades and their prices, limits, plant places, texts
 * and image paths. The functions are static and take a type id, so the tests need no game or
 * fixture. Unknown ids are asked for on purpose, because callers get defaults for them and not an
 * error.
 */
#include <gtest/gtest.h>

#include "rules/aquarium/aquarium_catalog.hpp"
#include "rules_test_support.hpp"

namespace aq {
namespace {

TEST(AquariumCatalog, upgrade_candidates_climb_the_ladder_only) {
  const auto from_cup = AquariumCatalog::get_upgrade_candidates("cup");
  ASSERT_EQ(from_cup.size(), 1u);
  EXPECT_EQ(from_cup[0]["id"], "jar3l");
  EXPECT_EQ(from_cup[0]["title"], "Трёхлитровая банка");
  EXPECT_TRUE(AquariumCatalog::get_upgrade_candidates("jar3l").empty());
  // No aquarium at all leads to the same single step as the cup does.
  const auto from_nothing = AquariumCatalog::get_upgrade_candidates("");
  ASSERT_EQ(from_nothing.size(), 1u);
  EXPECT_EQ(from_nothing[0]["id"], "jar3l");
}

TEST(AquariumCatalog, upgrade_price_never_goes_negative) {
  EXPECT_EQ(AquariumCatalog::get_upgrade_price("cup", "jar3l"), 120);
  // Going down the ladder would come out negative, so the price stops at 0.
  EXPECT_EQ(AquariumCatalog::get_upgrade_price("jar3l", "cup"), 0);
  EXPECT_EQ(AquariumCatalog::get_upgrade_price("nope", "jar3l"), 120);
}

TEST(AquariumCatalog, limits_by_type_and_defaults_for_unknown_ids) {
  EXPECT_EQ(AquariumCatalog::get_buy_fish_limit("cup"), 3);
  EXPECT_EQ(AquariumCatalog::get_comfort_fish_limit("jar3l"), 6);
  EXPECT_EQ(AquariumCatalog::get_birth_fish_limit("jar3l"), 10);
  EXPECT_EQ(AquariumCatalog::get_plant_birth_limit("cup"), 2);
  EXPECT_EQ(AquariumCatalog::get_max_plants("jar3l"), 2);
  // Unknown ids get neutral values: limits of 0 that allow nothing, but a span of 1 and a scale of
  // 1.0 that leave a layout unchanged.
  EXPECT_EQ(AquariumCatalog::get_buy_fish_limit("nope"), 0);
  EXPECT_EQ(AquariumCatalog::get_birth_fish_limit("nope"), 0);
  EXPECT_EQ(AquariumCatalog::get_slot_span("nope"), 1);
  EXPECT_EQ(AquariumCatalog::get_upgrade_order("nope"), 0);
  EXPECT_DOUBLE_EQ(AquariumCatalog::get_fish_screen_scale_mult("nope"), 1.0);
  EXPECT_FALSE(AquariumCatalog::requires_ground_for_plants("nope"));
  EXPECT_TRUE(AquariumCatalog::get_data("nope").empty());
  EXPECT_TRUE(AquariumCatalog::get_raw_data("nope").empty());
  EXPECT_TRUE(AquariumCatalog::get_plant_slots("nope").empty());
}

TEST(AquariumCatalog, plant_slots_keep_their_order) {
  const auto slots = AquariumCatalog::get_plant_slots("jar3l");
  // Five places although the jar holds two plants at most, so their order decides which places
  // come first.
  ASSERT_EQ(slots.size(), 5u);
  EXPECT_EQ(slots.front(), (Vector2{0.28, 0.89}));
  EXPECT_EQ(slots.back(), (Vector2{0.5, 0.86}));
}

TEST(AquariumCatalog, returned_records_are_independent_copies) {
  Record jar = AquariumCatalog::get_data("jar3l");
  // Changes the caller's record; the catalogue still answers with its eight points.
  jar["swim_polygon"].clear();
  EXPECT_EQ(AquariumCatalog::get_data("jar3l")["swim_polygon"].size(), 8u);
  EXPECT_EQ(AquariumCatalog::get_raw_data("cup").size(), 27u);
}

TEST(AquariumCatalog, titles_are_localized_with_russian_fallbacks) {
  EXPECT_EQ(AquariumCatalog::get_data("cup")["title"], "Стакан");
  // The same call gives another title once this text is there, so titles are looked up on each
  // call and not kept. Raw data skips the lookup and stays Russian.
  testing::WithTexts texts{{"catalog.aquarium.cup.title", "Cup"}};
  EXPECT_EQ(AquariumCatalog::get_data("cup")["title"], "Cup");
  EXPECT_EQ(AquariumCatalog::get_raw_data("cup")["title"], "Стакан");
  // The jar has no text among those given, so it falls back to its Russian description even while
  // the cup is translated.
  EXPECT_EQ(AquariumCatalog::get_all()[1]["desc"],
            "Простой стеклянный домик. Купить можно 5 рыбок, размножиться могут до 10.");
}

TEST(AquariumCatalog, ground_textures_only_for_the_two_grounds) {
  EXPECT_EQ(AquariumCatalog::get_ground_texture_path("jar3l", "pebbles_brown"),
            "assets/catalog/aquariums_big/ground/jar3l_pebbles_brown.png");
  // A ground without an image gives an empty path, which a caller can test for, and not the name
  // of a file that does not exist.
  EXPECT_EQ(AquariumCatalog::get_ground_texture_path("cup", "marble"), "");
  EXPECT_EQ(AquariumCatalog::get_full_path("cup"), "assets/catalog/aquariums_big/cup_front.png");
}

}  // namespace
}  // namespace aq
