#pragma once
// Pieces shared by the live and the offline growth-and-spread passes.

#include <cstdint>
#include <string_view>

#include "base/record.hpp"
#include "rules/rule_context.hpp"

namespace aq::plant_spread {

// Seconds between two seedings of a parent of this species in this place.
int64_t spread_step(std::string_view plant_id, const Record& slot, std::string_view aquarium_id, double scale);
// The species' final stage index, at least 0.
int64_t final_stage(std::string_view plant_id);
// Sets every positive spread timer of the list to 0; true when any was positive.
bool clear_spread_timers(Record& plants);
// Cuts the list to its first `limit` plants; true when it was longer.
bool clamp_to_limit(Record& plants, int64_t limit);
// A seeded plant of the parent's species at the position, planted at `created_unix`.
Record seeded_plant(std::string_view plant_id, Vector2 position, int64_t created_unix, const RuleContext& ctx);

}  // namespace aq::plant_spread
