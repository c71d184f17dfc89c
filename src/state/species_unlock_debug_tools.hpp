#pragma once
// Developer tools of the species-unlock timers: finish a timer now, shorten it to a minute, or
// forget an opened species. Outside a debug build every tool returns at once.

#include <string>

#include "rules/rule_context.hpp"

namespace aq {

class GameState;

class SpeciesUnlockDebugTools {
public:
  static constexpr int64_t SHORT_TIMER_SECONDS = 60;

  SpeciesUnlockDebugTools(GameState& state, RuleContext ctx) : state_(state), ctx_(ctx) {}

  void finish_timer(const std::string& species_id, bool save_after = true);
  void set_timer_short(const std::string& species_id, bool save_after = true);
  void reset_unlock(const std::string& species_id, bool save_after = true);

private:
  GameState& state_;
  RuleContext ctx_;
};

}  // namespace aq
