/*
 * Turns the state of an aquarium slot and one plant into a sale price, a growth factor and a short
 * info text. Water and hunger are read through helpers that supply defaults and limit the range,
 * and the same water bands feed both price and growth. Plant records are normalized before use,
 * and the species figures come from PlantCatalog. Nothing here changes the records passed in.
 */
#include "rules/plants/plant_economy.hpp"

#include <algorithm>
#include <iterator>
#include <vector>

#include "base/rounding.hpp"
#include "rules/l10n/aqua_l10n_bridge.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "rules/plants/plant_catalog.hpp"
#include "rules/record_fields.hpp"

namespace aq {

namespace {

struct WaterBand {
  double min;
  double factor;
};

// Must run from the highest minimum down, because the first band that fits wins. Water 85 gives
// 1.1, 60 gives 1.0, 30 gives 0.75, and less than 30 falls through to BAD_WATER_FACTOR.
constexpr WaterBand WATER_BANDS[] = {
    {PlantEconomy::WATER_GOOD_MIN, 1.1},
    {PlantEconomy::WATER_OK_MIN, 1.0},
    {PlantEconomy::WATER_MUDDY_MIN, 0.75},
};
constexpr double BAD_WATER_FACTOR = 0.5;
constexpr double OVERFED_GROWTH_FACTOR = 0.85;
constexpr double OVERFED_PRICE_FACTOR = 0.9;

struct StageLabel {
  const char* key;
  const char* fallback;
};
constexpr StageLabel STAGE_LABELS[] = {
    {"plant.stage.sprout", "Росток"},
    {"plant.stage.small_bush", "Кустик"},
    {"plant.stage.bush", "Куст"},
};

double water_of(const Record& slot_data) { return std::clamp(fields::real(slot_data, "water_state", 100.0), 0.0, 100.0); }

// The ceiling is 110 rather than 100 so that values over the overfeeding threshold of 104 survive.
// A slot without the field counts as 100, which is not overfed.
double hunger_of(const Record& slot_data) {
  return std::clamp(fields::real(slot_data, "hunger_value", 100.0), 0.0, 110.0);
}

double water_band_factor(double water) {
  for (const WaterBand& band : WATER_BANDS) {
    if (water >= band.min) return band.factor;
  }
  return BAD_WATER_FACTOR;
}

bool overfed(const Record& slot_data) { return hunger_of(slot_data) > PlantEconomy::OVERFEED_HUNGER_MIN; }

// Each other plant at stage 1 or above adds 0.05, up to 0.2, so a fifth grown neighbour changes
// nothing. Sprouts don't count.
double neighbor_bonus(const Record& plant, const Record& slot_data, const RuleContext& ctx) {
  const Record* plants = rec::find(slot_data, "plants");
  if (plants == nullptr || !plants->is_array()) return 0.0;
  const std::string own_uid = rec::get_string(plant, "plant_uid");
  double bonus = 0.0;
  for (const Record& other : *plants) {
    if (!other.is_object()) continue;
    const Record normalized = AquariumPlantRuntime::normalize_plant_dict(other, ctx);
    // The plant being priced is in the slot's list too; comparing ids keeps it from being its own
    // neighbour.
    if (rec::get_string(normalized, "plant_uid") == own_uid) continue;
    if (rec::get_int(normalized, "stage_index") >= 1) bonus += PlantEconomy::NEIGHBOR_PRICE_BONUS;
  }
  return std::min(bonus, PlantEconomy::NEIGHBOR_PRICE_BONUS_MAX);
}

}  // namespace

int64_t PlantEconomy::get_sell_price(const Record& plant_data, const Record& slot_data, std::string_view,
                                     const RuleContext& ctx) {
  const Record plant = AquariumPlantRuntime::normalize_plant_dict(plant_data, ctx);
  const std::string species = rec::get_string(plant, "plant_id");
  double price = static_cast<double>(PlantCatalog::get_sell_base_by_stage(species, rec::get_int(plant, "stage_index")));
  const double sensitivity = PlantCatalog::get_water_price_sensitivity(species);
  // Sensitivity scales only the distance from 1.0. For grown moss, base 110 and water 40: 1 - 0.25
  // * 1.2 = 0.7 gives 77, overfeeding makes it 69.3, and two grown neighbours make it 76.23, sold
  // for 76. The floor of 0.05 keeps a high sensitivity from turning the price negative.
  price *= std::max(0.05, 1.0 + (water_band_factor(water_of(slot_data)) - 1.0) * sensitivity);
  if (overfed(slot_data)) price *= OVERFED_PRICE_FACTOR;
  price *= 1.0 + neighbor_bonus(plant, slot_data, ctx);
  // A plant sells for at least 1, even if the factors round its price down to 0.
  return std::max<int64_t>(1, round_to_int(price));
}

double PlantEconomy::get_growth_speed_mult(const Record& slot_data) {
  double mult = water_band_factor(water_of(slot_data));
  // Overfeeding multiplies with the water factor: water 20 and hunger 105 give 0.5 * 0.85 = 0.425.
  if (overfed(slot_data)) mult *= OVERFED_GROWTH_FACTOR;
  return std::max(mult, 0.05);
}

std::string PlantEconomy::build_plant_info_text(const Record& plant_data, const Record& slot_data,
                                                std::string_view aquarium_type, const RuleContext& ctx) {
  const Record plant = AquariumPlantRuntime::normalize_plant_dict(plant_data, ctx);
  std::vector<std::string> lines;
  // Just one condition line is shown, and overfeeding hides the state of the water.
  if (overfed(slot_data)) {
    lines.push_back(AquaL10nBridge::t("plant.condition.overfed", "перекорм мешает"));
  } else if (water_of(slot_data) >= WATER_OK_MIN) {
    lines.push_back(AquaL10nBridge::t("plant.condition.water_good", "вода хорошая"));
  } else {
    lines.push_back(AquaL10nBridge::t("plant.condition.water_muddy", "вода мутная"));
  }
  if (neighbor_bonus(plant, slot_data, ctx) > 0.0) {
    lines.push_back(AquaL10nBridge::t("plant.info.neighbor_bonus", "соседи добавляют цену"));
  }
  Record values = Record::object();
  values["price"] = get_sell_price(plant_data, slot_data, aquarium_type, ctx);
  lines.push_back(AquaL10nBridge::tf("plant.info.sale", values, "продажа: {price}"));
  // Index 2 is the last stage of each catalog plant, so a full-grown one gets no promise of a
  // higher price.
  if (rec::get_int(plant, "stage_index") < 2) {
    lines.push_back(AquaL10nBridge::t("plant.info.grow_more_value", "Вырастет — будет дороже"));
  }
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text.push_back('\n');
    text.append(line);
  }
  return text;
}

std::string PlantEconomy::get_stage_label(int64_t stage_index) {
  // An index outside 0 to 2 takes the nearest label. These are the bush names, whatever the
  // species.
  const StageLabel& label = STAGE_LABELS[std::clamp<int64_t>(stage_index, 0, std::size(STAGE_LABELS) - 1)];
  return AquaL10nBridge::t(label.key, label.fallback);
}

}  // namespace aq
