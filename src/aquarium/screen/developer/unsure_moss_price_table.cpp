/*
 * Builds text lines that set what a moss plant sells for against what it cost. Plants come from
 * the plant runtime, go into copies of the given place record and are priced by the plant economy
 * rules. After one line with the buy price and one with the growth spans come nine rows, three
 * water values times three stages, with the water value changing slowest.
 */
#include "aquarium/screen/developer/unsure_moss_price_table.hpp"

#include <cmath>

#include "base/number_format.hpp"
#include "rules/equipment/equipment_catalog.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "rules/plants/plant_catalog.hpp"
#include "rules/plants/plant_economy.hpp"

namespace aq {
namespace {

constexpr double WATER_VALUES[] = {100.0, 60.0, 30.0};
constexpr int64_t STAGES = 3;

Record plant_at_stage(const char* plant_id, int64_t stage_index, const RuleContext& ctx) {
  Record plant = AquariumPlantRuntime::create_plant(plant_id, ctx);
  plant["stage_index"] = stage_index;
  return plant;
}

// A loss brings its own minus sign, so only a gain or zero needs the plus: against a cost of 25, a
// price of 30 gives "30 (+5)" and 20 gives "20 (-5)".
std::string with_profit(int64_t price, int64_t buy_price) {
  const int64_t profit = price - buy_price;
  return std::to_string(price) + " (" + (profit >= 0 ? "+" : "") + std::to_string(profit) + ")";
}

}  // namespace

std::string format_price_table_hours(double hours) {
  const double whole = std::round(hours);
  // 6.005 prints as "6h", while 6.02 misses the limit and keeps its decimal.
  if (std::abs(hours - whole) <= 0.01) return format_int(static_cast<int64_t>(whole)) + "h";
  return format_fixed(hours, 1) + "h";
}

std::vector<std::string> unsure_moss_price_table(const Record& slot_data, const RuleContext& ctx) {
  const char* moss = PlantCatalog::UNSURE_MOSS_ID;
  const int64_t buy_price = rec::get_int(PlantCatalog::get_data(moss), "price");
  const double lamp = EquipmentCatalog::get_plant_growth_time_mult("jar3l", "lamp_basic");
  std::vector<std::string> lines{std::string("unsure_moss buy=") + std::to_string(buy_price)};
  std::string spans = "growth";
  for (double seconds : PlantCatalog::get_growth_seconds(moss)) {
    spans += " " + format_price_table_hours(seconds / 3600.0) + " (jar3l+lamp_basic " +
             format_price_table_hours(seconds / 3600.0 * lamp) + ")";
  }
  lines.push_back(spans);
  for (double water : WATER_VALUES) {
    for (int64_t stage = 0; stage < STAGES; ++stage) {
      // A fresh copy for each row keeps one row's water value and plants out of the next.
      Record alone = slot_data;
      alone["water_state"] = water;
      const Record plant = plant_at_stage(moss, stage, ctx);
      alone["plants"] = Record::array({plant});
      // Copied once the moss is in, so the bush joins it here while `alone` keeps its single
      // plant.
      Record beside = alone;
      beside["plants"].push_back(plant_at_stage(PlantCatalog::BASIC_BUSH_ID, 1, ctx));
      lines.push_back(std::string("water=") + format_int(static_cast<int64_t>(water)) + " stage=" +
                      std::to_string(stage + 1) + " alone=" +
                      with_profit(PlantEconomy::get_sell_price(plant, alone, "jar3l", ctx), buy_price) +
                      " beside_bush=" + with_profit(PlantEconomy::get_sell_price(plant, beside, "jar3l", ctx), buy_price));
    }
  }
  return lines;
}

}  // namespace aq
