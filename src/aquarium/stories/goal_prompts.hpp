#pragma once
// What leads the player to the goals on the aquarium screen: the waiting-reward notice (each
// ready goal announced once, then the goals button blinks), the first-day guide's card with its
// next goal, the claim of a goal's reward from the goals window, and what follows the goals
// window's close. Both notices come through the story queue; the checks run a short time after
// the changes that may make a goal ready, one check of each kind at a time.

#include <string>
#include <vector>

#include "engine/core/node.hpp"

namespace aq {

class FishNewsNotices;
class GoalRewards;
class StoryHost;

class GoalPrompts : public Node {
public:
  static constexpr double FIRST_DAY_GOAL_POPUP_DELAY = 0.65;
  static constexpr double ACHIEVEMENT_READY_CHECK_DELAY = 0.25;
  static constexpr const char* READY_WINDOW_NAME = "AchievementReadyPopup";
  static constexpr const char* FIRST_DAY_WINDOW_NAME = "FirstDayGoalPopup";

  // `fish_news` takes the species a claim unlocks; it may be null.
  GoalPrompts(StoryHost& host, GoalRewards& rewards, FishNewsNotices* fish_news);

  // At set-up: registers the two show steps and makes the waiting-reward notice.
  void install();

  void schedule_achievement_ready_notice_check(double delay = ACHIEVEMENT_READY_CHECK_DELAY);
  void maybe_show_achievement_ready_notice();
  bool show_achievement_ready_event(const std::vector<std::string>& ids);
  void ensure_achievement_ready_popup();
  void open_achievements_available_with_attention();

  void schedule_first_day_goal_popup_check();
  void maybe_show_first_day_goal_popup();
  bool show_first_day_goal_event(const std::string& goal_id);
  void ensure_first_day_goal_popup();
  // After a successful breeding start: the guide's place remembers its first pair.
  void register_first_day_pair_started(int64_t slot_id);

  // The goals button: opens the goals window, on its available tab when the button was blinking.
  void on_achievements_button_pressed();
  // The goals window's claim button and its close.
  void on_achievement_claim_requested(const std::string& achievement_id);
  void on_achievements_popup_closed();

  bool achievement_ready_check_pending() const { return achievement_ready_popup_pending_; }
  bool first_day_check_pending() const { return first_day_goal_popup_pending_; }

private:
  void on_achievement_ready_go_requested();
  void on_achievement_ready_later_requested();
  void on_achievement_ready_popup_closed();
  void on_first_day_goal_popup_dismissed(const std::string& goal_id);
  void on_first_day_goal_open_goals_requested(const std::string& goal_id);
  void on_first_day_goal_popup_closed();
  void set_attention_and_save(bool enabled);
  // Whether any of these goals can still be claimed.
  bool any_still_ready(const std::vector<std::string>& ids) const;
  void open_goals_window_on_available();
  Record first_day_goal_data(const std::string& goal_id) const;

  StoryHost& host_;
  GoalRewards& rewards_;
  FishNewsNotices* fish_news_;
  bool achievement_ready_popup_pending_ = false;
  bool first_day_goal_popup_pending_ = false;
  bool open_goals_after_achievement_ready_close_ = false;
};

}  // namespace aq
