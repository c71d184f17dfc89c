#pragma once
// The save-up hint: to a player keeping fish in the cup it would say, once per visit and by
// itself, how many coins the next bigger aquarium still needs. Switched off in the shipped game
// (GOAL_ADVISOR_ENABLED): then the window is never built and every step returns at once.

#include "base/record.hpp"
#include "engine/core/node.hpp"

namespace aq {

class StoryHost;

class GoalAdvisorHint : public Node {
public:
  static constexpr bool GOAL_ADVISOR_ENABLED = false;
  static constexpr double GOAL_ADVISOR_AUTO_DELAY = 1.4;
  static constexpr const char* WINDOW_NAME = "AquariumGoalAdvisorPopup";

  explicit GoalAdvisorHint(StoryHost& host, bool enabled = GOAL_ADVISOR_ENABLED);

  // At set-up: builds the window.
  void ensure_goal_advisor_popup();
  // A deferred set-up step: the hint is tried once its delay has passed.
  void schedule_goal_advisor_auto_show();
  // The frame loop calls it every frame while the hint is pending.
  void try_show_goal_advisor_auto();
  // GoalAdvisorRecord for the current place: empty unless the cup could be outgrown.
  Record build_goal_advisor_data() const;

  bool pending_auto_show() const { return pending_auto_show_; }
  bool shown_this_session() const { return shown_this_session_; }

private:
  bool is_goal_advisor_blocked_by_open_ui();
  void open_goal_advisor_popup(const Record& data);

  StoryHost& host_;
  bool enabled_;
  bool shown_this_session_ = false;
  bool pending_auto_show_ = false;
};

}  // namespace aq
