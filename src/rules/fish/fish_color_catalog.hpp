#pragma once
// The 34 fish colours, their rarity pools and the roll that gives a newborn its colour.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.hpp"
#include "base/random_source.hpp"
#include "base/record.hpp"

namespace aq {

// The colour of a newborn with how it came about.
struct ChildColorResult {
  std::string color_id;
  std::string color_origin;
  double color_quality_bias = 0.0;
};

class FishColorCatalog {
public:
  static constexpr const char* DEFAULT_COLOR_ID = "kot_green";

  static Record get_color_data(std::string_view color_id);
  static bool has_color(std::string_view color_id);
  static std::string get_color_title(std::string_view color_id);
  static std::string get_color_rarity(std::string_view color_id);
  static int get_rarity_rank(std::string_view color_id);
  static double get_price_mult(std::string_view color_id);
  static double get_quality_bias(std::string_view color_id);
  static Color get_tint(std::string_view color_id);
  static bool should_announce_birth(std::string_view color_id);
  static std::string get_birth_announcement_title(std::string_view color_id);
  static std::string get_birth_announcement_text(std::string_view color_id);

  static std::string get_basic_color_for_species(std::string_view species_id, std::string_view sex);
  static bool is_basic_color(std::string_view color_id);
  static bool is_premium_or_mutation_color(std::string_view color_id);
  static std::vector<std::string> get_basic_color_ids();
  static std::vector<std::string> get_all_color_ids();

  static std::string roll_basic_color(RandomSource& random);
  static std::string roll_random_shop_color(RandomSource& random);
  // At a birth the first parent is the mother and the second the father.
  static ChildColorResult roll_child_color_result(std::string_view parent_color_a, std::string_view parent_color_b,
                                                  RandomSource& random);
  static std::string roll_child_color(std::string_view parent_color_a, std::string_view parent_color_b,
                                      RandomSource& random);

  // Index into the basic pool for a text hash; the hash is widened before its absolute value is
  // taken, so the lowest 32-bit hash has a well-defined index too.
  static size_t basic_index_for_hash(int32_t hash);

  // Debug-build tools; a release build returns at once.
  static void debug_validate_colors();
  static void debug_validate_color_localization();
  static Record debug_roll_child_color_stats(std::string_view parent_color_a, std::string_view parent_color_b,
                                             int roll_count, RandomSource& random);
  static std::string debug_get_pool_name(std::string_view color_id);
};

}  // namespace aq
