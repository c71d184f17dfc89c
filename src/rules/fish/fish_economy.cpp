/*
 * Derives a fish's age, stage and sale price from its record, the tank conditions and the caller's
 * time, and rolls the quality of a shop fish. Age comes first: get_age_hours feeds get_state,
 * whose stage name picks the row of STAGES holding the label, sale factor and hint. The price
 * multiplies the species' base by that factor and by clamped factors for quality, water, hunger
 * and colour. The stage is worked out afresh from the time passed in; the record's stored "state"
 * is not read here.
 */
#include "rules/fish/fish_economy.hpp"

#include <algorithm>
#include <iterator>

#include "base/rounding.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/record_fields.hpp"

namespace aq {

namespace {

struct StageEntry {
  const char* state;
  const char* label;
  double sale_factor;
  const char* hint;
};

// Keyed by the names get_state returns. The adult row has to stay second, since stage_entry gives
// index 1 for a state it does not find.
constexpr StageEntry STAGES[] = {
    {"fry", "Малёк", 0.35, "Малька уже можно продать, но взрослым он будет дороже."},
    {"adult", "Взрослая", 1.0, "Пик цены. Самое выгодное время."},
    {"weak", "Старая", 0.62, "Старая. Лучше продавать сейчас."},
    {"dead", "Мёртвая", 0.05, "Уже невыгодна. Пора убирать."},
};

const StageEntry& stage_entry(std::string_view state) {
  for (const StageEntry& entry : STAGES) {
    if (state == entry.state) return entry;
  }
  return STAGES[1];
}

struct Band {
  double min;
  double factor;
};

// Sorted from the highest minimum down because band_factor takes the first one reached: 70 misses
// 85, meets 60 and gives 0.93, while 10 meets none and gives 0.44.
constexpr Band CONDITION_BANDS[] = {{85.0, 1.0}, {60.0, 0.93}, {35.0, 0.8}, {15.0, 0.62}};
constexpr double LOWEST_BAND_FACTOR = 0.44;

double band_factor(double value) {
  for (const Band& band : CONDITION_BANDS) {
    if (value >= band.min) return band.factor;
  }
  return LOWEST_BAND_FACTOR;
}

struct ShopBand {
  double below;
  double low;
  double high;
  const char* key;
  const char* note;
};

// The first band whose limit lies above the draw wins, so the limits must rise. With an even draw
// over 0 to 1, about 72% of fish land in the first band, 22% in the second and 6% in the last.
constexpr ShopBand SHOP_BANDS[] = {
    {0.72, FishEconomy::SHOP_QUALITY_LOW_MIN, FishEconomy::SHOP_QUALITY_LOW_MAX, "fish.quality.shop_normal",
     "Обычная магазинная порода. Нормальная рыбка без понтов."},
    {0.94, FishEconomy::SHOP_QUALITY_LOW_MAX, FishEconomy::SHOP_QUALITY_NORMAL_MAX, "fish.quality.shop_good",
     "Хорошая магазинная порода. Продавец почти не привирал."},
    {2.0, FishEconomy::SHOP_QUALITY_NORMAL_MAX, FishEconomy::SHOP_QUALITY_LUCKY_MAX, "fish.quality.shop_good",
     "Удачная покупка: порода выше средней."},
};

}  // namespace

// Stress hours are added whichever source gives the age, so a fish created 7200 seconds ago with
// 1.5 stress hours is 3.5 hours old. A creation time in the future counts as no elapsed time, and
// negative stress as zero.
double FishEconomy::get_age_hours(const Record& fish, int64_t now_unix) {
  const int64_t origin = fields::integer(fish, "created_unix", 0);
  const double stress = std::max(0.0, fields::real(fish, "stress_age_hours", 0.0));
  if (origin > 0) {
    const double seconds = static_cast<double>(now_unix) - static_cast<double>(origin);
    return std::max(0.0, seconds / 3600.0) + stress;
  }
  return std::max(0.0, fields::real(fish, "age_hours", 0.0)) + stress;
}

std::string FishEconomy::get_state(const Record& fish, int64_t now_unix) {
  const Record& row = FishFactory::species_row(rec::get_string(fish, "species_id", FishFactory::DEFAULT_SPECIES_ID));
  const double age = get_age_hours(fish, now_unix);
  // A limit already belongs to the next stage: with the defaults, 23.9 hours is fry, 24 adult, 144
  // weak and 240 dead.
  if (age < rec::get_real(row, "adult_age_hours", 24.0)) return "fry";
  if (age < rec::get_real(row, "weak_age_hours", 144.0)) return "adult";
  if (age < rec::get_real(row, "max_age_hours", 240.0)) return "weak";
  return "dead";
}

std::string FishEconomy::get_age_label(const Record& fish, int64_t now_unix) {
  return stage_entry(get_state(fish, now_unix)).label;
}

double FishEconomy::get_age_sale_factor(const Record& fish, int64_t now_unix) {
  return stage_entry(get_state(fish, now_unix)).sale_factor;
}

double FishEconomy::get_quality_sale_factor(const Record& fish) {
  // Records may hold a quality down to 0.7, but anything under 0.85 is priced as 0.85.
  return std::clamp(fields::real(fish, "quality", 1.0), 0.85, 1.25);
}

double FishEconomy::get_water_sale_factor(double water_quality) {
  return band_factor(std::clamp(water_quality, 0.0, 100.0));
}

double FishEconomy::get_hunger_sale_factor(double hunger_value) {
  return band_factor(std::clamp(hunger_value, 0.0, 110.0));
}

double FishEconomy::get_color_sale_factor(const Record& fish) {
  return std::clamp(fields::real(fish, "color_price_mult", 1.0), 0.6, 3.2);
}

int64_t FishEconomy::get_sell_price(const Record& fish, double water_quality, double hunger_value, int64_t now_unix) {
  const Record& row = FishFactory::species_row(rec::get_string(fish, "species_id", FishFactory::DEFAULT_SPECIES_ID));
  const double base = static_cast<double>(rec::get_int(row, "sell_price_base", 0));
  const std::string state = get_state(fish, now_unix);
  if (fields::flag(fish, "starter_fish", false)) return 0;
  // A fry that cost nothing and was not bred brings no money; once it turns adult the same fish
  // gets a normal price.
  if (fields::integer(fish, "buy_price_paid", 0) <= 0 && state == "fry" &&
      !fields::flag(fish, "born_from_breeding", false)) {
    return 0;
  }
  // Leaves before the quality, water, hunger and colour factors, and has no minimum of 1: a base
  // of 100 gives 5.
  if (state == "dead") return std::max<int64_t>(0, round_to_int(base * stage_entry("dead").sale_factor));
  const double price = base * stage_entry(state).sale_factor * get_quality_sale_factor(fish) *
                       get_water_sale_factor(water_quality) * get_hunger_sale_factor(hunger_value) *
                       get_color_sale_factor(fish);
  // Any fish that gets this far brings at least 1. Base 100, adult, quality 1.1, water 70, hunger
  // 90 and colour 1.0 give 100 * 1.1 * 0.93, so 102.
  return std::max<int64_t>(1, round_to_int(price));
}

std::string FishEconomy::get_sell_hint(const Record& fish, int64_t now_unix) {
  if (fields::flag(fish, "starter_fish", false)) return "Стартовая рыбка. Продавать её невыгодно.";
  return stage_entry(get_state(fish, now_unix)).hint;
}

std::string FishEconomy::get_sale_condition_text(const Record& fish, double water_quality, double hunger_value,
                                                 int64_t now_unix) {
  const std::string state = get_state(fish, now_unix);
  if (state == "dead") return "Уже не товар. Тут не продажа, тут уборка.";
  if (state == "weak") return "Возраст снижает цену. Рыба с биографией.";
  const double water = get_water_sale_factor(water_quality);
  const double hunger = get_hunger_sale_factor(hunger_value);
  // Only the top band, 85 and up, passes 0.99, and only values under 35 fall below 0.8. Water at
  // 40 gives exactly 0.8, so with a well-fed fish it ends at the last, milder text.
  if (water >= 0.99 && hunger >= 0.99) return "Цена хорошая: рыба сытая и вода приличная.";
  if (water < 0.8 && hunger < 0.8) return "Цена ниже: рыба голодная и сидит в мутной воде.";
  if (water < 0.8) return "Цена ниже: вода портит товарный вид.";
  if (hunger < 0.8) return "Цена ниже: рыба голодная и смотрит в душу.";
  return "Цена немного снижена из-за условий содержания.";
}

Record FishEconomy::roll_shop_quality(RandomSource& random, std::string_view) {
  const double r = random.randf();
  const ShopBand* band = std::find_if(std::begin(SHOP_BANDS), std::end(SHOP_BANDS),
                                      [r](const ShopBand& b) { return r < b.below; });
  if (band == std::end(SHOP_BANDS)) band = std::end(SHOP_BANDS) - 1;
  const double quality = random.randf_range(band->low, band->high);
  Record out = Record::object();
  out["quality"] = snap_cents(std::clamp(quality, QUALITY_MIN_VALUE, QUALITY_MAX_VALUE));
  out["quality_origin"] = "shop";
  out["quality_note_key"] = band->key;
  out["quality_note"] = band->note;
  return out;
}

}  // namespace aq
