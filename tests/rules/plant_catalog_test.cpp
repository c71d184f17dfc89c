/*
 * Pins the plant catalog's data and its answers to odd input. Lookups take a species id, some with
 * a stage index or aquarium type as well, and return values or copied records without failing on
 * ids the catalog lacks. Titles depend on whether a translation table is installed at the moment
 * of the call, so tests check the built-in text first and then install a table.
 */
#include <gtest/gtest.h>

#include "rules/plants/plant_catalog.hpp"
#include "rules_test_support.hpp"

namespace aq {
namespace {

TEST(PlantCatalog, all_four_species_in_order_with_titles) {
  const auto all = PlantCatalog::get_all();
  ASSERT_EQ(all.size(), 4u);
  const char* ids[] = {"basic_bush", "lazy_grass", "unsure_moss", "bubble_weed"};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(all[i]["id"], ids[i]);
  EXPECT_EQ(all[3]["short"], "Пузырится без разрешения.");
  // From here on get_all returns localized records, while get_raw_data keeps the built-in Russian
  // title. Code that needs the source text has to use the raw form.
  testing::WithTexts texts{{"catalog.plant.lazy_grass.title", "Lazy grass"}};
  EXPECT_EQ(PlantCatalog::get_all()[1]["title"], "Lazy grass");
  EXPECT_EQ(PlantCatalog::get_raw_data("lazy_grass")["title"], "Ленивая трава");
}

TEST(PlantCatalog, stage_lookups_clamp_the_index) {
  // An index outside the stage list moves to the nearest end: 7 gives the third and last picture,
  // -2 the first. The stage key and the sale base follow the same rule.
  EXPECT_EQ(PlantCatalog::get_stage_texture_path("basic_bush", 7), "assets/plants/basic_bush/stage_03_large.png");
  EXPECT_EQ(PlantCatalog::get_stage_texture_path("basic_bush", -2), "assets/plants/basic_bush/stage_01_small.png");
  EXPECT_EQ(PlantCatalog::get_stage_key("unsure_moss", 9), "plant.stage.moss_mound");
  EXPECT_EQ(PlantCatalog::get_sell_base_by_stage("bubble_weed", 5), 310);
  EXPECT_EQ(PlantCatalog::get_sell_base_by_stage("lazy_grass", -1), 3);
}

TEST(PlantCatalog, preview_picture_by_species) {
  EXPECT_EQ(PlantCatalog::get_preview_texture_path("lazy_grass"), "assets/plants/lazy_grass/stage_03_large.png");
  // These two species show their first stage as the preview, unlike lazy_grass, which shows its
  // third.
  EXPECT_EQ(PlantCatalog::get_preview_texture_path("unsure_moss"), PlantCatalog::UNSURE_MOSS_STAGE_01_PATH);
  EXPECT_EQ(PlantCatalog::get_preview_texture_path("bubble_weed"), PlantCatalog::BUBBLE_WEED_STAGE_01_PATH);
}

TEST(PlantCatalog, foreign_ids_get_the_defaults) {
  EXPECT_TRUE(PlantCatalog::get_data("fern").empty());
  EXPECT_EQ(PlantCatalog::get_display_title("fern"), "fern");
  EXPECT_EQ(PlantCatalog::get_stage_count("fern"), 0);
  // A foreign species has no stages, yet its sale base still depends on the index: 5 at stage 0
  // and 20 at stage 2.
  EXPECT_EQ(PlantCatalog::get_sell_base_by_stage("fern", 0), 5);
  EXPECT_EQ(PlantCatalog::get_sell_base_by_stage("fern", 2), 20);
  EXPECT_TRUE(PlantCatalog::is_available_in_aquarium("fern", "cup"));
  EXPECT_EQ(PlantCatalog::get_locked_aquarium_key("fern"), "shop.plants.wrong_aquarium");
  EXPECT_EQ(PlantCatalog::get_preview_texture_path("fern"), "");
  EXPECT_DOUBLE_EQ(PlantCatalog::get_spread_seconds_multiplier("fern"), 1.0);
}

TEST(PlantCatalog, availability_and_equipment_rules) {
  EXPECT_FALSE(PlantCatalog::is_available_in_aquarium("unsure_moss", "cup"));
  EXPECT_TRUE(PlantCatalog::is_available_in_aquarium("basic_bush", "cup"));
  EXPECT_TRUE(PlantCatalog::is_available_in_aquarium("basic_bush", "jar3l"));
  EXPECT_EQ(PlantCatalog::get_required_equipment("unsure_moss"), "lamp_basic");
  // Naming required equipment and accepting it anywhere are separate answers: unsure_moss names
  // lamp_basic and still gives false here.
  EXPECT_FALSE(PlantCatalog::is_required_equipment_anywhere("unsure_moss"));
  EXPECT_TRUE(PlantCatalog::is_required_equipment_anywhere("bubble_weed"));
  // bubble_weed shares the lock text of unsure_moss, so rewording that text affects both.
  EXPECT_EQ(PlantCatalog::get_locked_aquarium_key("bubble_weed"), "shop.plants.unsure_moss.locked_jar3l");
  EXPECT_DOUBLE_EQ(PlantCatalog::get_spread_seconds_multiplier("bubble_weed"), 150.0);
  EXPECT_DOUBLE_EQ(PlantCatalog::get_water_price_sensitivity("basic_bush"), 1.0);
}

TEST(PlantCatalog, stage_titles_fall_back_to_the_key_and_display_titles_to_the_shop_title) {
  EXPECT_EQ(PlantCatalog::get_stage_title("plant.stage.none"), "plant.stage.none");
  // With no table installed a stage title is its key, and a foreign species falls back to the
  // generic sprout key, whatever the index of 1 suggests.
  EXPECT_EQ(PlantCatalog::get_stage_title_for_plant("fern", 1), "plant.stage.sprout");
  EXPECT_EQ(PlantCatalog::get_display_title("unsure_moss"), "Мох-неувереныш");
  testing::WithTexts texts{{"events.subject.plant.unsure_moss", "мох"}, {"plant.stage.moss_clump", "Комок"}};
  // The events.subject text wins over the shop title once a table supplies it.
  EXPECT_EQ(PlantCatalog::get_display_title("unsure_moss"), "мох");
  EXPECT_EQ(PlantCatalog::get_stage_title_for_plant("unsure_moss", 1), "Комок");
}

TEST(PlantCatalog, returned_records_are_copies) {
  Record moss = PlantCatalog::get_raw_data("unsure_moss");
  // Clears a nested list, which would also empty the catalog's own growth times if the copy shared
  // its inner values.
  moss["growth_seconds"].clear();
  EXPECT_EQ(PlantCatalog::get_growth_seconds("unsure_moss"), (std::vector<double>{21600.0, 64800.0}));
}

}  // namespace
}  // namespace aq
