/*
 * Polls the game state for the rare guest and turns what it finds into story events. A poll
 * handles departures first, then the start of an offer, then its queueing; the show steps
 * registered at set-up later test the state again and open the window. Offer and farewell share
 * that one window, so neither is shown while it is open. The id of the guest on show is remembered
 * for whoever handles the window's answers.
 */
#include "aquarium/stories/rare_guest_stories.hpp"

#include "aquarium/screen/modal_event_queue.hpp"
#include "aquarium/stories/goal_rewards.hpp"
#include "aquarium/stories/story_host.hpp"
#include "aquarium/stories/story_windows.hpp"
#include "rules/rare/rare_fish_catalog.hpp"
#include "state/game_state.hpp"

namespace aq {

void RareGuestStories::install() {
  ModalEventQueue& queue = host_.story_queue();
  queue.set_show_step("rare_fish_offer", [this](const Record& event) {
    return show_rare_fish_offer_event(rec::get_string(event, "rare_id"));
  });
  queue.set_show_step("rare_fish_left", [this](const Record& event) {
    return show_rare_fish_left_event(rec::get_string(event, "rare_id"));
  });
  ensure_story_node(host_.ui_layer(), RARE_FISH_OFFER_POPUP_LAYOUT, WINDOW_NAME);
}

void RareGuestStories::update_rare_fish_system(bool allow_offer) {
  GameState* state = host_.game_state();
  if (state == nullptr) return;
  const std::vector<std::string> left =
      rec::to_text_list(state->update_rare_fish_lifecycle(state->now_unix(), true));
  // The poll runs on every frame, so the full refresh is kept for a poll in which some guest has
  // left. Each departed id gets its own farewell event.
  if (!left.empty()) {
    host_.refresh(StoryRefresh::Full);
    GoalsWindow* goals = host_.goals_window();
    if (goals != nullptr && goals->is_open()) goals->update_data(rewards_.build_achievements_popup_data());
    for (const std::string& id : left) host_.story_queue().enqueue(Record{{"type", "rare_fish_left"}, {"rare_id", id}});
  }
  const std::string guest = RareFishCatalog::RARE_GUEST_UNCLE_BULB_ID;
  if (state->start_rare_fish_offer_if_trigger_met(guest, true)) host_.refresh(StoryRefresh::EventsList);
  // Allowing the offer does not force it: the call still turns away a guest who is postponed or
  // not ready.
  if (allow_offer || state->is_rare_fish_offer_ready(guest)) enqueue_rare_fish_offer_if_ready(guest);
}

void RareGuestStories::enqueue_rare_fish_offer_if_ready(const std::string& rare_id) {
  GameState* state = host_.game_state();
  if (state == nullptr || is_offer_postponed(rare_id) || !state->is_rare_fish_offer_ready(rare_id)) return;
  host_.story_queue().enqueue(Record{{"type", "rare_fish_offer"}, {"rare_id", rare_id}});
}

// Gives null both when there is no window of the right type and when it is already open; callers
// treat the two alike. The cast of a null node is null, so the open test never receives one.
RareGuestWindow* RareGuestStories::window_for_showing() {
  Node* node = ensure_story_node(host_.ui_layer(), RARE_FISH_OFFER_POPUP_LAYOUT, WINDOW_NAME);
  auto* window = dynamic_cast<RareGuestWindow*>(node);
  return window != nullptr && !is_story_node_open(node) ? window : nullptr;
}

bool RareGuestStories::show_rare_fish_offer_event(const std::string& rare_id) {
  GameState* state = host_.game_state();
  RareGuestWindow* window = window_for_showing();
  // Readiness is tested again because it may have ended while the event waited in the queue.
  if (window == nullptr || state == nullptr || !state->is_rare_fish_offer_ready(rare_id)) return false;
  active_rare_fish_popup_id_ = rare_id;
  state->mark_rare_fish_offer_shown(rare_id, true);
  const int64_t slot = state->current_slot_id;
  // The offer opens either way; this only tells the window whether accepting is possible. A
  // current slot of -1 gives false without asking about an aquarium.
  const bool can_accept = slot >= 0 && state->has_aquarium(slot);
  host_.prepare_modal_ui_open("rare_fish_offer");
  window->open_offer(rare_id, can_accept);
  return true;
}

bool RareGuestStories::show_rare_fish_left_event(const std::string& rare_id) {
  GameState* state = host_.game_state();
  RareGuestWindow* window = window_for_showing();
  // A farewell needs only the guest's story, not a ready offer, since the guest has already gone.
  if (window == nullptr || state == nullptr || !state->has_rare_fish_story(rare_id)) return false;
  active_rare_fish_popup_id_ = rare_id;
  host_.prepare_modal_ui_open("rare_fish_left");
  window->open_left_notice(rare_id);
  return true;
}

}  // namespace aq
