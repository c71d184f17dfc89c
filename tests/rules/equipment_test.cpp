/*
 * Checks the equipment catalog and the effects that installed items have on a slot. The catalog
 * answers by id with prices, families and fit; EquipmentEffectsService first reads a slot's
 * loosely shaped equipment value into a list of ids, then derives water and plant factors from the
 * items that fit the aquarium. Room place purchases live in the same catalog but are kept apart
 * from aquarium equipment.
 */
#include <gtest/gtest.h>

#include "rules/equipment/equipment_catalog.hpp"
#include "rules/equipment/equipment_effects_service.hpp"

namespace aq {
namespace {

TEST(EquipmentCatalog, next_room_place_purchase_by_opened_count) {
  // The argument is the number of places already open: one open leads to purchase 02. Counts of 0
  // and 4 lie outside the range and give an empty record.
  EXPECT_EQ(EquipmentCatalog::get_next_room_slot_unlock(1)["id"], "room_slot_unlock_02");
  EXPECT_EQ(EquipmentCatalog::get_next_room_slot_unlock(3)["price"], 1800);
  EXPECT_TRUE(EquipmentCatalog::get_next_room_slot_unlock(0).empty());
  EXPECT_TRUE(EquipmentCatalog::get_next_room_slot_unlock(4).empty());
}

TEST(EquipmentCatalog, room_place_purchases_fit_no_aquarium) {
  EXPECT_FALSE(EquipmentCatalog::is_supported("jar3l", "room_slot_unlock_03"));
  EXPECT_FALSE(EquipmentCatalog::is_supported("jar3l", "nope"));
  EXPECT_TRUE(EquipmentCatalog::is_supported("jar3l", "lamp_basic"));
  EXPECT_FALSE(EquipmentCatalog::is_supported("cup", "lamp_basic"));
  EXPECT_TRUE(EquipmentCatalog::is_room_slot_unlock("room_slot_unlock_02"));
  // A room place is a known catalog id, yet is_supported rejects it, so a known id alone does not
  // mean an item can be installed.
  EXPECT_TRUE(EquipmentCatalog::has("room_slot_unlock_02"));
}

TEST(EquipmentCatalog, families_and_keys) {
  EXPECT_EQ(EquipmentCatalog::get_equipment_family("filter_small"), "water_filter");
  EXPECT_EQ(EquipmentCatalog::get_equipment_family("filter_small_02"), "water_filter");
  EXPECT_EQ(EquipmentCatalog::get_equipment_family("aerator_basic"), "aerator_basic");
  // An item without a shared family, even an unknown id, is its own family, so callers can compare
  // families without a special case.
  EXPECT_EQ(EquipmentCatalog::get_equipment_family("nope"), "nope");
  EXPECT_EQ(EquipmentCatalog::get_required_equipment_id("filter_small_02"), "filter_small");
  EXPECT_EQ(EquipmentCatalog::get_effect_key("aerator_basic"), "");
  EXPECT_EQ(EquipmentCatalog::get_texture_path("lamp_basic"), "assets/equipment/lamp_basic/lamp_basic.png");
  EXPECT_EQ(EquipmentCatalog::get_price("nope"), 0);
}

TEST(EquipmentCatalog, lists_hand_out_copies_of_the_four_items) {
  auto all = EquipmentCatalog::get_all();
  // Four entries means that room place purchases are left out of this list.
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[3]["id"], "aerator_basic");
  // Editing the returned records must not reach the catalog; the prices are read again below to
  // prove it.
  all[0]["price"] = 1;
  Record lamp = EquipmentCatalog::get_data("lamp_basic");
  lamp["price"] = 1;
  EXPECT_EQ(EquipmentCatalog::get_price("filter_small"), 95);
  EXPECT_EQ(EquipmentCatalog::get_price("lamp_basic"), 150);
}

TEST(EquipmentEffects, reading_an_equipment_value) {
  // The second lamp_basic is a duplicate, and the number and the empty string are no ids, so five
  // entries reduce to two in their original order.
  const Record list = {"lamp_basic", {{"id", "filter_small"}}, "lamp_basic", 7, ""};
  EXPECT_EQ(EquipmentEffectsService::normalize_equipment(list),
            (std::vector<std::string>{"lamp_basic", "filter_small"}));
  EXPECT_TRUE(
      EquipmentEffectsService::normalize_equipment({{"equipment_id", ""}, {"id", "lamp_basic"}}).empty());
  EXPECT_EQ(EquipmentEffectsService::normalize_equipment("aerator_basic"), (std::vector<std::string>{"aerator_basic"}));
  EXPECT_TRUE(EquipmentEffectsService::normalize_equipment(3).empty());
}

struct EffectCase {
  const char* name;
  Record slot;
  double water;
  double growth_time;
};

TEST(EquipmentEffects, factors_count_only_fitting_items) {
  const EffectCase cases[] = {
      {"cup with a filter", {{"aquarium_id", "cup"}, {"equipment", {"filter_small"}}}, 1.0, 1.0},
      {"jar with the lamp", {{"aquarium_id", "jar3l"}, {"equipment", {"lamp_basic"}}}, 1.0, 0.8},
      {"empty jar", {{"aquarium_id", "jar3l"}}, 1.0, 1.0},
      {"jar with both filters", {{"aquarium_id", "jar3l"}, {"equipment", {"filter_small", "filter_small_02"}}}, 0.65, 1.0},
  };
  for (const EffectCase& c : cases) {
    EXPECT_DOUBLE_EQ(EquipmentEffectsService::get_water_dirty_mult(c.slot), c.water) << c.name;
    EXPECT_DOUBLE_EQ(EquipmentEffectsService::get_plant_growth_time_mult(c.slot), c.growth_time) << c.name;
    // Speed is the inverse of time, so the lamp's 0.8 means growth 1 / 0.8 = 1.25 times as fast.
    EXPECT_DOUBLE_EQ(EquipmentEffectsService::get_plant_growth_speed_mult(c.slot), 1.0 / c.growth_time) << c.name;
  }
  const Record cup = {{"aquarium_id", "cup"}, {"equipment", {"filter_small"}}};
  // has_equipment reports presence, not fit: the filter is found in the cup although its factor
  // there is 1.
  EXPECT_TRUE(EquipmentEffectsService::has_equipment(cup, "filter_small"));
  EXPECT_FALSE(EquipmentEffectsService::has_equipment(cup, ""));
}

}  // namespace
}  // namespace aq
