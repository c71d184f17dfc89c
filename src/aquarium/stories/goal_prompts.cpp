/*
 * Brings up the waiting-reward notice and the first-day card, and handles the goals window they
 * lead to. Both notices take the same path: a delayed check reads the game state and queues an
 * event, then the show step registered at set-up tests the goal again before opening a window,
 * since the state may change while the event waits. Closing either notice tells the queue and
 * schedules the check of the other kind. A pending flag for each kind keeps a second timer from
 * starting beside the first.
 */
#include "aquarium/stories/goal_prompts.hpp"

#include <algorithm>

#include "aquarium/screen/modal_event_queue.hpp"
#include "aquarium/stories/fish_news_notices.hpp"
#include "aquarium/stories/goal_rewards.hpp"
#include "aquarium/stories/story_host.hpp"
#include "aquarium/stories/story_windows.hpp"
#include "base/log.hpp"
#include "engine/tree/scene_tree.hpp"
#include "state/achievement_service.hpp"
#include "state/game_state.hpp"

namespace aq {
namespace {

// One key serves the connections of both windows. The ensure functions run again before each
// showing, so they must connect under the same key each time.
constexpr const char* CONNECTION_KEY = "goal_prompts";

}  // namespace

GoalPrompts::GoalPrompts(StoryHost& host, GoalRewards& rewards, FishNewsNotices* fish_news)
    : Node("GoalPrompts"), host_(host), rewards_(rewards), fish_news_(fish_news) {}

void GoalPrompts::install() {
  ModalEventQueue& queue = host_.story_queue();
  queue.set_show_step("achievement_ready", [this](const Record& event) {
    return show_achievement_ready_event(ModalEventQueue::ids_of(event));
  });
  queue.set_show_step("first_day_goal", [this](const Record& event) {
    return show_first_day_goal_event(rec::get_string(event, "goal_id"));
  });
  // The reward notice is made here, ahead of need, while the first-day card is made when it is
  // first shown.
  ensure_achievement_ready_popup();
}

// The host changes the blink flag without saving, so the save has to come second to include it.
void GoalPrompts::set_attention_and_save(bool enabled) {
  host_.set_goals_button_attention(enabled);
  if (GameState* state = host_.game_state()) state->save_now();
}

// ---- waiting-reward notice ----

void GoalPrompts::schedule_achievement_ready_notice_check(double delay) {
  // A request made while a check is pending is dropped together with its delay: asking for 0.1
  // while a check of 0.25 waits does not bring it forward. The flag is set only after these tests,
  // so a refused request does not block later ones.
  if (achievement_ready_popup_pending_ || !host_.is_running() || tree() == nullptr) return;
  achievement_ready_popup_pending_ = true;
  tree()->after(delay, *this, [this] { maybe_show_achievement_ready_notice(); });
}

void GoalPrompts::maybe_show_achievement_ready_notice() {
  // Cleared before the early returns below, because a return with the flag still set would block
  // every later check.
  achievement_ready_popup_pending_ = false;
  GameState* state = host_.game_state();
  if (!host_.is_running() || state == nullptr) return;
  const std::vector<std::string> ready = rewards_.get_ready_achievement_ids();
  if (ready.empty()) {
    host_.set_goals_button_attention(false);
    return;
  }
  GoalsWindow* goals = host_.goals_window();
  // The open window already lists these goals, so they count as announced without an event, and
  // the attention mark goes to the window instead of the button.
  if (goals != nullptr && goals->is_open()) {
    rewards_.mark_achievement_ready_ids_notified(ready);
    host_.set_goals_button_attention(false);
    goals->set_attention_enabled(true);
    state->save_now();
    return;
  }
  // With goals a and b ready and a already announced, fresh holds only b, and the event carries b
  // alone.
  const std::vector<std::string> fresh = rewards_.get_unnotified_ready_achievement_ids(ready);
  // Everything ready was announced before, so only the button's blinking is brought back from the
  // saved flag.
  if (fresh.empty()) {
    rewards_.sync_goals_button_attention_from_state();
    return;
  }
  // The ids are marked before the event is queued, so another check that runs while it waits finds
  // nothing fresh and does not queue them twice.
  rewards_.mark_achievement_ready_ids_notified(fresh);
  set_attention_and_save(true);
  log::info("AchievementReady", "pending=" + story_id_list(fresh));
  host_.story_queue().enqueue(Record{{"type", "achievement_ready"}, {"ids", fresh}});
}

void GoalPrompts::ensure_achievement_ready_popup() {
  auto* notice = ensure_story_window<AchievementReadyWindow>(host_.ui_layer(), ACHIEVEMENT_READY_POPUP_LAYOUT,
                                                             READY_WINDOW_NAME);
  if (notice == nullptr) return;
  notice->go_requested_signal().connect_unique(*this, CONNECTION_KEY, [this] { on_achievement_ready_go_requested(); });
  notice->later_requested_signal().connect_unique(*this, CONNECTION_KEY,
                                                  [this] { on_achievement_ready_later_requested(); });
  notice->closed_signal().connect_unique(*this, CONNECTION_KEY, [this] { on_achievement_ready_popup_closed(); });
}

bool GoalPrompts::any_still_ready(const std::vector<std::string>& ids) const {
  const std::vector<std::string> ready = rewards_.get_ready_achievement_ids();
  return std::any_of(ids.begin(), ids.end(),
                     [&](const std::string& id) { return std::find(ready.begin(), ready.end(), id) != ready.end(); });
}

// Returns true only when the notice was really opened. An empty id list is turned away by the
// first test, since any_of over no elements is false.
bool GoalPrompts::show_achievement_ready_event(const std::vector<std::string>& ids) {
  // Rewards claimed while the entry waited leave the notice nothing to tell.
  if (!any_still_ready(ids)) return false;
  ensure_achievement_ready_popup();
  auto* notice = find_story_window<AchievementReadyWindow>(host_.ui_layer(), READY_WINDOW_NAME);
  if (notice == nullptr) return false;
  notice->open_notice(std::max(1, static_cast<int>(ids.size())));
  host_.refresh(StoryRefresh::OverlayPanels);
  return true;
}

void GoalPrompts::on_achievement_ready_go_requested() {
  set_attention_and_save(false);
  // The goals window is not opened here, while the notice is still closing. The flag carries the
  // choice to the close handler.
  open_goals_after_achievement_ready_close_ = true;
}

// The ids stay marked as announced, so the saved blinking is what still points to the reward after
// the player puts it off.
void GoalPrompts::on_achievement_ready_later_requested() { set_attention_and_save(true); }

void GoalPrompts::on_achievement_ready_popup_closed() {
  host_.refresh(StoryRefresh::OverlayPanels);
  schedule_first_day_goal_popup_check();
  host_.story_queue().on_story_closed();
  // The flag is cleared before the window opens, so a later close that did not come from the go
  // button leads nowhere. The queue has been told of the close by then.
  if (open_goals_after_achievement_ready_close_) {
    open_goals_after_achievement_ready_close_ = false;
    open_achievements_available_with_attention();
  }
}

void GoalPrompts::open_goals_window_on_available() {
  GoalsWindow* goals = host_.goals_window();
  if (goals == nullptr) return;
  goals->open_with_data(rewards_.build_achievements_popup_data());
  goals->show_tab("available");
  // Asked of the state at opening, so the mark shows only while some reward can still be claimed.
  goals->set_attention_enabled(rewards_.has_ready_achievement_rewards());
  host_.refresh(StoryRefresh::OverlayPanels);
}

void GoalPrompts::open_achievements_available_with_attention() {
  if (!host_.is_running()) return;
  host_.prepare_modal_ui_open("achievement_ready_goals");
  host_.close_events_panel();
  open_goals_window_on_available();
}

// ---- first-day card ----

void GoalPrompts::schedule_first_day_goal_popup_check() {
  // The screen's running state is not tested here; the check itself does that when the delay ends.
  if (first_day_goal_popup_pending_ || tree() == nullptr) return;
  first_day_goal_popup_pending_ = true;
  tree()->after(FIRST_DAY_GOAL_POPUP_DELAY, *this, [this] { maybe_show_first_day_goal_popup(); });
}

void GoalPrompts::maybe_show_first_day_goal_popup() {
  first_day_goal_popup_pending_ = false;
  GameState* state = host_.game_state();
  if (!host_.is_running() || state == nullptr) return;
  // Another window is in the way, so the check tries again after 0.65 seconds, and so on until
  // none is open. This works because the pending flag was cleared above; otherwise the new request
  // would be dropped.
  if (host_.has_any_modal_popup_open()) {
    schedule_first_day_goal_popup_check();
    return;
  }
  const Record& guide = state->first_day_guide;
  // A guide record without an enabled field counts as enabled.
  if (!rec::get_bool(guide, "enabled", true) || rec::get_bool(guide, "completed")) return;
  const int64_t guide_slot = state->get_first_day_guide_slot_id();
  // The card belongs to one place. With the guide in slot 2 and the player in slot 1 the check
  // ends without a retry, and a later event has to schedule it again.
  if (guide_slot < 0 || guide_slot != state->current_slot_id) return;
  const std::string goal_id = AchievementService(*state).get_first_day_next_goal_id();
  // No next goal means the guide has run its course, so it is completed here instead of queueing a
  // card.
  if (goal_id.empty()) {
    state->complete_first_day_guide(true);
    return;
  }
  // The data is read here only to avoid queueing a card that could not be filled; the show step
  // reads it afresh.
  if (!state->can_show_first_day_goal(goal_id) || first_day_goal_data(goal_id).empty()) return;
  host_.story_queue().enqueue(Record{{"type", "first_day_goal"}, {"goal_id", goal_id}});
}

// Anything other than an object becomes an empty object, so callers need only test for empty.
Record GoalPrompts::first_day_goal_data(const std::string& goal_id) const {
  GameState* state = host_.game_state();
  if (state == nullptr || goal_id.empty()) return Record::object();
  Record data = AchievementService(*state).get_achievement_ui_data(goal_id);
  return data.is_object() ? data : Record::object();
}

bool GoalPrompts::show_first_day_goal_event(const std::string& goal_id) {
  const Record data = first_day_goal_data(goal_id);
  // A goal met or claimed while its card waited is no longer the guide's next one.
  if (data.empty() || rec::get_string(data, "status") != AchievementService::STATUS_LOCKED) return false;
  host_.prepare_modal_ui_open("first_day_goal");
  // Must precede the lookup below, which finds the card by name under the UI layer.
  ensure_first_day_goal_popup();
  auto* card = find_story_window<FirstDayGoalWindow>(host_.ui_layer(), FIRST_DAY_WINDOW_NAME);
  if (card == nullptr) return false;
  card->open_goal(data);
  host_.refresh(StoryRefresh::OverlayPanels);
  return true;
}

void GoalPrompts::ensure_first_day_goal_popup() {
  auto* card = ensure_story_window<FirstDayGoalWindow>(host_.ui_layer(), FIRST_DAY_GOAL_POPUP_LAYOUT,
                                                       FIRST_DAY_WINDOW_NAME);
  if (card == nullptr) return;
  card->dismissed_signal().connect_unique(*this, CONNECTION_KEY,
                                          [this](const std::string& id) { on_first_day_goal_popup_dismissed(id); });
  card->open_goals_requested_signal().connect_unique(
      *this, CONNECTION_KEY, [this](const std::string& id) { on_first_day_goal_open_goals_requested(id); });
  card->closed_signal().connect_unique(*this, CONNECTION_KEY, [this] { on_first_day_goal_popup_closed(); });
}

void GoalPrompts::on_first_day_goal_popup_dismissed(const std::string& goal_id) {
  if (GameState* state = host_.game_state()) state->mark_first_day_goal_dismissed(goal_id, true);
}

// The goal id is not used: the window opens on the available tab whichever goal the card showed.
void GoalPrompts::on_first_day_goal_open_goals_requested(const std::string&) {
  host_.set_goals_button_attention(false);
  open_goals_window_on_available();
}

void GoalPrompts::on_first_day_goal_popup_closed() {
  host_.refresh(StoryRefresh::OverlayPanels);
  schedule_achievement_ready_notice_check();
  host_.story_queue().on_story_closed();
}

// Only the guide's own place is marked; a pair started in another slot changes nothing. The edited
// record has to be written back with set_slot_data to reach the state.
void GoalPrompts::register_first_day_pair_started(int64_t slot_id) {
  GameState* state = host_.game_state();
  if (state == nullptr || !GameState::is_place_id(slot_id)) return;
  const int64_t guide_slot = state->get_first_day_guide_slot_id();
  if (guide_slot < 0 || guide_slot != slot_id) return;
  SlotRecord place = state->get_slot_data(slot_id);
  place["first_pair_started"] = true;
  state->set_slot_data(slot_id, place, true);
}

// ---- goals window ----

void GoalPrompts::on_achievements_button_pressed() {
  GameState* state = host_.game_state();
  // Must be read before the next line switches the blinking off, or the window would never open on
  // the available tab.
  const bool was_blinking = state != nullptr && rec::get_bool(state->achievement_notice_state, "goals_button_blink");
  host_.set_goals_button_attention(false);
  host_.prepare_modal_ui_open("achievements_popup");
  host_.close_events_panel();
  GoalsWindow* goals = host_.goals_window();
  if (goals == nullptr) return;
  goals->open_with_data(rewards_.build_achievements_popup_data());
  if (was_blinking) goals->show_tab("available");
  goals->set_attention_enabled(rewards_.has_ready_achievement_rewards());
  host_.refresh(StoryRefresh::OverlayPanels);
  if (state != nullptr) state->save_now();
}

void GoalPrompts::on_achievement_claim_requested(const std::string& achievement_id) {
  GameState* state = host_.game_state();
  if (state == nullptr) return;
  const Record result = AchievementService(*state).claim_achievement(achievement_id);
  // A claim that changed nothing leaves here, with no sound, toast, refresh or save.
  if (!rec::get_bool(result, "changed")) return;
  // Claiming this goal completes the guide, and does so before the first-day check is scheduled
  // below, so that check sees the guide's new state.
  if (achievement_id == "buy_jar3l") state->complete_first_day_guide(false);
  rewards_.play_claim_reward_sound(result);
  // Asked after the claim, so it covers only what remains. With two goals ready, the first claim
  // gives true and leaves the button as it is; the second gives false and stops the blinking.
  const bool reward_waits = rewards_.has_ready_achievement_rewards();
  GoalsWindow* goals = host_.goals_window();
  if (goals != nullptr && goals->is_open()) {
    goals->update_data(rewards_.build_achievements_popup_data());
    goals->set_attention_enabled(reward_waits);
    goals->show_reward_received_toast();
    const std::string tab = rec::get_string(result, "target_tab_after_claim");
    if (!tab.empty()) goals->show_tab(tab);
  }
  if (!reward_waits) host_.set_goals_button_attention(false);
  host_.refresh(StoryRefresh::Full);
  host_.refresh(StoryRefresh::NonVisual);
  // Species unlocks are evaluated before save_now, so one save takes in both the claim and what it
  // unlocked.
  const Record unlocked = state->evaluate_fish_species_unlocks(false);
  if (fish_news_ != nullptr) fish_news_->queue_new_fish_unlock_popups(unlocked);
  state->save_now();
  schedule_first_day_goal_popup_check();
  schedule_achievement_ready_notice_check();
}

void GoalPrompts::on_achievements_popup_closed() {
  host_.refresh(StoryRefresh::OverlayPanels);
  // A claim queues its new species while the goals window is still open; the close is the moment
  // to show the next of them.
  if (fish_news_ != nullptr) fish_news_->show_next_fish_unlock_popup();
  schedule_first_day_goal_popup_check();
  schedule_achievement_ready_notice_check();
}

}  // namespace aq
