#pragma once
// The notices that the aquarium screen's story pieces open, as those pieces see them, and the
// layout names under which the notices register their builders.

#include <string>

#include "base/record.hpp"
#include "engine/core/signal.hpp"

namespace aq {

inline constexpr const char* FISH_BIRTH_POPUP_LAYOUT = "scenes/ui/fish_birth_popup";
inline constexpr const char* ACHIEVEMENT_READY_POPUP_LAYOUT = "scenes/ui/achievement_ready_popup";
inline constexpr const char* FIRST_DAY_GOAL_POPUP_LAYOUT = "scenes/ui/first_day_goal_popup";
inline constexpr const char* RARE_FISH_OFFER_POPUP_LAYOUT = "scenes/ui/rare_fish_offer_popup";
inline constexpr const char* FISH_ACCOUNTANT_POPUP_LAYOUT = "scenes/ui/fish_accountant_popup";
inline constexpr const char* GOAL_ADVISOR_POPUP_LAYOUT = "scenes/ui/aquarium_goal_advisor_popup";

// A window that reports its close once it is hidden.
class ClosingWindow {
public:
  virtual ~ClosingWindow() = default;
  virtual Signal<>& closed_signal() = 0;
};

// The fish-unlock notice's shop button, for notices that have one.
class ShopButtonWindow {
public:
  virtual ~ShopButtonWindow() = default;
  // Sent by the shop button just before the notice closes itself.
  virtual Signal<>& shop_requested_signal() = 0;
};

// The notice of a newborn with a special colour.
class FishBirthWindow : public ClosingWindow {
public:
  virtual void open_for_fish(const Record& fish_data) = 0;
};

// The notice that a goal's reward is waiting.
class AchievementReadyWindow : public ClosingWindow {
public:
  virtual void open_notice(int reward_count) = 0;
  // "Go" was pressed; the close follows.
  virtual Signal<>& go_requested_signal() = 0;
  // "Later", the cross or the dimmer; the close follows.
  virtual Signal<>& later_requested_signal() = 0;
};

// The first-day guide's card with its next goal; it removes itself after its close.
class FirstDayGoalWindow : public ClosingWindow {
public:
  virtual void open_goal(const Record& goal_data) = 0;
  // Every way out; the goal id.
  virtual Signal<const std::string&>& dismissed_signal() = 0;
  // "Open goals", right after `dismissed`.
  virtual Signal<const std::string&>& open_goals_requested_signal() = 0;
};

// The rare guest's offer and farewell.
class RareGuestWindow {
public:
  virtual ~RareGuestWindow() = default;
  virtual void open_offer(const std::string& rare_id, bool can_accept) = 0;
  virtual void open_left_notice(const std::string& rare_id) = 0;
};

// The fish accountant's advice; `advice` is an AccountantAdviceRecord.
class AccountantWindow {
public:
  virtual ~AccountantWindow() = default;
  virtual void open_advice(const Record& advice) = 0;
  // The jump button, after the window has closed; never for an empty id.
  virtual Signal<const std::string&>& primary_action_requested_signal() = 0;
};

// The save-up hint; `goal_data` is a GoalAdvisorRecord: title, price, coins.
class GoalAdvisorWindow : public ClosingWindow {
public:
  virtual void open_goal(const Record& goal_data) = 0;
};

// The goals window as the story pieces use it; `data` is a GoalsPopupRecord.
class GoalsWindow {
public:
  virtual ~GoalsWindow() = default;
  virtual bool is_open() const = 0;
  virtual void open_with_data(const Record& data) = 0;
  virtual void update_data(const Record& data) = 0;
  // "available", "claimed", "decor" or "rare".
  virtual void show_tab(const std::string& tab_name) = 0;
  virtual void set_attention_enabled(bool enabled) = 0;
  virtual void show_reward_received_toast() = 0;
  virtual void show_status_toast(const std::string& message) = 0;
};

}  // namespace aq
