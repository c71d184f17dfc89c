#pragma once
// Every story piece of the aquarium screen in one node the screen adds once: the notices of new
// species and special fry, the goal prompts and claims, the decor of the goals window and beside
// the aquarium, the rare guest, the first tutorials, the first-cycle page, the accountant and
// the save-up hint. The screen calls the entry points below from its own events; each piece is
// also reachable for the handlers that belong to it alone.

#include <string>
#include <vector>

#include "aquarium/stories/goal_decor_placement.hpp"
#include "aquarium/stories/goal_rewards.hpp"
#include "aquarium/stories/rare_guest_stories.hpp"
#include "base/record.hpp"
#include "engine/core/node.hpp"

namespace aq {

class AquariumSideDecorStory;
class FirstCyclePageStory;
class FirstTutorials;
class FishAccountantReminder;
class FishNewsNotices;
class GoalAdvisorHint;
class GoalPrompts;
class StoryHost;

class AquariumStories : public Node {
public:
  explicit AquariumStories(StoryHost& host, bool goal_advisor_enabled = false);

  // At set-up, once the UI layer exists: the show steps and the code-built story windows (the
  // tutorials' card comes later, after the screen's buttons).
  void install();
  // The set-up's closing steps after the offline report's attempt and the catch-up: the
  // accountant, the save-up hint's delay, the delayed goal checks and the tutorials.
  void after_setup();
  // Every frame that is not paused.
  void on_frame();
  // The non-visual refresh.
  void on_non_visual_refresh();
  // A live step that changed the place: its special fry, the species it unlocked.
  void on_live_step_changed(const std::vector<Record>& special_newborns, const std::vector<Record>& newborns,
                            const Record& new_unlocks);
  // A purchase of a fish, ground or plant (tutorials too) or of equipment, a room place or decor.
  void on_purchase(bool fish_ground_or_plant, const Record& new_unlocks = Record::array());
  // The residents list's post-change checks after its species notices: the delayed goal checks
  // and one look at the story queue.
  void on_residents_changed();

  GoalRewards& rewards() { return rewards_; }
  GoalDecorPlacement& decor_placement() { return decor_placement_; }
  RareGuestStories& rare_guest() { return rare_guest_; }
  FishNewsNotices& fish_news() { return *fish_news_; }
  GoalPrompts& goal_prompts() { return *goal_prompts_; }
  FirstTutorials& tutorials() { return *tutorials_; }
  FirstCyclePageStory& first_cycle() { return *first_cycle_; }
  FishAccountantReminder& accountant() { return *accountant_; }
  AquariumSideDecorStory& side_decor() { return *side_decor_; }
  GoalAdvisorHint& goal_advisor() { return *goal_advisor_; }

private:
  StoryHost& host_;
  GoalRewards rewards_;
  GoalDecorPlacement decor_placement_;
  RareGuestStories rare_guest_;
  FishNewsNotices* fish_news_ = nullptr;
  GoalPrompts* goal_prompts_ = nullptr;
  FirstTutorials* tutorials_ = nullptr;
  FirstCyclePageStory* first_cycle_ = nullptr;
  FishAccountantReminder* accountant_ = nullptr;
  AquariumSideDecorStory* side_decor_ = nullptr;
  GoalAdvisorHint* goal_advisor_ = nullptr;
};

}  // namespace aq
