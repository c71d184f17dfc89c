#pragma once
// The runtime side of fish records: runtime ids and fields, list preparation, breeding
// readiness and the newborn's constructor.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/record.hpp"
#include "rules/rule_context.hpp"

namespace aq {

class AquariumFishRuntime {
public:
  // Fills the runtime keys of the record in place (every caller in the game passes false).
  static void ensure_fish_runtime_fields(Record& fish, bool spawn_as_fry, const RuleContext& ctx);
  static std::string generate_fish_uid(const RuleContext& ctx);
  // The entry itself, or null when no record of the list has this id.
  static Record* find_fish_by_uid(Record& fish_list, std::string_view fish_uid);
  static const Record* find_fish_by_uid(const Record& fish_list, std::string_view fish_uid);
  // Each record normalized with its runtime fields; entries that are not records are dropped.
  static Record normalize_runtime_fish_list(const Record& fish_list, const RuleContext& ctx);

  static int64_t get_birth_limit(std::string_view aquarium_type);
  static bool can_male_breed_now(const Record& fish, int64_t now_unix);
  static bool can_female_breed_now(const Record& fish, int64_t now_unix);
  static bool has_active_pregnancy(const Record& slot_data, const RuleContext& ctx);
  static bool has_ready_breed_pair(const Record& slot_data, const RuleContext& ctx);

  static Record create_fry_from_parents(const Record& mother, const Record& father,
                                        const Record& breeding_quality_context, std::string_view forced_color_id,
                                        const RuleContext& ctx);
};

}  // namespace aq
