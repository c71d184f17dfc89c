#pragma once
// How a place's water and hunger bear on its plants: their sale price, their growth speed and
// the info text under a plant card.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/record.hpp"
#include "rules/rule_context.hpp"

namespace aq {

class PlantEconomy {
public:
  static constexpr double WATER_GOOD_MIN = 85.0;
  static constexpr double WATER_OK_MIN = 55.0;
  static constexpr double WATER_MUDDY_MIN = 30.0;
  static constexpr double OVERFEED_HUNGER_MIN = 104.0;
  static constexpr double NEIGHBOR_PRICE_BONUS = 0.05;
  static constexpr double NEIGHBOR_PRICE_BONUS_MAX = 0.2;

  static int64_t get_sell_price(const Record& plant_data, const Record& slot_data, std::string_view aquarium_type,
                                const RuleContext& ctx);
  static double get_growth_speed_mult(const Record& slot_data);
  static std::string build_plant_info_text(const Record& plant_data, const Record& slot_data,
                                           std::string_view aquarium_type, const RuleContext& ctx);
  static std::string get_stage_label(int64_t stage_index);
};

}  // namespace aq
