#pragma once
// The aquarium types a room place can hold (a cup and a three-litre jar): limits, prices, the
// upgrade ladder, art and the swim area.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.hpp"
#include "base/vector2.hpp"

namespace aq {

class AquariumCatalog {
public:
  static const std::vector<std::string>& order();

  // Localized copies (title and desc through the translation service).
  static std::vector<Record> get_all();
  static Record get_data(std::string_view aquarium_id);
  static std::vector<Record> get_upgrade_candidates(std::string_view current_aquarium_id);

  // Untranslated reads; an id not in the catalog gives the named default.
  static Record get_raw_data(std::string_view aquarium_id);
  static bool has(std::string_view aquarium_id);
  static int64_t get_price(std::string_view aquarium_id);
  static int64_t get_slot_span(std::string_view aquarium_id);
  static int64_t get_upgrade_order(std::string_view aquarium_id);
  static int64_t get_upgrade_price(std::string_view current_aquarium_id, std::string_view target_aquarium_id);
  static int64_t get_buy_fish_limit(std::string_view aquarium_id);
  static int64_t get_comfort_fish_limit(std::string_view aquarium_id);
  static int64_t get_birth_fish_limit(std::string_view aquarium_id);
  static int64_t get_max_plants(std::string_view aquarium_id);
  static int64_t get_plant_birth_limit(std::string_view aquarium_id);
  static std::vector<Vector2> get_plant_slots(std::string_view aquarium_id);
  static bool requires_ground_for_plants(std::string_view aquarium_id);
  static double get_fish_screen_scale_mult(std::string_view aquarium_id);
  static std::string get_ground_texture_path(std::string_view aquarium_id, std::string_view ground_id);
  static std::string get_mini_path(std::string_view aquarium_id);
  static std::string get_full_path(std::string_view aquarium_id);
};

}  // namespace aq
