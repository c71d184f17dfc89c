#pragma once
// The five fish species and everything asked of a species (prices, scales, textures), and the
// constructor and normalizer of fish records.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.hpp"
#include "rules/assets/asset_lookup.hpp"
#include "rules/rule_context.hpp"

namespace aq {

// The two picture layers of a fish at one stage: the line layer drawn on top and the colour
// layer drawn beneath it, tinted. Each is the asset path of the file, none when missing.
struct FishTexturePair {
  std::optional<std::string> base;
  std::optional<std::string> overlay;
};

class FishFactory {
public:
  static constexpr const char* DEFAULT_SPECIES_ID = "kotfish";
  static constexpr const char* SPOON_TAIL_SPECIES_ID = "fish_02_spoon_tail";
  static constexpr const char* MOSQUITO_TAIL_SPECIES_ID = "fish_03_mosquito_tail";
  static constexpr const char* PUDDLE_PANCAKE_SPECIES_ID = "fish_04_puddle_pancake";
  static constexpr const char* BUBBLE_LOACH_SPECIES_ID = "fish_05_bubble_loach";
  static const std::vector<std::string>& shop_species_ids();

  // A copy of the species row; an id the table does not hold gives the "kotfish" row.
  static Record get_species(std::string_view species_id);
  // The row itself, for rules that only read it.
  static const Record& species_row(std::string_view species_id);
  static std::vector<Record> get_all_shop_species();
  static int64_t get_species_buy_price(std::string_view species_id);
  static int64_t get_species_sell_price_base(std::string_view species_id);
  static double get_species_shop_preview_scale(std::string_view species_id);
  static double get_species_world_scale(std::string_view species_id);
  static int64_t get_shop_buy_price(std::string_view species_id, std::string_view color_id);

  static FishTexturePair get_fish_texture_pair(const Record& fish, const AssetLookup& assets,
                                               std::string_view preferred_state = "");

  // A new fry born now; an empty colour means the species' basic colour, an empty sex a random one.
  static Record create_new_fish(const RuleContext& ctx, std::string_view species_id = DEFAULT_SPECIES_ID,
                                std::string_view color_id = "", std::string_view sex = "");
  static Record create_fish(const RuleContext& ctx, std::string_view species_id, std::string_view sex,
                            std::string_view color_id);
  static Record create_child_fish(const RuleContext& ctx, const Record& parent_a, const Record& parent_b);
  // A normalized deep copy; a record without species_id is legacy and is replaced by a new adult.
  static Record normalize_fish_dict(const Record& raw, const RuleContext& ctx);
};

}  // namespace aq
