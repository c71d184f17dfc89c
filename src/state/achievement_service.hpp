#pragma once
// The goals: each evaluated against the live game state, the lists the goals window shows, the
// next goal of the first-day guide, and the claim that pays the reward. Also the decor half:
// catalog lookups, the player's owned decor with where each item stands, and the decor toggle.
// It keeps no state of its own; every list hands out copies.

#include <string>
#include <vector>

#include "base/record.hpp"
#include "rules/rule_context.hpp"
#include "state/operation_result.hpp"

namespace aq {

class GameState;

class AchievementService {
public:
  static constexpr const char* STATUS_LOCKED = "locked";
  static constexpr const char* STATUS_READY = "ready";
  static constexpr const char* STATUS_CLAIMED = "claimed";

  AchievementService(GameState& state, RuleContext ctx) : state_(state), ctx_(ctx) {}
  // Over the game's own clock and random source.
  explicit AchievementService(GameState& state);

  std::vector<Record> get_achievement_catalog() const;
  std::vector<Record> get_available_achievements() const;
  std::vector<Record> get_claimed_achievements() const;
  Record get_achievement_ui_data(const std::string& achievement_id) const;
  std::string get_first_day_next_goal_id();
  std::vector<Record> get_discovered_rare_fish_items();
  Record claim_achievement(const std::string& achievement_id);

  // Whether any goal of the catalog waits for its reward to be claimed; every goal's condition
  // is read once, in catalog order.
  bool has_ready_achievement() const;

  std::string get_status(const std::string& achievement_id) const;
  bool is_condition_met(const std::string& achievement_id) const;

  // Decor catalog lookups.
  Record get_decor_item(const std::string& decor_id) const;
  std::string get_decor_category_title(const std::string& category_id) const;

  // The player's decor and the goals window's toggle.
  std::vector<Record> get_unlocked_decor_items() const;
  Record get_unlocked_decor_items_by_category() const;
  std::vector<Record> get_unlocked_decor_items_for_group(const std::string& placement_group) const;
  OperationResult apply_decor_item(const std::string& decor_id);

private:
  Record with_status(const Record& goal) const;
  void pay_reward(const Record& goal);

  GameState& state_;
  RuleContext ctx_;
};

}  // namespace aq
