/*
 * Connects two windows to the parts that carry out their requests. Claims, decor and the goals
 * button go on to the story pieces, while rare-guest actions are handled here, because they change
 * the game state and must then refresh the screen. The offer window is not created here but looked
 * up by name, so it has to be in the UI layer when `build` runs. Closing it also reports to the
 * story queue, which holds back further stories until then.
 */
#include "aquarium/screen/goals_and_rare_guest.hpp"

#include "aquarium/screen/aquarium_scene.hpp"
#include "aquarium/screen/scene_windows.hpp"
#include "aquarium/screen/top_buttons.hpp"
#include "aquarium/stories/aquarium_stories.hpp"
#include "aquarium/stories/first_cycle_page_story.hpp"
#include "aquarium/stories/goal_prompts.hpp"
#include "aquarium/stories/rare_guest_stories.hpp"
#include "aquarium/timers/aquarium_event_timers_panel.hpp"
#include "engine/ui/button.hpp"
#include "notices/achievements_popup.hpp"
#include "notices/rare_fish_offer_popup.hpp"
#include "platform/button_click_sound.hpp"
#include "state/game_state.hpp"

namespace aq {

AchievementsPopup* GoalsAndRareGuest::goals_window() const { return goals_window_.get(); }

AquariumStories& GoalsAndRareGuest::stories() { return scene_.stories(); }

// Can be called again: the handles guard the button and the goals window separately, so only a
// missing one is built, while the offer window is looked up every time. Without a UI layer nothing
// is built.
void GoalsAndRareGuest::build() {
  Node* ui = scene_.ui_layer();
  if (ui == nullptr) return;
  if (!goals_button_) {
    auto& button = ui->add<Button>(TopButtons::GOALS_BUTTON);
    button.set_cached_layer(true);
    button.pressed.connect_unique(scene_, "goals_button",
                                  [this] { stories().goal_prompts().on_achievements_button_pressed(); });
    connect_button_click_sound(button);
    goals_button_ = button.handle<Button>();
    scene_.top_buttons().style_achievements_button();
    scene_.top_buttons().apply_group_layout();
  }
  if (!goals_window_) {
    auto& window = ui->add<AchievementsPopup>();
    window.set_name(GOALS_WINDOW_NAME);
    window.achievement_claim_requested.connect_unique(
        scene_, "goal_claim", [this](const std::string& id) { stories().goal_prompts().on_achievement_claim_requested(id); });
    window.decor_apply_requested.connect_unique(
        scene_, "goal_decor", [this](const std::string& id) { stories().decor_placement().on_decor_apply_requested(id); });
    window.rare_fish_action_requested.connect_unique(
        scene_, "goal_rare_action",
        [this](const std::string& id, const std::string& action) { on_rare_fish_action_requested(id, action); });
    window.popup_closed.connect_unique(scene_, "goals_closed",
                                       [this] { stories().goal_prompts().on_achievements_popup_closed(); });
    goals_window_ = window.handle<AchievementsPopup>();
    // The closer keeps a handle instead of a pointer, so it does nothing if the popup is gone by
    // the time it runs.
    Handle<AchievementsPopup> held = goals_window_;
    scene_.windows().register_window(window, true, [held] {
      if (AchievementsPopup* popup = held.get()) popup->close_popup();
    });
  }
  connect_rare_offer_window();
}

void GoalsAndRareGuest::connect_rare_offer_window() {
  Node* ui = scene_.ui_layer();
  // The cast gives null both for a missing window and for a node of another type under that name;
  // either way the connections are skipped.
  auto* window = ui != nullptr ? dynamic_cast<RareFishOfferPopup*>(ui->find_child(RareGuestStories::WINDOW_NAME)) : nullptr;
  if (window == nullptr) return;
  window->accepted.connect_unique(scene_, "rare_accepted", [this](const std::string& id) { on_rare_fish_offer_accepted(id); });
  window->postponed.connect_unique(scene_, "rare_postponed",
                                   [this](const std::string& id) { on_rare_fish_offer_postponed(id); });
  window->closed.connect_unique(scene_, "rare_closed", [this] { on_rare_fish_offer_popup_closed(); });
}

void GoalsAndRareGuest::refresh_goals_window_data(bool show_rare_tab) {
  AchievementsPopup* goals = goals_window();
  // A hidden window is not refreshed, which saves building its data.
  if (goals == nullptr || !goals->is_visible()) return;
  goals->update_data(stories().rewards().build_achievements_popup_data());
  if (show_rare_tab) goals->show_tab("rare");
}

void GoalsAndRareGuest::on_rare_fish_offer_accepted(const std::string& rare_id) {
  GameState* state = scene_.game_state();
  const std::string place = std::to_string(scene_.current_slot_id());
  // With no game state the placing call is never reached. Either failure leaves the postponed mark
  // and the screen as they were and only reports to the events panel, if there is one.
  if (state == nullptr || !state->place_rare_fish_in_slot(rare_id, place, true)) {
    if (AquariumEventTimersPanel* events = scene_.windows().events_panel()) {
      events->show_debug_message("Rare fish accept failed");
    }
    return;
  }
  // Dropped only after the guest has been placed, so a failed accept keeps an earlier
  // postponement.
  stories().rare_guest().forget_postponed_offer(rare_id);
  scene_.refresh_all_ui();
  scene_.refresh_event_timers_panel_if_needed();
  stories().first_cycle().schedule_first_cycle_complete_check();
}

void GoalsAndRareGuest::on_rare_fish_offer_postponed(const std::string& rare_id) {
  // Put off even when there is no game state to record the refusal.
  stories().rare_guest().postpone_offer_for_this_visit(rare_id);
  if (GameState* state = scene_.game_state()) state->decline_rare_fish_offer(rare_id, true);
  refresh_goals_window_data(false);
}

void GoalsAndRareGuest::on_rare_fish_offer_popup_closed() {
  RareGuestStories& rare = stories().rare_guest();
  const std::string& active = rare.active_rare_fish_popup_id();
  // A close of the offer by any button keeps the offer away for the rest of this visit.
  if (!active.empty() && scene_.story_queue().active_id() == "rare_fish_offer:" + active) {
    rare.postpone_offer_for_this_visit(active);
  }
  // `active` is bound as a reference, so the id is cleared only after its last use above.
  rare.clear_active_rare_fish_popup_id();
  // Reported even when no offer id was set; without this call the active entry would stay and
  // block the stories waiting behind it.
  scene_.story_queue().on_story_closed();
}

void GoalsAndRareGuest::on_rare_fish_action_requested(const std::string& rare_id, const std::string& action) {
  GameState* state = scene_.game_state();
  const std::string place = std::to_string(scene_.current_slot_id());
  // Stays false for an unknown action as well as for a missing game state or a refused change, so
  // all of these end in the same toast.
  bool done = false;
  if (state != nullptr && action == "place") done = state->place_rare_fish_in_slot(rare_id, place, true);
  if (state != nullptr && action == "move") done = state->move_rare_fish_to_slot(rare_id, place, true);
  if (state != nullptr && action == "remove") done = state->remove_rare_fish_from_slot(rare_id, place, true);
  if (!done) {
    // The game state gives no reason here: the toast says an aquarium is needed.
    if (AchievementsPopup* goals = goals_window(); goals != nullptr && goals->is_visible()) goals->show_refusal_toast("");
    return;
  }
  // Applies to removing too, not just to placing and moving: after any successful action the
  // earlier postponement no longer holds.
  stories().rare_guest().forget_postponed_offer(rare_id);
  scene_.refresh_all_ui();
  // Brings the player back to the rare tab, where the new state of the guest shows.
  refresh_goals_window_data(true);
  stories().first_cycle().schedule_first_cycle_complete_check();
}

}  // namespace aq
