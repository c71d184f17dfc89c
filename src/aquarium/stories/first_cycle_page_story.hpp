#pragma once
// The thank-you page of the first completed cycle on the aquarium screen: offered to the story
// queue whenever it is due, shown once above every other window in a layer of its own, and
// recorded as seen when it has faded out. The developer preview shows it without the mark.

#include "engine/core/node.hpp"

namespace aq {

class StoryHost;

class FirstCyclePageStory : public Node {
public:
  static constexpr int LAYER_ORDER = 200;
  static constexpr const char* LAYER_NAME = "FirstCycleCompleteLayer";
  static constexpr const char* PAGE_NAME = "FirstCycleCompletePopup";

  explicit FirstCyclePageStory(StoryHost& host);

  // At set-up: registers the show step of "first_cycle_complete".
  void install();
  // Deferred at set-up, and after every purchase and rare-guest acceptance or action.
  void schedule_first_cycle_complete_check();
  bool show_first_cycle_complete_event();
  bool show_first_cycle_complete_popup(bool mark_seen_on_close = true);
  // Debug builds only: the page without the seen mark, outside the queue.
  void debug_show_first_cycle_complete_popup();

  bool mark_seen_on_close() const { return mark_seen_on_close_; }
  // The page's node, or null before its first showing.
  Node* page() const;

private:
  void ensure_first_cycle_complete_popup();
  void on_first_cycle_complete_popup_closed();

  StoryHost& host_;
  bool mark_seen_on_close_ = true;
};

}  // namespace aq
