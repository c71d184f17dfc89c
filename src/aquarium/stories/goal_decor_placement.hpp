#pragma once
// The goals window's decor tab: a press on an owned item's button puts it up or takes it away
// (by its kind: room item, room poster, decor beside the current aquarium), then the window
// shows the outcome as a toast and the screen redraws.

#include <string>

namespace aq {

class GoalRewards;
class OperationResult;
class StoryHost;

class GoalDecorPlacement {
public:
  GoalDecorPlacement(StoryHost& host, GoalRewards& rewards) : host_(host), rewards_(rewards) {}

  // The goals window's `decor_apply_requested`.
  void on_decor_apply_requested(const std::string& decor_id);
  // The toast after a change: the poster texts, else what became of the item.
  static std::string success_toast(const std::string& decor_id, bool was_applied, const OperationResult& result);
  static std::string refusal_toast(const std::string& message);

private:
  StoryHost& host_;
  GoalRewards& rewards_;
};

}  // namespace aq
