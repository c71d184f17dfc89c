#pragma once
// The effects of the equipment installed in one place: slower water soiling, faster plant growth.

#include <string>
#include <string_view>
#include <vector>

#include "base/record.hpp"

namespace aq {

class EquipmentEffectsService {
public:
  static constexpr const char* FILTER_SMALL_ID = "filter_small";
  static constexpr const char* FILTER_SMALL_02_ID = "filter_small_02";
  static constexpr const char* LAMP_BASIC_ID = "lamp_basic";
  static constexpr const char* AERATOR_BASIC_ID = "aerator_basic";

  // A place's equipment value as a list of ids, empty and repeated ids dropped.
  static std::vector<std::string> normalize_equipment(const Record& value);
  static bool has_equipment(const Record& slot_data, std::string_view equipment_id);
  static bool is_equipment_compatible(std::string_view aquarium_id, std::string_view equipment_id);
  // The best fitting filter's factor on water loss, never above 1.
  static double get_water_dirty_mult(const Record& slot_data);
  // The product of the fitting items' growth time factors, at least 0.01; an empty type means
  // the place's own.
  static double get_plant_growth_time_mult(const Record& slot_data, std::string_view aquarium_id = "");
  static double get_plant_growth_speed_mult(const Record& slot_data, std::string_view aquarium_id = "");
};

}  // namespace aq
