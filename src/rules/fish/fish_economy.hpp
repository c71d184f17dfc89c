#pragma once
// The rules that turn a fish record into its age, stage and sale price, the shop and child
// quality rolls, and the conditions frozen at a pairing.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/random_source.hpp"
#include "base/record.hpp"

namespace aq {

class FishEconomy {
public:
  static constexpr double QUALITY_MIN_VALUE = 0.7;
  static constexpr double QUALITY_MAX_VALUE = 1.25;
  static constexpr double SHOP_QUALITY_LOW_MIN = 0.9;
  static constexpr double SHOP_QUALITY_LOW_MAX = 1.0;
  static constexpr double SHOP_QUALITY_NORMAL_MAX = 1.08;
  static constexpr double SHOP_QUALITY_LUCKY_MAX = 1.14;
  static constexpr double BAD_ENV_WATER_LIMIT = 35.0;
  static constexpr double BAD_ENV_HUNGER_LIMIT = 35.0;
  static constexpr double IDEAL_ENV_WATER_LIMIT = 85.0;
  static constexpr double IDEAL_ENV_HUNGER_LIMIT = 85.0;

  // Times are whole unix seconds read by the caller from its clock.
  static double get_age_hours(const Record& fish, int64_t now_unix);
  static std::string get_state(const Record& fish, int64_t now_unix);
  static std::string get_age_label(const Record& fish, int64_t now_unix);
  static double get_age_sale_factor(const Record& fish, int64_t now_unix);
  static double get_quality_sale_factor(const Record& fish);
  static double get_water_sale_factor(double water_quality);
  static double get_hunger_sale_factor(double hunger_value);
  static double get_color_sale_factor(const Record& fish);
  static int64_t get_sell_price(const Record& fish, double water_quality, double hunger_value, int64_t now_unix);
  static std::string get_sell_hint(const Record& fish, int64_t now_unix);
  static std::string get_sale_condition_text(const Record& fish, double water_quality, double hunger_value,
                                             int64_t now_unix);
  // ShopQualityResult: quality, quality_origin, quality_note_key, quality_note.
  static Record roll_shop_quality(RandomSource& random, std::string_view species_id = "");

  // BreedingQualityContext: water_quality, hunger_value, crowd_mult, breed_score, quality_note_key,
  // quality_note.
  static Record build_breeding_quality_context(double water_quality, double hunger_value, double crowd_mult);
  // ChildQualityResult: quality, quality_origin, quality_note_key, quality_note, birth_breed_score,
  // parent_condition_penalty. An empty father stands in as a copy of the mother.
  static Record roll_child_quality(const Record& mother, const Record& father, const Record& breeding_context,
                                   RandomSource& random);
  static std::string get_quality_title(const Record& fish);
  static std::string get_quality_source_text(const Record& fish);
};

}  // namespace aq
