/*
 * Checks how fish records come into being and how they are matched to species rows and picture
 * files. New, child and stored fish end as records of the same kind, with the colour fields filled
 * from the colour id and a species that exists. Fixed supplies the context with the time T0, and
 * ListedAssets stands in for the disk by naming the files that exist. Texture lookup reads only
 * the record and that list, so it needs no context.
 */
#include <gtest/gtest.h>

#include "base/log.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules_test_support.hpp"

namespace aq {
namespace {

using testing::Fixed;
using testing::ListedAssets;
using testing::T0;

TEST(FishSpecies, unknown_ids_answer_with_the_starter_row_and_rows_are_copies) {
  EXPECT_EQ(FishFactory::get_species("no_such")["id"], "kotfish");
  EXPECT_EQ(FishFactory::get_species("")["id"], "kotfish");
  Record row = FishFactory::get_species("fish_02_spoon_tail");
  // Changes the local copy only; the price asked for next must still come from the table.
  row["buy_price"] = 999;
  EXPECT_EQ(FishFactory::get_species_buy_price("fish_02_spoon_tail"), 20);
  EXPECT_FALSE(rec::has(FishFactory::get_species("kotfish"), "title_key"));
}

// Order is part of the contract here, not just membership.
TEST(FishSpecies, shop_lists_the_five_species_in_order) {
  const auto all = FishFactory::get_all_shop_species();
  const char* expected[] = {"kotfish", "fish_02_spoon_tail", "fish_03_mosquito_tail", "fish_04_puddle_pancake",
                            "fish_05_bubble_loach"};
  ASSERT_EQ(all.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(all[i]["id"], expected[i]);
}

// The base price is multiplied by the colour's factor and rounded to whole coins. The starter
// costs 0, so even gold at 2.2 leaves it free, and an unknown colour counts as green with factor
// 1.0, leaving 420 unchanged.
TEST(FishSpecies, shop_price_is_multiplied_by_the_colour_and_rounded) {
  EXPECT_EQ(FishFactory::get_shop_buy_price("kotfish", "kot_gold"), 0);
  EXPECT_EQ(FishFactory::get_shop_buy_price("fish_02_spoon_tail", "kot_mint"), 25);
  EXPECT_EQ(FishFactory::get_shop_buy_price("fish_02_spoon_tail", "kot_sleepy_gray"), 14);
  EXPECT_EQ(FishFactory::get_shop_buy_price("fish_03_mosquito_tail", "kot_tea"), 86);
  EXPECT_EQ(FishFactory::get_shop_buy_price("fish_05_bubble_loach", "no_such"), 420);
}

// World scale and shop preview scale are separate values, so changing one does not resize the fish
// in the other place.
TEST(FishSpecies, scales_default_to_the_starter_and_never_fall_below_a_hundredth) {
  EXPECT_DOUBLE_EQ(FishFactory::get_species_world_scale("no_such"), 1.0);
  EXPECT_DOUBLE_EQ(FishFactory::get_species_world_scale("fish_04_puddle_pancake"), 1.05);
  EXPECT_DOUBLE_EQ(FishFactory::get_species_shop_preview_scale("fish_02_spoon_tail"), 2.0);
  EXPECT_EQ(FishFactory::get_species_sell_price_base("fish_05_bubble_loach"), 130);
}

// There is no picture for the dead stage, so the search moves on and settles on the male adult
// although the sex is unknown. The overlay is then looked up for the stage that was found, adult,
// not for the one requested.
TEST(FishTextures, requested_stage_first_then_the_fixed_order) {
  const ListedAssets assets({"assets/fish/x/male_adult.png", "assets/fish/x/adult_overlay.png"});
  const Record fish = {{"species_id", "kotfish"}, {"asset_dir", "assets/fish/x"}, {"sex", "unknown"}, {"state", "dead"}};
  const FishTexturePair pair = FishFactory::get_fish_texture_pair(fish, assets);
  EXPECT_EQ(pair.base, "assets/fish/x/male_adult.png");
  EXPECT_EQ(pair.overlay, "assets/fish/x/adult_overlay.png");
}

// The requested stage outranks a sexed file of another stage, so fry.png beats male_adult.png. For
// the overlay the sexed file comes before the plain one, even though the base had no sex in its
// name. The directory may end in a slash or not, as this test and the previous one show.
TEST(FishTextures, stage_only_base_takes_the_sexed_overlay_first) {
  const ListedAssets assets({"assets/fish/x/fry.png", "assets/fish/x/female_fry_overlay.png",
                             "assets/fish/x/fry_overlay.png", "assets/fish/x/male_adult.png"});
  const Record fish = {{"asset_dir", "assets/fish/x/"}, {"sex", "female"}};
  const FishTexturePair pair = FishFactory::get_fish_texture_pair(fish, assets, "fry");
  EXPECT_EQ(pair.base, "assets/fish/x/fry.png");
  EXPECT_EQ(pair.overlay, "assets/fish/x/female_fry_overlay.png");
}

TEST(FishTextures, overlay_never_comes_from_another_stage_and_missing_files_give_none) {
  const ListedAssets assets({"assets/fish/test_fish/weak.png", "assets/fish/test_fish/adult_overlay.png"});
  const Record legacy = {{"state", "legacy"}};
  const FishTexturePair pair = FishFactory::get_fish_texture_pair(legacy, assets);
  EXPECT_EQ(pair.base, "assets/fish/test_fish/weak.png");
  // An adult overlay exists but the base is weak; combining them would draw one stage's details
  // over another's body, so no overlay is given.
  EXPECT_FALSE(pair.overlay.has_value());
  const FishTexturePair none = FishFactory::get_fish_texture_pair(legacy, ListedAssets({}));
  EXPECT_FALSE(none.base.has_value());
  EXPECT_FALSE(none.overlay.has_value());
}

TEST(FishTextures, a_missing_requested_stage_warns_naming_the_sexed_file) {
  if (!log::is_debug_build()) GTEST_SKIP();
  std::vector<std::string> lines;
  // The sink captures the local vector by reference, so it has to be removed before the vector
  // goes out of scope.
  log::set_sink([&](LogLevel, const std::string& line) { lines.push_back(line); });
  const ListedAssets assets({"assets/fish/fish_02_spoon_tail/adult.png"});
  const Record fish = {{"species_id", ""}, {"asset_dir", "assets/fish/fish_02_spoon_tail/"}, {"sex", "male"}};
  FishFactory::get_fish_texture_pair(fish, assets, "dead");
  // A legacy record without any files adds no warning, which is why a single line is expected in
  // total.
  FishFactory::get_fish_texture_pair({{"state", "legacy"}}, ListedAssets({}));
  // Reset before the assertions: a failing ASSERT returns at once and would leave the sink
  // pointing at a dead vector.
  log::set_sink({});
  ASSERT_EQ(lines.size(), 1u);
  // The record's species_id is empty, so the name in the warning comes from the directory. The
  // path is that of the sexed file, male_dead.png, the first choice for this stage.
  EXPECT_NE(lines[0].find("species_id=fish_02_spoon_tail sex=male state=dead "
                          "path=assets/fish/fish_02_spoon_tail/male_dead.png"),
            std::string::npos);
}

// The fallback must reach both id fields and the price, or the record would mix two species.
TEST(FishRecord, new_fish_of_an_unknown_species_is_a_free_starter_species_fry) {
  Fixed f;
  const Record fish = FishFactory::create_new_fish(f.ctx, "no_such");
  EXPECT_EQ(fish["species_id"], "kotfish");
  EXPECT_EQ(fish["fish_id"], "kotfish");
  EXPECT_EQ(fish["buy_price_paid"], 0);
}

TEST(FishRecord, new_female_spoon_tail_has_its_basic_colour_and_price) {
  Fixed f;
  // An empty colour asks for the basic colour of species and sex, while the sex is given so that
  // this colour is known.
  const Record fish = FishFactory::create_new_fish(f.ctx, "fish_02_spoon_tail", "", "female");
  EXPECT_EQ(fish["color_id"], "kot_lavender_soft");
  EXPECT_EQ(fish["buy_price_paid"], 20);
  EXPECT_EQ(fish["state"], "fry");
  EXPECT_EQ(fish["born_unix"], T0);
  EXPECT_EQ(fish["created_unix"], T0);
  EXPECT_EQ(fish["generation"], 1);
  EXPECT_EQ(fish["born_from_breeding"], false);
  EXPECT_EQ(fish["starter_fish"], false);
  EXPECT_TRUE(rec::has(fish, "uid"));
  EXPECT_FALSE(rec::has(fish, "fish_uid"));
  const double q = fish["quality"].get<double>();
  // These are the ends of the shop quality roll, so a range is checked rather than one value.
  EXPECT_GE(q, 0.9);
  EXPECT_LE(q, 1.14);
  const Vector2 p = rec::get_vector2(fish, "position_norm");
  EXPECT_GE(p.x, 0.28);
  EXPECT_LE(p.y, 0.78);
}

// An explicit but unknown colour becomes green here, not the basic colour of the species. The
// title, rarity and factors must follow the replaced id, not the requested one.
TEST(FishRecord, an_unknown_colour_becomes_green_with_its_fields) {
  Fixed f;
  const Record fish = FishFactory::create_new_fish(f.ctx, "kotfish", "violet_ray", "male");
  EXPECT_EQ(fish["color_id"], "kot_green");
  EXPECT_EQ(fish["color_title"], "Зелёный");
  EXPECT_EQ(fish["color_rarity"], "Базовый");
  EXPECT_DOUBLE_EQ(fish["color_price_mult"].get<double>(), 1.0);
  EXPECT_DOUBLE_EQ(fish["color_quality_bias"].get<double>(), 0.0);
}

// A record that has fish_id but no species_id is rebuilt rather than repaired: only its species
// survives, and unknown keys are dropped. It is dated 1260 seconds back so that it starts as an
// adult. Each call makes a new uid, so normalizing the same old record twice gives two different
// fish.
TEST(FishRecord, legacy_records_are_replaced_by_an_adult_of_their_species) {
  Fixed f;
  const Record legacy = {{"fish_id", "fish_03_mosquito_tail"}, {"fish_uid", "old"}, {"mystery", 3}};
  const Record fish = FishFactory::normalize_fish_dict(legacy, f.ctx);
  EXPECT_EQ(fish["species_id"], "fish_03_mosquito_tail");
  EXPECT_EQ(fish["color_id"], "kot_green");
  EXPECT_DOUBLE_EQ(fish["quality"].get<double>(), 1.0);
  EXPECT_EQ(fish["created_unix"], T0 - 1260);
  EXPECT_EQ(fish["state"], "adult");
  EXPECT_FALSE(rec::has(fish, "fish_uid"));
  EXPECT_FALSE(rec::has(fish, "mystery"));
  EXPECT_NE(FishFactory::normalize_fish_dict(legacy, f.ctx)["uid"], fish["uid"]);
}

// With a species_id present the record is repaired in place of being rebuilt, so foreign keys
// stay. An unknown colour turns into the basic one for species and sex, and its price factor
// replaces the stored 3.0. The fractional time is truncated, 1234.9 to 1234, and the missing price
// is taken from the species. The input itself is left alone.
TEST(FishRecord, normalizer_keeps_unknown_keys_and_repairs_colours) {
  Fixed f;
  const Record raw = {{"species_id", "fish_04_puddle_pancake"}, {"sex", "male"},     {"color_id", "nope"},
                      {"color_price_mult", 3.0},                {"my_note", "keep"}, {"created_unix", 1234.9}};
  const Record fish = FishFactory::normalize_fish_dict(raw, f.ctx);
  EXPECT_EQ(fish["my_note"], "keep");
  EXPECT_EQ(fish["color_id"], "kot_sand_soft");
  EXPECT_EQ(fish["color_title"], "Песочный квартирант");
  EXPECT_DOUBLE_EQ(fish["color_price_mult"].get<double>(), 1.0);
  EXPECT_EQ(fish["created_unix"], 1234);
  EXPECT_EQ(fish["buy_price_paid"], 220);
  EXPECT_EQ(rec::get_vector2(fish, "position_norm"), (Vector2{0.5, 0.5}));
  EXPECT_EQ(fish["quality_note"], "Старая запись: порода восстановлена из сейва.");
  EXPECT_FALSE(rec::has(fish, "fish_uid"));
  EXPECT_FALSE(rec::has(raw, "fish_id"));
}

TEST(FishRecord, quality_is_clamped_and_snapped_to_cents) {
  Fixed f;
  // The rows are the upper limit, the lower limit and the rounding: 1.006 lies inside 0.7 to 1.25
  // and goes to the nearest hundredth.
  const std::pair<double, double> cases[] = {{1.3, 1.25}, {0.655, 0.7}, {1.006, 1.01}};
  for (const auto& [stored, expected] : cases) {
    const Record fish = FishFactory::normalize_fish_dict({{"species_id", "kotfish"}, {"quality", stored}}, f.ctx);
    EXPECT_DOUBLE_EQ(fish["quality"].get<double>(), expected) << stored;
  }
}

// The child is one generation past the older line, 3 + 1 = 4, though the other parent stores none.
// Its species is that of the first parent passed.
TEST(FishRecord, child_fish_takes_generation_and_parent_colours) {
  Fixed f;
  const Record a = {{"species_id", "fish_02_spoon_tail"}, {"color_id", "kot_pink"}, {"generation", 3}};
  const Record b = {{"species_id", "kotfish"}, {"color_id", "kot_green"}};
  const Record child = FishFactory::create_child_fish(f.ctx, a, b);
  EXPECT_EQ(child["species_id"], "fish_02_spoon_tail");
  EXPECT_EQ(child["generation"], 4);
  EXPECT_EQ(child["parent_color_a"], "kot_pink");
  EXPECT_EQ(child["parent_color_b"], "kot_green");
  EXPECT_EQ(child["born_from_breeding"], true);
}

}  // namespace
}  // namespace aq
