#pragma once
// The catch-up over time that passed unobserved: for every place holding an aquarium, care
// decay, the fish's stages, offline plant growth and seeding, and breeding, over the span from
// the progress cursor to now (hunger, water and stress capped at seven days). Its summary is
// held for the offline report when it shows something the player would notice.

#include <cstdint>

#include "base/record.hpp"
#include "rules/rule_context.hpp"

namespace aq {

class GameState;

class OfflineProgressService {
public:
  static constexpr int64_t MAX_OFFLINE_SECONDS = 604800;

  // Applies the span from the cursor to now to every place of the game state.
  static Record apply_to_game_state(GameState& state, const RuleContext& ctx, int64_t last_saved_unix,
                                    int64_t now_unix);
  // The same summary without applying anything.
  static Record make_time_summary(const GameState& state, int64_t last_saved_unix, int64_t now_unix);
  // A normalized copy of the fish with its runtime fields and its stage brought up to date.
  // The context record carries "_offline_slot_id" and "_offline_now_unix".
  static Record apply_offline_age_progress(const Record& fish_data, int64_t elapsed_seconds, const Record& context,
                                           const GameState& state, const RuleContext& ctx);

  // The catch-up as the game runs it after a load and on resume: skipped within two seconds of
  // the cursor once the run's first catch-up has happened; moves the cursor and saves when time
  // was applied.
  static Record catch_up_from_last_save(GameState& state, const RuleContext& ctx);
  // Developer tool: applies the given seconds as if the cursor stood that far back.
  static Record apply_debug_seconds(GameState& state, const RuleContext& ctx, int64_t seconds);

private:
  static void finish_applied_span(GameState& state, const RuleContext& ctx, const Record& summary);
};

}  // namespace aq
