/*
 * Pins the sale price, growth speed and information text that are derived from a plant record and
 * the place it stands in. Small builders make the records, and tables of cases vary water, hunger,
 * stage and neighbours around a plain baseline. The expected prices are whole numbers after
 * rounding, so a change to a factor may show in some rows and not in others.
 */
#include <gtest/gtest.h>

#include "rules/plants/plant_economy.hpp"
#include "rules_test_support.hpp"

namespace aq {
namespace {

using testing::Fixed;

// The default uid "me" differs from the neighbours' uids. That matters because a plant is
// recognised in its place's list by uid and then not counted as its own neighbour.
Record plant(const char* species, int64_t stage, const char* uid = "me") {
  return {{"plant_uid", uid}, {"plant_id", species}, {"stage_index", stage}, {"created_unix", testing::T0}};
}

// A list of one neighbour is spelled with Record::array, since bare braces around a single record
// can be taken for that record itself.
Record place(double water, double hunger, Record plants = Record::array()) {
  return {{"water_state", water}, {"hunger_value", hunger}, {"plants", std::move(plants)}};
}

struct PriceCase {
  const char* name;
  Record plant;
  Record slot;
  int64_t price;
};

TEST(PlantEconomy, sale_price_by_stage_water_hunger_and_neighbours) {
  Fixed f;
  const Record grown = plant("basic_bush", 1, "n1");
  const Record sprout = plant("basic_bush", 0, "n0");
  const Record four = {plant("basic_bush", 2, "a"), plant("basic_bush", 2, "b"), plant("basic_bush", 1, "c"),
                       plant("basic_bush", 1, "d")};
  // Rows are meant to be read in pairs. Moss sells for 123 alone and for 129 beside a stage 1
  // plant, but a stage 0 sprout leaves it at 123. Bubble weed rises from 312 to 375 with four
  // grown neighbours. An empty place record prices the bush at 22, the same as water and hunger of
  // 100.
  const PriceCase cases[] = {
      {"bush alone", plant("basic_bush", 2), place(100, 100), 22},
      {"moss alone", plant("unsure_moss", 2), place(100, 100), 123},
      {"moss and a grown neighbour", plant("unsure_moss", 2), place(100, 100, Record::array({grown})), 129},
      {"moss and a sprout", plant("unsure_moss", 2), place(100, 100, Record::array({sprout})), 123},
      {"moss in muddy water", plant("unsure_moss", 2), place(40, 100), 77},
      {"moss in bad water", plant("unsure_moss", 2), place(20, 100), 44},
      {"overfed bubble weed", plant("bubble_weed", 2), place(100, 105), 312},
      {"bubble weed at the neighbour cap", plant("bubble_weed", 2), place(100, 105, four), 375},
      {"grass sprout in bad water", plant("lazy_grass", 0), place(10, 100), 2},
      {"overfed grass sprout in bad water", plant("lazy_grass", 0), place(10, 105), 1},
      {"bush with three neighbours", plant("basic_bush", 1), place(60, 100, {four[0], four[1], four[2]}), 12},
      {"the plant itself is no neighbour", plant("basic_bush", 2, "a"), place(100, 100, Record::array({four[0]})), 22},
      {"no values means clean and fed", plant("basic_bush", 2), Record::object(), 22},
  };
  for (const PriceCase& c : cases) {
    EXPECT_EQ(PlantEconomy::get_sell_price(c.plant, c.slot, "jar3l", f.ctx), c.price) << c.name;
  }
}

TEST(PlantEconomy, growth_speed_bands_and_the_overfeed_edge) {
  // The water band gives one factor and overfeeding multiplies it by 0.85 above 104: at water 85,
  // hunger 104 gives 1.1 and 104.01 gives 1.1 * 0.85 = 0.935. Water 55 still gives 1.0 while 54.9
  // drops to 0.75. In the lowest band 0.5 * 0.85 = 0.425.
  const std::pair<Record, double> cases[] = {
      {place(85, 104), 1.1},   {place(85, 104.01), 0.935}, {place(55, 100), 1.0},
      {place(54.9, 100), 0.75}, {place(29.9, 110), 0.425}, {Record::object(), 1.1},
  };
  // The tolerance absorbs floating-point error in the multiplied factors.
  for (const auto& [slot, mult] : cases) EXPECT_NEAR(PlantEconomy::get_growth_speed_mult(slot), mult, 1e-12);
}

TEST(PlantEconomy, info_text_lines) {
  Fixed f;
  EXPECT_EQ(PlantEconomy::build_plant_info_text(plant("basic_bush", 2), place(100, 100), "jar3l", f.ctx),
            "вода хорошая\nпродажа: 22");
  // A sprout gets two more lines than the mature bush: one because a grown neighbour stands beside
  // it, and a last one because it can still grow. Water of 54.9 lies just inside the muddy band.
  EXPECT_EQ(PlantEconomy::build_plant_info_text(plant("basic_bush", 0), place(54.9, 100, Record::array({plant("basic_bush", 2, "x")})),
                                                "jar3l", f.ctx),
            "вода мутная\nсоседи добавляют цену\nпродажа: 4\nВырастет — будет дороже");
  testing::WithTexts texts{{"plant.condition.overfed", "overfeeding hurts"}, {"plant.info.sale", "sale: {price}"}};
  // The overfeeding text takes the place of the water line, and the price falls from 22 to 20. The
  // {price} placeholder is filled after the translation is found.
  EXPECT_EQ(PlantEconomy::build_plant_info_text(plant("basic_bush", 2), place(100, 110), "jar3l", f.ctx),
            "overfeeding hurts\nsale: 20");
}

TEST(PlantEconomy, generic_stage_labels) {
  // Out-of-range indexes take the nearest label, so -1 reads as the first stage and 9 as the last.
  EXPECT_EQ(PlantEconomy::get_stage_label(-1), "Росток");
  EXPECT_EQ(PlantEconomy::get_stage_label(1), "Кустик");
  EXPECT_EQ(PlantEconomy::get_stage_label(9), "Куст");
}

}  // namespace
}  // namespace aq
