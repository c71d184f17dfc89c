/*
 * Pins the rare guest's catalog entry, the zero or empty answers for other ids, and the
 * independence of returned records. One expected time depends on the build type.
 */
#include <gtest/gtest.h>

#include "base/log.hpp"
#include "rules/rare/rare_fish_catalog.hpp"

namespace aq {
namespace {

TEST(RareFishCatalog, the_one_guest_and_its_times) {
  EXPECT_EQ(RareFishCatalog::get_all_ids(), (std::vector<std::string>{"rare_guest_uncle_bulb"}));
  // The offer delay is 30 seconds in debug builds and two hours otherwise, so the expectation has
  // to choose at run time.
  EXPECT_EQ(RareFishCatalog::get_offer_delay_seconds("rare_guest_uncle_bulb"), log::is_debug_build() ? 30 : 7200);
  // Seven days in seconds: 7 * 86400.
  EXPECT_EQ(RareFishCatalog::get_life_seconds("rare_guest_uncle_bulb"), 604800);
  const Record data = RareFishCatalog::get_data("rare_guest_uncle_bulb");
  EXPECT_EQ(data["reject_key"], "rare_fish.rare_guest_uncle_bulb.popup.later");
  EXPECT_EQ(data["asset_dir"], "assets/rare_fish/rare_guest_uncle_bulb/");
  // Adding or removing a field of the entry means updating this count.
  EXPECT_EQ(data.size(), 29u);
}

TEST(RareFishCatalog, other_ids_have_nothing) {
  EXPECT_TRUE(RareFishCatalog::get_data("uncle").empty());
  EXPECT_EQ(RareFishCatalog::get_offer_delay_seconds("uncle"), 0);
  EXPECT_EQ(RareFishCatalog::get_life_seconds(""), 0);
}

TEST(RareFishCatalog, records_are_fresh_copies) {
  Record data = RareFishCatalog::get_data("rare_guest_uncle_bulb");
  // Changes a copy, then reads the catalog again to show that its 0.8 is untouched.
  data["visual_scale"] = 5.0;
  EXPECT_DOUBLE_EQ(RareFishCatalog::get_data("rare_guest_uncle_bulb")["visual_scale"].get<double>(), 0.8);
}

}  // namespace
}  // namespace aq
