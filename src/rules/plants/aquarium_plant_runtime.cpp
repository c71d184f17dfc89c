/*
 * Builds and repairs plant records and computes their growth from timestamps instead of counting
 * ticks. Each query normalizes the record, takes the age since created_unix times growth_speed(),
 * and lets walk() turn that age into a stage and progress. The finish times run the other way,
 * dividing durations by the speed and adding them to created_unix. Functions return new records
 * and leave their input alone, so the caller must store the result. The force functions edit the
 * timestamps so that the ordinary clock yields the wanted state.
 */
#include "rules/plants/aquarium_plant_runtime.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/saturating.hpp"
#include "rules/equipment/equipment_effects_service.hpp"
#include "rules/plants/plant_catalog.hpp"
#include "rules/plants/plant_economy.hpp"
#include "rules/record_fields.hpp"

namespace aq {

namespace {

// Used when a stored plant has no usable position; it lies inside the range from which
// create_plant() draws.
constexpr Vector2 DEFAULT_POSITION = {0.5, 0.88};
// Keeps each stage's duration above zero, since walk() divides by it.
constexpr double MIN_DURATION = 0.01;

// Whole seconds from a real span, rounded up and saturated.
int64_t ceil_seconds(double seconds) { return saturating_trunc(std::ceil(seconds)); }

// The random part tells apart plants of one kind made in the same second.
std::string new_plant_uid(const std::string& plant_id, const RuleContext& ctx) {
  return plant_id + "_" + std::to_string(ctx.now()) + "_" + std::to_string(ctx.random.randi());
}

Vector2 clamp_position(Vector2 p) { return {std::clamp(p.x, 0.0, 1.0), std::clamp(p.y, 0.0, 1.0)}; }

// Each coordinate falls back separately, so a record with only x keeps the fallback's y.
Vector2 position_from(const Record& value, Vector2 fallback) {
  if (auto v = rec::as_vector2(value)) return *v;
  if (value.is_object()) return {rec::get_real(value, "x", fallback.x), rec::get_real(value, "y", fallback.y)};
  return fallback;
}

std::vector<double> durations(const std::string& plant_id) {
  std::vector<double> out = PlantCatalog::get_growth_seconds(plant_id);
  for (double& d : out) d = std::max(d, MIN_DURATION);
  return out;
}

// Index of the last stage, held at 0 when the catalog reports no stages.
int64_t stage_cap(const std::string& plant_id) { return std::max<int64_t>(0, PlantCatalog::get_stage_count(plant_id) - 1); }

// The present speed applies to the whole life of the plant, not just to the time since the last
// update. A plant 100 seconds old has age 50 at speed 0.5 and 100 at speed 1, so a drop in speed
// can move it back a stage. A planting time in the future counts as age 0.
double scaled_age(const Record& plant, double speed, int64_t now) {
  const double real_age = static_cast<double>(now) - static_cast<double>(rec::get_int(plant, "created_unix"));
  return std::max(0.0, real_age * std::max(speed, 0.0));
}

// The stage walk over the durations, and the progress within the stage reached.
struct StageAt {
  int64_t stage = 0;
  double progress = 1.0;
};

// Spends the age on one duration after another. With durations 60 and 120, age 90 uses up the
// first, leaves 30 and gives stage 1 at progress 0.25. An age equal to a duration already enters
// the next stage, and past the last duration the progress is 1.
StageAt walk(const std::string& plant_id, double age) {
  const std::vector<double> steps = durations(plant_id);
  StageAt at;
  size_t s = 0;
  while (s < steps.size() && age >= steps[s]) {
    age -= steps[s];
    ++s;
  }
  // The catalog's stage count limits the result even if it lists more durations than stages.
  at.stage = std::clamp<int64_t>(static_cast<int64_t>(s), 0, stage_cap(plant_id));
  at.progress = s < steps.size() ? std::clamp(age / steps[s], 0.0, 1.0) : 1.0;
  return at;
}

double duration_sum(const std::vector<double>& steps, size_t count) {
  double sum = 0.0;
  for (size_t i = 0; i < count && i < steps.size(); ++i) sum += steps[i];
  return sum;
}

int64_t mature_unix(const Record& plant, double speed) {
  const std::string plant_id = rec::get_string(plant, "plant_id");
  double total = 0.0;
  for (double d : PlantCatalog::get_growth_seconds(plant_id)) total += std::max(d, 0.0);
  const int64_t created = rec::get_int(plant, "created_unix");
  if (total <= 0.0) return created;
  return sat_add(created, ceil_seconds(total / speed));
}

// Wait between maturity and spreading; with multiplier 1 and speed 0.5 it is 480 seconds.
int64_t spread_step(const std::string& plant_id, double speed) {
  return ceil_seconds(AquariumPlantRuntime::SPREAD_SECONDS * PlantCatalog::get_spread_seconds_multiplier(plant_id) /
                      speed);
}

}  // namespace

// Each factor has a lower bound, so the product is at least 0.01 x 0.05 x 0.05 = 0.000025. Callers
// divide by it and rely on it never being zero. Without a place record only the time scale counts.
double AquariumPlantRuntime::growth_speed(const Record& slot_data, double time_scale) {
  const bool has_place = slot_data.is_object() && !slot_data.empty();
  const double conditions = has_place ? std::max(PlantEconomy::get_growth_speed_mult(slot_data), 0.05) : 1.0;
  const double equipment =
      has_place ? std::max(EquipmentEffectsService::get_plant_growth_speed_mult(slot_data), 0.05) : 1.0;
  return std::max(time_scale, 0.01) * conditions * equipment;
}

Record AquariumPlantRuntime::create_plant(std::string_view plant_id, const RuleContext& ctx,
                                          const Record& position_norm, bool spawned_from_reproduction) {
  // Drawn even when a position is given, so the number of random draws does not depend on the
  // argument. The draws run x, y, uid, flip; reordering them changes what a given random state
  // produces.
  const Vector2 random_position = {ctx.random.randf_range(0.32, 0.68), ctx.random.randf_range(0.82, 0.92)};
  const std::string id(plant_id);
  Record plant = Record::object();
  plant["plant_uid"] = new_plant_uid(id, ctx);
  plant["plant_id"] = id;
  plant["created_unix"] = ctx.now();
  rec::set_vector2(plant, "position_norm", position_from(position_norm, random_position));
  plant["stage_index"] = 0;
  plant["last_stage_index"] = 0;
  plant["plant_spread_ready_unix"] = 0;
  plant["spawned_from_reproduction"] = spawned_from_reproduction;
  plant["flip_h"] = ctx.random.randf() < 0.5;
  // Adds the flags not set above and clamps the position to 0..1.
  return normalize_plant_dict(plant, ctx);
}

Record AquariumPlantRuntime::create_basic_bush(const RuleContext& ctx, const Record& position_norm,
                                               bool spawned_from_reproduction) {
  return create_plant(PlantCatalog::BASIC_BUSH_ID, ctx, position_norm, spawned_from_reproduction);
}

// Fills gaps and clamps ranges, and keeps fields it does not know. A record without a uid or
// planting time gets a fresh one on each call, so the result has to be stored; otherwise the plant
// changes identity and starts growing anew each time.
Record AquariumPlantRuntime::normalize_plant_dict(const Record& plant_data, const RuleContext& ctx) {
  Record plant = plant_data.is_object() ? plant_data : Record::object();
  std::string plant_id = fields::text(plant, "plant_id", fields::text(plant, "id", PlantCatalog::BASIC_BUSH_ID));
  if (plant_id.empty()) plant_id = PlantCatalog::BASIC_BUSH_ID;
  plant["plant_id"] = plant_id;
  std::string uid = fields::text(plant, "plant_uid", "");
  plant["plant_uid"] = uid.empty() ? new_plant_uid(plant_id, ctx) : uid;
  plant["created_unix"] = fields::integer(plant, "created_unix", ctx.now());
  const Record* position = rec::find(plant, "position_norm");
  rec::set_vector2(plant, "position_norm",
                   clamp_position(position != nullptr ? position_from(*position, DEFAULT_POSITION) : DEFAULT_POSITION));
  const int64_t cap = stage_cap(plant_id);
  const int64_t stage = std::clamp<int64_t>(fields::integer(plant, "stage_index", 0), 0, cap);
  plant["stage_index"] = stage;
  // Without a stored previous stage the current one is used, so no stage change appears where none
  // was recorded.
  plant["last_stage_index"] = std::clamp<int64_t>(fields::integer(plant, "last_stage_index", stage), 0, cap);
  plant["plant_spread_ready_unix"] = fields::integer(plant, "plant_spread_ready_unix", 0);
  for (const char* key : {"spawned_from_reproduction", "used_growth_speedup", "debug_forced_growth", "flip_h"}) {
    plant[key] = fields::flag(plant, key, false);
  }
  return plant;
}

Record AquariumPlantRuntime::update_growth_fields_with_context(const Record& plant_data, const Record& slot_data,
                                                               const RuleContext& ctx, double time_scale,
                                                               int64_t now_unix) {
  Record plant = normalize_plant_dict(plant_data, ctx);
  const int64_t now = ctx.now(now_unix);
  const std::string plant_id = rec::get_string(plant, "plant_id");
  const double speed = growth_speed(slot_data, time_scale);
  const StageAt at = walk(plant_id, scaled_age(plant, speed, now));
  // Must come before stage_index is overwritten; the pair then shows whether this update changed
  // the stage.
  plant["last_stage_index"] = plant["stage_index"];
  plant["stage_index"] = at.stage;
  plant["stage_progress"] = at.progress;
  if (at.stage >= PlantCatalog::get_stage_count(plant_id) - 1) {
    // Set once on maturity and then kept, so later speed changes do not move it. It counts from
    // the time of maturity, not from this update: planted at 1000 with 180 seconds of growth,
    // speed 1 and multiplier 1, the plant is ready at 1420 even if first updated at 5000.
    if (rec::get_int(plant, "plant_spread_ready_unix") <= 0) {
      plant["plant_spread_ready_unix"] = sat_add(mature_unix(plant, speed), spread_step(plant_id, speed));
    }
  } else {
    // Clears the timer of a plant that is not, or no longer, at its last stage, so that it is
    // computed afresh on maturity.
    plant["plant_spread_ready_unix"] = 0;
  }
  return plant;
}

Record AquariumPlantRuntime::update_growth_fields(const Record& plant_data, const RuleContext& ctx, double time_scale,
                                                  int64_t now_unix) {
  return update_growth_fields_with_context(plant_data, Record::object(), ctx, time_scale, now_unix);
}

int64_t AquariumPlantRuntime::get_current_stage_index_with_context(const Record& plant_data, const Record& slot_data,
                                                                   const RuleContext& ctx, double time_scale,
                                                                   int64_t now_unix) {
  const Record plant = normalize_plant_dict(plant_data, ctx);
  const double speed = growth_speed(slot_data, time_scale);
  return walk(rec::get_string(plant, "plant_id"), scaled_age(plant, speed, ctx.now(now_unix))).stage;
}

int64_t AquariumPlantRuntime::get_current_stage_index(const Record& plant_data, const RuleContext& ctx,
                                                      double time_scale, int64_t now_unix) {
  return get_current_stage_index_with_context(plant_data, Record::object(), ctx, time_scale, now_unix);
}

double AquariumPlantRuntime::get_stage_progress_with_context(const Record& plant_data, const Record& slot_data,
                                                             const RuleContext& ctx, double time_scale,
                                                             int64_t now_unix) {
  const Record plant = normalize_plant_dict(plant_data, ctx);
  const double speed = growth_speed(slot_data, time_scale);
  return walk(rec::get_string(plant, "plant_id"), scaled_age(plant, speed, ctx.now(now_unix))).progress;
}

double AquariumPlantRuntime::get_stage_progress(const Record& plant_data, const RuleContext& ctx, double time_scale,
                                                int64_t now_unix) {
  return get_stage_progress_with_context(plant_data, Record::object(), ctx, time_scale, now_unix);
}

int64_t AquariumPlantRuntime::get_next_growth_finish_unix(const Record& plant_data, const Record& slot_data,
                                                          const RuleContext& ctx, double time_scale,
                                                          int64_t now_unix) {
  const Record plant = update_growth_fields_with_context(plant_data, slot_data, ctx, time_scale, now_unix);
  const std::string plant_id = rec::get_string(plant, "plant_id");
  const std::vector<double> steps = durations(plant_id);
  const size_t stage = static_cast<size_t>(rec::get_int(plant, "stage_index"));
  // No duration is left to wait for, and 0 stands for no next growth.
  if (stage >= steps.size()) return 0;
  const double speed = growth_speed(slot_data, time_scale);
  // Counts from planting, so all durations up to the end of this stage are summed: with 60 and
  // 120, stage 1 and speed 2, the finish is 90 seconds after planting.
  return sat_add(rec::get_int(plant, "created_unix"), ceil_seconds(duration_sum(steps, stage + 1) / speed));
}

// Can lie in the past for a plant that is already mature.
int64_t AquariumPlantRuntime::get_mature_finish_unix(const Record& plant_data, const Record& slot_data,
                                                     const RuleContext& ctx, double time_scale) {
  const Record plant = normalize_plant_dict(plant_data, ctx);
  return mature_unix(plant, growth_speed(slot_data, time_scale));
}

int64_t AquariumPlantRuntime::get_spread_finish_unix(const Record& plant_data, const Record& slot_data,
                                                     const RuleContext& ctx, double time_scale, int64_t now_unix) {
  const Record plant = update_growth_fields_with_context(plant_data, slot_data, ctx, time_scale, now_unix);
  const std::string plant_id = rec::get_string(plant, "plant_id");
  // Before the last stage there is no spread timer, and 0 says so.
  if (rec::get_int(plant, "stage_index") < PlantCatalog::get_stage_count(plant_id) - 1) return 0;
  return rec::get_int(plant, "plant_spread_ready_unix");
}

// Moves the planting time back so that the clock itself arrives at the next stage. Only the time
// scale enters here, with no place conditions. At the last stage the target stays there, and the
// spread wait starts over from now.
Record AquariumPlantRuntime::force_next_stage_age(const Record& plant_data, const RuleContext& ctx, double time_scale,
                                                  int64_t now_unix) {
  Record plant = normalize_plant_dict(plant_data, ctx);
  const std::string plant_id = rec::get_string(plant, "plant_id");
  const double scale = std::max(time_scale, 0.01);
  const int64_t now = ctx.now(now_unix);
  const int64_t current = walk(plant_id, scaled_age(plant, scale, now)).stage;
  const int64_t cap = stage_cap(plant_id);
  const int64_t target = std::min(current + 1, cap);
  // The extra 0.2 carries the age past the stage boundary. With a first duration of 60 and scale
  // 1, 60.2 rounds up to 61 seconds, and walk() then finds stage 1.
  const double target_age = duration_sum(durations(plant_id), static_cast<size_t>(target)) + 0.2;
  plant["created_unix"] = sat_sub(now, ceil_seconds(target_age / scale));
  plant["last_stage_index"] = current;
  plant["stage_index"] = target;
  if (target == cap) plant["plant_spread_ready_unix"] = sat_add(now, spread_step(plant_id, scale));
  return plant;
}

// Changes only the timer, not the stage; the next growth update clears it again if the plant is
// not at its last stage.
Record AquariumPlantRuntime::force_spread_ready(const Record& plant_data, const RuleContext& ctx, int64_t now_unix) {
  Record plant = normalize_plant_dict(plant_data, ctx);
  plant["plant_spread_ready_unix"] = ctx.now(now_unix);
  return plant;
}

}  // namespace aq
