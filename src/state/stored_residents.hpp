#pragma once
// Brings the fish and plant lists of every place into their normalized form once, when a game
// is loaded, and keeps the result: a record of an older game that lacks its species or its
// plant id would otherwise be given a fresh id, sex or position by every reader.

#include "rules/rule_context.hpp"

namespace aq {

class GameState;

class StoredResidents {
public:
  // True when any stored list changed, so that the load is written back.
  static bool normalize_all(GameState& state, const RuleContext& ctx);
};

}  // namespace aq
