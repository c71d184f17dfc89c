#pragma once
// Where a new plant stands in an aquarium, whether one more fits, and the growth and seeding of
// all plants of a place, live and over an absence.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/record.hpp"
#include "base/vector2.hpp"
#include "rules/rule_context.hpp"

namespace aq {

struct PlantAddResult {
  bool changed = false;
  Record slot_data;
  Record plant_data = Record::object();
  // Empty when added, "limit" when the count refused, "no_position" when no plant slot was free.
  std::string reason;
};

struct PlantSpreadResult {
  bool changed = false;
  Record slot_data;
  int64_t grown_plants = 0;
  int64_t new_plants = 0;
};

class PlantSpreadService {
public:
  // A jittered position at the first free plant slot; none when every slot is taken.
  static std::optional<Vector2> pick_new_plant_position_norm(std::string_view aquarium_id,
                                                             const Record& existing_plants, RandomSource& random);
  static bool can_add_plant(const Record& slot_data, std::string_view aquarium_id, bool use_birth_limit);
  static bool has_free_plant_spread_capacity(const Record& slot_data, std::string_view aquarium_id);
  static PlantAddResult add_plant(const Record& slot_data, std::string_view aquarium_id, std::string_view plant_id,
                                  bool spawned_from_reproduction, bool use_birth_limit, const RuleContext& ctx);
  static PlantAddResult add_basic_bush(const Record& slot_data, std::string_view aquarium_id,
                                       bool spawned_from_reproduction, bool use_birth_limit, const RuleContext& ctx);
  static PlantSpreadResult update_growth_and_spread(const Record& slot_data, std::string_view aquarium_id,
                                                    double plant_time_scale, int64_t now_unix,
                                                    int64_t max_new_plants, const RuleContext& ctx);
  static PlantSpreadResult update_growth_and_spread_offline(const Record& slot_data, std::string_view aquarium_id,
                                                            double plant_time_scale, int64_t from_unix,
                                                            int64_t now_unix, const RuleContext& ctx);
  // Only changed and slot_data are filled.
  static PlantSpreadResult force_first_mature_plant_spread_ready(const Record& slot_data, double plant_time_scale,
                                                                 int64_t now_unix, const RuleContext& ctx);
};

}  // namespace aq
