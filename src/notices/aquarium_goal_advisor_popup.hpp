#pragma once
// The save-up hint: the next aquarium worth saving for, its price, the player's coins and what
// is still missing, with one line of advice. It has no dimmer, so the screen around it stays
// usable. The aquarium screen keeps it switched off.

#include "notices/story_window_faces.hpp"
#include "base/record.hpp"
#include "engine/core/signal.hpp"
#include "notices/notice_window.hpp"

namespace aq {

class Label;

class AquariumGoalAdvisorPopup final : public NoticeWindow, public GoalAdvisorWindow {
public:
  // The aquarium screen's switch: while it is off the hint is never created or shown.
  static constexpr bool GOAL_ADVISOR_ENABLED = false;

  AquariumGoalAdvisorPopup();

  // Adds the hint to `parent` when the switch is on; null when it is off.
  static AquariumGoalAdvisorPopup* create_if_enabled(Node& parent, bool enabled = GOAL_ADVISOR_ENABLED);

  // `goal_data` is a GoalAdvisorRecord: title, price, coins.
  void open_goal(const Record& goal_data) override;
  void close_popup();
  void refresh_language();

  static Vector2 window_size_for(Vector2 viewport);
  // The body text for a record: the enough text when nothing is missing, else the need text.
  static std::string body_text(const Record& goal_data);

  Signal<> closed;

  // What the aquarium screen's story pieces use.
  Signal<>& closed_signal() override { return closed; }

protected:
  void build() override;
  void on_language_changed() override { refresh_language(); }

private:
  void set_fixed_texts();
  void layout_parts(Vector2 size);

  Record goal_;
  bool has_goal_ = false;
  Label* title_ = nullptr;
  Label* body_ = nullptr;
  Button* cross_ = nullptr;
  Button* ok_ = nullptr;
};

}  // namespace aq
