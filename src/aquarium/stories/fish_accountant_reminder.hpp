#pragma once
// The fish accountant: when the player enters a place in trouble (dead fish, or no room left for
// newborns) it greets them once per visit with a joke and a button to the remedy. The advice is
// built from the current place; only critical advice is shown, outside the story queue.

#include <string>

#include "base/record.hpp"
#include "engine/core/node.hpp"

namespace aq {

class StoryHost;

class FishAccountantReminder : public Node {
public:
  static constexpr const char* WINDOW_NAME = "FishAccountantPopup";

  explicit FishAccountantReminder(StoryHost& host) : Node("FishAccountantReminder"), host_(host) {}

  // At set-up: makes the window and connects its jump button.
  void ensure_accountant_popup();
  // Deferred at set-up, after the offline report's attempt and the catch-up tick; once per visit.
  void maybe_show_accountant_reminder_once();
  // AccountantAdviceRecord for the current place: severity, title, body, button_text, action_id.
  Record build_accountant_advice(bool auto_mode = false) const;
  void on_accountant_primary_action_requested(const std::string& action_id);

  bool auto_shown() const { return accountant_auto_shown_; }

private:
  void open_accountant_popup(bool auto_mode);

  StoryHost& host_;
  bool accountant_auto_shown_ = false;
};

}  // namespace aq
