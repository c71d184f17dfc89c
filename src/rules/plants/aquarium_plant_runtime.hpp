#pragma once
// The plant record (constructor and normalizer) and the plant's growth clock, which derives its
// stage, progress and timers from its planting time and its place's present conditions.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/record.hpp"
#include "rules/rule_context.hpp"

namespace aq {

class AquariumPlantRuntime {
public:
  static constexpr double SPREAD_SECONDS = 240.0;

  // position_norm: a vector record, or an {x, y} record; anything else keeps the random default.
  static Record create_plant(std::string_view plant_id, const RuleContext& ctx,
                             const Record& position_norm = Record(), bool spawned_from_reproduction = false);
  static Record create_basic_bush(const RuleContext& ctx, const Record& position_norm = Record(),
                                  bool spawned_from_reproduction = false);
  static Record normalize_plant_dict(const Record& plant_data, const RuleContext& ctx);

  // slot_data is the place's record as context; an empty record means no place conditions. A
  // negative now_unix reads the clock.
  static Record update_growth_fields_with_context(const Record& plant_data, const Record& slot_data,
                                                  const RuleContext& ctx, double time_scale = 1.0,
                                                  int64_t now_unix = -1);
  static Record update_growth_fields(const Record& plant_data, const RuleContext& ctx, double time_scale = 1.0,
                                     int64_t now_unix = -1);
  static int64_t get_current_stage_index_with_context(const Record& plant_data, const Record& slot_data,
                                                      const RuleContext& ctx, double time_scale = 1.0,
                                                      int64_t now_unix = -1);
  static int64_t get_current_stage_index(const Record& plant_data, const RuleContext& ctx, double time_scale = 1.0,
                                         int64_t now_unix = -1);
  static double get_stage_progress_with_context(const Record& plant_data, const Record& slot_data,
                                                const RuleContext& ctx, double time_scale = 1.0,
                                                int64_t now_unix = -1);
  static double get_stage_progress(const Record& plant_data, const RuleContext& ctx, double time_scale = 1.0,
                                   int64_t now_unix = -1);
  static int64_t get_next_growth_finish_unix(const Record& plant_data, const Record& slot_data,
                                             const RuleContext& ctx, double time_scale = 1.0, int64_t now_unix = -1);
  static int64_t get_mature_finish_unix(const Record& plant_data, const Record& slot_data, const RuleContext& ctx,
                                        double time_scale = 1.0);
  static int64_t get_spread_finish_unix(const Record& plant_data, const Record& slot_data, const RuleContext& ctx,
                                        double time_scale = 1.0, int64_t now_unix = -1);
  static Record force_next_stage_age(const Record& plant_data, const RuleContext& ctx, double time_scale = 1.0,
                                     int64_t now_unix = -1);
  static Record force_spread_ready(const Record& plant_data, const RuleContext& ctx, int64_t now_unix = -1);

  // The speed of a plant's clock in its place: time scale x water and hunger x equipment.
  static double growth_speed(const Record& slot_data, double time_scale);
};

}  // namespace aq
