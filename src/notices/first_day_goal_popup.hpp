#pragma once
// The first-day guide's card: the one goal to reach next with its icon, what to do and what it
// pays; "Понятно" acknowledges it, "Открыть цели" also asks for the goals window. The card is
// built anew at each opening and frees itself once it has closed.

#include <string>

#include "notices/story_window_faces.hpp"
#include "base/record.hpp"
#include "engine/core/signal.hpp"
#include "notices/notice_window.hpp"

namespace aq {

class Control;

class FirstDayGoalPopup final : public NoticeWindow, public FirstDayGoalWindow {
public:
  FirstDayGoalPopup();

  // `goal_data` is the AchievementItem of the guide's next goal.
  void open_goal(const Record& goal_data) override;
  void close_popup(bool mark_dismissed = true);
  void refresh_language();

  static Vector2 card_size_for(Vector2 viewport);
  static double body_height_for(double viewport_height);

  Signal<const std::string&> dismissed;
  Signal<const std::string&> open_goals_requested;
  Signal<> closed;

  // What the aquarium screen's story pieces use.
  Signal<>& closed_signal() override { return closed; }
  Signal<const std::string&>& dismissed_signal() override { return dismissed; }
  Signal<const std::string&>& open_goals_requested_signal() override { return open_goals_requested; }

protected:
  void build() override {}
  void on_cancel_key() override { close_popup(true); }
  void on_language_changed() override { refresh_language(); }

private:
  void build_card();
  void build_icon(Control& frame);
  void on_open_goals();
  std::string goal_id() const { return rec::get_string(goal_, "id"); }

  Record goal_ = Record::object();
};

}  // namespace aq
