#pragma once
// The texts of the residents list that come from a place's record: the species' title, a fish
// card's sale hint, and the environment cards' ground, water, equipment and satiety lines.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/record.hpp"

namespace aq {

// A title above a description, as the list's information cards show them.
struct InfoCardText {
  std::string title;
  std::string description;
};

class ResidentTexts {
public:
  // The place's water (0..100) and satiety (0..110); 100 when absent or not a number.
  static double water_of(const Record& slot);
  static double satiety_of(const Record& slot);

  // The species' title in the current language; the default species takes the starter's title.
  static std::string species_display_title(const Record& species);
  static std::string sell_hint(std::string_view state, const Record& fish, int64_t sell_price);

  // The ground id: a `ground` record's `ground_id` (else `id`), else the place's `ground_id`.
  static std::string ground_id_of(const Record& slot);
  // "pebbles_brown" -> "Pebbles brown"; an id that leaves nothing gives "Без названия".
  static std::string humanize_id(std::string_view id);

  static InfoCardText ground_card(const Record& slot);
  static InfoCardText water_card(const Record& slot);
  static InfoCardText equipment_card(const Record& slot);
  static InfoCardText satiety_card(const Record& slot);
};

}  // namespace aq
