#pragma once
// The texts a player reads about a fish (sex, stage, colour, quality line, sale hint and sale
// condition), looked up by key with the built-in Russian text as the fallback.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/clock.hpp"
#include "base/record.hpp"

namespace aq {

class FishDisplayTextService {
public:
  static std::string get_sex_label(std::string_view sex);
  // An empty stage is computed from the record at now_unix.
  static std::string get_state_label(std::string_view state, const Record& fish = Record::object(),
                                     int64_t now_unix = 0);
  // The same with an empty stage computed from the record at the clock's present time.
  static std::string get_state_label(std::string_view state, const Record& fish, const Clock& clock);
  static std::string get_color_title(const Record& fish);
  static std::string get_color_rarity(const Record& fish);
  // "<rarity> окрас" with the fish's localized colour rarity.
  static std::string get_rarity_text(const Record& fish);
  static std::string get_color_title_from_id(std::string_view color_id);
  static std::string get_color_rarity_from_id(std::string_view color_id);
  static std::string get_quality_note(const Record& fish);
  static std::string get_sell_hint(const Record& fish, int64_t now_unix);
  static std::string get_sale_condition_text(const Record& fish, double water_quality, double hunger_value,
                                             int64_t now_unix);
};

}  // namespace aq
