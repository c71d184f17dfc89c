/*
 * Offers static lookups only, so no object is needed and no call has to come before another. A
 * caller passes a plant id, plus a stage index or aquarium id where the answer depends on it, and
 * gets a value it owns. The exceptions are find_row and order, which lead to shared data that must
 * not be changed.
 */
#pragma once
// The four plant species: prices, growth stages and their durations, sale bases, where they may
// grow, what equipment they need, and their names and pictures.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.hpp"
#include "rules/assets/asset_lookup.hpp"

namespace aq {

class PlantCatalog {
public:
  // These ids have to match the "id" entries of the table in the source file, since order() is
  // built from them and lookups compare the exact text.
  static constexpr const char* BASIC_BUSH_ID = "basic_bush";
  static constexpr const char* LAZY_GRASS_ID = "lazy_grass";
  static constexpr const char* UNSURE_MOSS_ID = "unsure_moss";
  static constexpr const char* BUBBLE_WEED_ID = "bubble_weed";
  // Written out in full here, while the table derives its paths from the plant id. If a folder or
  // file name changes, both places must change together.
  static constexpr const char* UNSURE_MOSS_STAGE_01_PATH = "assets/plants/unsure_moss/stage_01_small.png";
  static constexpr const char* UNSURE_MOSS_STAGE_02_PATH = "assets/plants/unsure_moss/stage_02_medium.png";
  static constexpr const char* UNSURE_MOSS_STAGE_03_PATH = "assets/plants/unsure_moss/stage_03_large.png";
  static constexpr const char* BUBBLE_WEED_STAGE_01_PATH = "assets/plants/bubble_weed/stage_01_small.png";
  static constexpr const char* BUBBLE_WEED_STAGE_02_PATH = "assets/plants/bubble_weed/stage_02_medium.png";
  static constexpr const char* BUBBLE_WEED_STAGE_03_PATH = "assets/plants/bubble_weed/stage_03_large.png";
  static const std::vector<std::string>& order();

  // The localized copy for display; get_raw_data gives the texts as stored in the table.
  static Record get_data(std::string_view plant_id);
  static Record get_raw_data(std::string_view plant_id);
  // The row itself, for rules that only read it; null for a foreign id.
  static const Record* find_row(std::string_view plant_id);
  static std::vector<Record> get_all();
  // Same result as get_display_title, as is get_localized_title.
  static std::string get_title(std::string_view plant_id);
  static std::string get_display_title(std::string_view plant_id);
  static std::string get_localized_title(std::string_view plant_id);
  static std::string get_localized_description(std::string_view plant_id);
  static int64_t get_stage_count(std::string_view plant_id);
  // One entry fewer than there are stages, because the last stage has nothing to grow into.
  static std::vector<double> get_growth_seconds(std::string_view plant_id);
  // For the calls with a stage index, counting starts at 0 and values outside the range are moved
  // to the nearest stage.
  static std::string get_stage_texture_path(std::string_view plant_id, int64_t stage_index);
  static std::string get_preview_texture_path(std::string_view plant_id);
  static std::string get_stage_key(std::string_view plant_id, int64_t stage_index);
  static std::string get_stage_title(std::string_view stage_key);
  static std::string get_stage_title_for_plant(std::string_view plant_id, int64_t stage_index);
  static int64_t get_sell_base_by_stage(std::string_view plant_id, int64_t stage_index);
  static double get_water_price_sensitivity(std::string_view plant_id);
  static double get_spread_seconds_multiplier(std::string_view plant_id);
  static bool is_available_in_aquarium(std::string_view plant_id, std::string_view aquarium_id);
  static std::string get_required_equipment(std::string_view plant_id);
  static bool is_required_equipment_anywhere(std::string_view plant_id);
  // Gives a localization key, not the text itself.
  static std::string get_locked_aquarium_key(std::string_view plant_id);
  static std::string get_locked_equipment_key(std::string_view plant_id);

  // Debug-build checks; a release build returns at once.
  static void debug_print_unsure_moss_assets(const AssetLookup& assets);
  static void debug_validate_unsure_moss_localization();
};

}  // namespace aq
