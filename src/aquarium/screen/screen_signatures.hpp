#pragma once
// Two short texts that tell the aquarium screen what changed since its last look: the fish
// signature (each fish's uid and stage; a change redraws everything) and the rules signature
// (type, counts, ground, feed stock, whole water points; a change refreshes the panels).

#include <cstdint>
#include <string>

#include "base/record.hpp"
#include "rules/rule_context.hpp"

namespace aq {

class AquariumSceneRules;

// "uid:stage" of every fish record of the place, in list order, joined with "|".
std::string fish_state_signature(const Record& slot_data, const RuleContext& ctx);

// aquarium type | fish count | plant count | ground id | feed stock | water in whole points.
std::string rules_signature(const std::string& aquarium_type, const Record& slot_data, const AquariumSceneRules& rules,
                            int64_t feed_stock);

}  // namespace aq
