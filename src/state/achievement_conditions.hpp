#pragma once
// Whether a goal's condition holds now, read from the live game state; nothing is latched.

#include <string>

#include "rules/rule_context.hpp"

namespace aq {

class GameState;

class AchievementConditions {
public:
  // False for an id that is not a goal.
  static bool holds(const std::string& achievement_id, GameState& state, const RuleContext& ctx);
};

}  // namespace aq
