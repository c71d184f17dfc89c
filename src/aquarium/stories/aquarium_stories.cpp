/*
 * Builds the story pieces of the aquarium screen and passes the screen's events on to them. Seven
 * pieces are child nodes reached through pointers, while the rewards, the decor placement and the
 * rare guest are held as direct members. The handlers mainly choose which pieces hear of an event,
 * and several only schedule a check.
 */
#include "aquarium/stories/aquarium_stories.hpp"

#include "aquarium/screen/modal_event_queue.hpp"
#include "aquarium/stories/aquarium_side_decor_story.hpp"
#include "aquarium/stories/first_cycle_page_story.hpp"
#include "aquarium/stories/first_tutorials.hpp"
#include "aquarium/stories/fish_accountant_reminder.hpp"
#include "aquarium/stories/fish_news_notices.hpp"
#include "aquarium/stories/goal_advisor_hint.hpp"
#include "aquarium/stories/goal_prompts.hpp"
#include "aquarium/stories/story_host.hpp"
#include "engine/tree/scene_tree.hpp"

namespace aq {

// rewards_ is declared ahead of the two members that receive it, and members are built in
// declaration order, so it is ready for both. In the body the fish news must be added before the
// goal prompts, which are given its pointer.
AquariumStories::AquariumStories(StoryHost& host, bool goal_advisor_enabled)
    : Node("AquariumStories"), host_(host), rewards_(host), decor_placement_(host, rewards_), rare_guest_(host, rewards_) {
  fish_news_ = &add<FishNewsNotices>(host);
  goal_prompts_ = &add<GoalPrompts>(host, rewards_, fish_news_);
  tutorials_ = &add<FirstTutorials>(host);
  first_cycle_ = &add<FirstCyclePageStory>(host);
  accountant_ = &add<FishAccountantReminder>(host);
  side_decor_ = &add<AquariumSideDecorStory>(host);
  goal_advisor_ = &add<GoalAdvisorHint>(host, goal_advisor_enabled);
}

// The side decor story has no step here, since it creates its window at the first opening.
void AquariumStories::install() {
  accountant_->ensure_accountant_popup();
  fish_news_->install();
  goal_advisor_->ensure_goal_advisor_popup();
  rare_guest_.install();
  goal_prompts_->install();
  first_cycle_->install();
}

void AquariumStories::after_setup() {
  accountant_->maybe_show_accountant_reminder_once();
  goal_advisor_->schedule_goal_advisor_auto_show();
  goal_prompts_->schedule_first_day_goal_popup_check();
  goal_prompts_->schedule_achievement_ready_notice_check();
  tutorials_->schedule_first_tutorial_check();
}

void AquariumStories::on_frame() {
  rare_guest_.update_rare_fish_system(false);
  // Tried again on every call for as long as the hint reports a pending show.
  if (goal_advisor_->pending_auto_show()) goal_advisor_->try_show_goal_advisor_auto();
}

void AquariumStories::on_non_visual_refresh() {
  goal_prompts_->schedule_achievement_ready_notice_check();
  tutorials_->refresh_first_tutorial_state();
}

void AquariumStories::on_live_step_changed(const std::vector<Record>& special_newborns,
                                           const std::vector<Record>& newborns, const Record& new_unlocks) {
  fish_news_->queue_special_birth_popups(special_newborns, newborns);
  fish_news_->queue_new_fish_unlock_popups(new_unlocks);
  goal_prompts_->schedule_first_day_goal_popup_check();
}

void AquariumStories::on_purchase(bool fish_ground_or_plant, const Record& new_unlocks) {
  fish_news_->queue_new_fish_unlock_popups(new_unlocks);
  first_cycle_->schedule_first_cycle_complete_check();
  goal_prompts_->schedule_first_day_goal_popup_check();
  // The flag gates only this check; the steps above run for every purchase.
  if (fish_ground_or_plant) tutorials_->schedule_first_tutorial_check();
}

void AquariumStories::on_residents_changed() {
  goal_prompts_->schedule_first_day_goal_popup_check();
  goal_prompts_->schedule_achievement_ready_notice_check();
  // Deferred so that the queue is looked at after the current handler has returned. Outside a tree
  // the look is skipped.
  if (tree() != nullptr) tree()->call_deferred(*this, [this] { host_.story_queue().try_show_next(); });
}

}  // namespace aq
