/*
 * Replays what plants did between two moments while nobody was looking: first growth, then
 * seeding. Each stored plant is normalized and brought up to the present, and then a loop takes
 * the earliest seeding due, adds its seedling and moves the parent's timer on. It ends when the
 * aquarium is full, no slot is free or nothing more is due. Plants and start_at_from are filled
 * side by side, so one index serves both.
 */
#include <algorithm>
#include <vector>

#include "base/saturating.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "rules/plants/plant_spread_service.hpp"
#include "rules/plants/plant_spread_support.hpp"

namespace aq {

namespace {

struct Candidate {
  size_t index = 0;
  int64_t due = 0;
  int64_t step = 0;
};

// The next seeding of the absence: the final-stage plant whose seeding is due first.
std::optional<Candidate> next_candidate(const Record& plants, const std::vector<bool>& start_at_from,
                                        const Record& context, std::string_view aquarium_id, double scale,
                                        int64_t from, int64_t now, const RuleContext& ctx) {
  std::optional<Candidate> best;
  for (size_t i = 0; i < plants.size(); ++i) {
    const Record& plant = plants[i];
    const std::string species = rec::get_string(plant, "plant_id");
    if (rec::get_int(plant, "stage_index") < plant_spread::final_stage(species)) continue;
    const int64_t step = plant_spread::spread_step(species, context, aquarium_id, scale);
    const int64_t timer = rec::get_int(plant, "plant_spread_ready_unix");
    int64_t due = 0;
    // A plant that was already full-grown at the start but had no timer begins its first wait at
    // that moment, not at its earlier maturity; otherwise it would seed for time before the
    // absence.
    if (i < start_at_from.size() && start_at_from[i]) {
      due = sat_add(from, step);
    } else if (timer > 0) {
      due = timer;
    } else {
      // The plant matured during the absence or is a new seedling, so its wait starts when it
      // reached the last stage.
      due = sat_add(AquariumPlantRuntime::get_mature_finish_unix(plant, context, ctx, scale), step);
    }
    if (due > now) continue;
    // On equal due times the plant earlier in the list goes first.
    if (!best || due < best->due) best = Candidate{i, due, step};
  }
  return best;
}

// The plant list must already be in the slot record, as it is read without a check.
bool full_or_no_slot(const Record& slot, std::string_view aquarium_id, int64_t limit) {
  return static_cast<int64_t>(slot["plants"].size()) >= limit ||
         !PlantSpreadService::has_free_plant_spread_capacity(slot, aquarium_id);
}

}  // namespace

PlantSpreadResult PlantSpreadService::update_growth_and_spread_offline(const Record& slot_data,
                                                                       std::string_view aquarium_id,
                                                                       double plant_time_scale, int64_t from_unix,
                                                                       int64_t now_unix, const RuleContext& ctx) {
  PlantSpreadResult result;
  result.slot_data = slot_data;
  const Record* stored_plants = rec::find(slot_data, "plants");
  if (stored_plants == nullptr || !stored_plants->is_array()) return result;
  const double scale = std::max(plant_time_scale, 0.01);
  // If the clock was set back, the start is moved to now, which leaves an absence of zero length
  // instead of a negative one.
  const int64_t from = std::min(from_unix, now_unix);
  const int64_t limit = AquariumCatalog::get_plant_birth_limit(aquarium_id);
  if (limit <= 0) return result;
  // A reference, not a copy: later writes of the plant list into result.slot_data are seen by the
  // growth and timing calls too.
  const Record& context = result.slot_data;

  Record plants = Record::array();
  std::vector<bool> start_at_from;
  bool changed = false;
  for (const Record& stored : *stored_plants) {
    if (!stored.is_object()) {
      changed = true;
      continue;
    }
    const Record normalized = AquariumPlantRuntime::normalize_plant_dict(stored, ctx);
    const int64_t noted_stage = rec::get_int(normalized, "stage_index");
    const int64_t final = plant_spread::final_stage(rec::get_string(normalized, "plant_id"));
    // The stage as of the start of the absence, worked out before growth is advanced to now.
    const int64_t stage_at_from =
        AquariumPlantRuntime::get_current_stage_index_with_context(normalized, context, ctx, scale, from);
    const bool had_timer = rec::get_int(normalized, "plant_spread_ready_unix") > 0;
    Record updated = AquariumPlantRuntime::update_growth_fields_with_context(normalized, context, ctx, scale, now_unix);
    // Counts plants, not stages: one that went from stage 0 to 2 adds 1.
    if (rec::get_int(updated, "stage_index") > noted_stage) ++result.grown_plants;
    // Compared with the stored record, so a repair made by normalizing also counts as a change to
    // be saved.
    if (updated != stored) changed = true;
    start_at_from.push_back(!had_timer && stage_at_from >= final);
    plants.push_back(std::move(updated));
  }
  if (plant_spread::clamp_to_limit(plants, limit)) changed = true;
  result.slot_data["plants"] = plants;

  // Each pass either stops or adds one plant, so the limit also bounds the number of passes.
  while (!full_or_no_slot(result.slot_data, aquarium_id, limit)) {
    const std::optional<Candidate> parent =
        next_candidate(plants, start_at_from, context, aquarium_id, scale, from, now_unix, ctx);
    if (!parent) break;
    const std::optional<Vector2> position = pick_new_plant_position_norm(aquarium_id, plants, ctx.random);
    if (!position) break;
    const std::string species = rec::get_string(plants[parent->index], "plant_id");
    // The seedling is dated to the moment it was due and then grown up to now. If that brings it
    // to its last stage, it can be a parent in a later pass.
    Record seed = plant_spread::seeded_plant(species, *position, parent->due, ctx);
    seed = AquariumPlantRuntime::update_growth_fields_with_context(seed, context, ctx, scale, now_unix);
    // Counted from the due time, not from now, so a long absence can bring several seedings. With
    // a start at 1000, a step of 600 and now at 3000, one parent is due at 1600, 2200 and 2800.
    plants[parent->index]["plant_spread_ready_unix"] = sat_add(parent->due, parent->step);
    // Without this the next pass would compute the same first due time again and ignore the new
    // timer.
    start_at_from[parent->index] = false;
    plants.push_back(std::move(seed));
    start_at_from.push_back(false);
    ++result.new_plants;
    changed = true;
    // The loop condition reads the slot record, so it must see the new plant before the next pass.
    result.slot_data["plants"] = plants;
  }
  // With no room left, waiting timers are dropped, so that seedings don't pile up while the
  // aquarium is full.
  if (full_or_no_slot(result.slot_data, aquarium_id, limit) && plant_spread::clear_spread_timers(plants)) {
    changed = true;
  }
  result.slot_data["plants"] = std::move(plants);
  result.changed = changed;
  return result;
}

}  // namespace aq
