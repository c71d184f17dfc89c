/*
 * Runs the small window for a decor item beside the aquarium, from the click to the removal. A
 * click is checked against the current slot; then the window is created if it is missing, shown
 * and filled for that item. Its two signals lead back here: one only closes it, the other closes
 * it and then takes the item away. The item and slot noted at opening tell later refreshes whether
 * the window still fits the place on screen.
 */
#include "aquarium/stories/aquarium_side_decor_story.hpp"

#include "aquarium/stories/aquarium_decor_popup_layer.hpp"
#include "aquarium/stories/goal_rewards.hpp"
#include "aquarium/stories/story_host.hpp"
#include "aquarium/stories/story_windows.hpp"
#include "base/log.hpp"
#include "state/game_state.hpp"

namespace aq {

AquariumSideDecorStory::AquariumSideDecorStory(StoryHost& host) : Node("AquariumSideDecorStory"), host_(host) {}

AquariumDecorPopupLayer* AquariumSideDecorStory::layer() const {
  return find_story_window<AquariumDecorPopupLayer>(host_.ui_layer(), "AquariumDecorPopupLayer");
}

// Returns early when the window exists, so its signals are connected once, at creation.
void AquariumSideDecorStory::ensure_aquarium_decor_popup() {
  Node* ui = host_.ui_layer();
  if (ui == nullptr || layer() != nullptr) return;
  auto& made = ui->add<AquariumDecorPopupLayer>();
  made.remove_pressed.connect(*this, [this] { on_aquarium_decor_popup_remove_pressed(); });
  made.close_requested.connect(*this, [this] { close_aquarium_decor_popup(); });
}

void AquariumSideDecorStory::on_aquarium_side_decor_clicked(const std::string& decor_id) {
  GameState* state = host_.game_state();
  // The order of the tests matters: state is checked for null before its slot is read, and a
  // negative slot stops the chain before the decor lookup. A refused click still drops the
  // selection.
  const bool allowed = host_.can_handle_aquarium_side_decor_input() && !decor_id.empty() && state != nullptr &&
                       state->current_slot_id >= 0 &&
                       state->is_aquarium_decor_applied_to_slot(state->current_slot_id, decor_id);
  if (!allowed) {
    host_.clear_aquarium_side_decor_selection();
    return;
  }
  if (log::is_debug_build()) {
    log::info("DECOR CLICK", decor_id + " slot=" + std::to_string(state->current_slot_id));
  }
  open_aquarium_decor_popup(decor_id);
}

void AquariumSideDecorStory::open_aquarium_decor_popup(const std::string& decor_id) {
  host_.prepare_modal_ui_open("aquarium_decor_popup");
  ensure_aquarium_decor_popup();
  AquariumDecorPopupLayer* window = layer();
  if (window == nullptr) return;
  // Closing clears decor_id_ and slot_id_, so it has to come before the new values are stored.
  if (window->is_visible()) close_aquarium_decor_popup();
  GameState* state = host_.game_state();
  decor_id_ = decor_id;
  slot_id_ = state != nullptr ? state->current_slot_id : -1;
  window->set_visible(true);
  if (window->parent() != nullptr) window->parent()->raise_to_front(*window);
  host_.refresh(StoryRefresh::TopBarHotZone);
  window->rebuild(decor_id_);
}

void AquariumSideDecorStory::close_aquarium_decor_popup() {
  if (AquariumDecorPopupLayer* window = layer()) window->set_visible(false);
  decor_id_.clear();
  slot_id_ = -1;
  host_.clear_aquarium_side_decor_selection();
  host_.refresh(StoryRefresh::TopBarHotZone);
}

void AquariumSideDecorStory::on_aquarium_decor_popup_remove_pressed() {
  // Copied first, because closing empties decor_id_ and the removal still needs it.
  const std::string id = decor_id_;
  close_aquarium_decor_popup();
  if (!id.empty()) remove_aquarium_side_decor_from_current_slot(id);
}

bool AquariumSideDecorStory::remove_aquarium_side_decor_from_current_slot(const std::string& decor_id) {
  GameState* state = host_.game_state();
  if (state == nullptr) return false;
  const OperationResult result = state->remove_aquarium_decor_from_slot(state->current_slot_id, decor_id, true);
  log::info("DECOR", "click remove " + decor_id + ": " + result.to_record().dump());
  // An unchanged result skips the refreshes below, so they run only after a real removal.
  if (!result.changed()) return false;
  host_.refresh(StoryRefresh::Full);
  GoalsWindow* goals = host_.goals_window();
  if (goals != nullptr && goals->is_open()) {
    goals->update_data(GoalRewards(host_).build_achievements_popup_data());
    goals->show_tab("decor");
  }
  return true;
}

void AquariumSideDecorStory::close_if_for_other_place() {
  AquariumDecorPopupLayer* window = layer();
  GameState* state = host_.game_state();
  if (window == nullptr || !window->is_visible() || state == nullptr) return;
  // If the window was opened in slot 2 and the current slot is now 3, it closes; a refresh within
  // slot 2 leaves it open.
  if (slot_id_ != state->current_slot_id) close_aquarium_decor_popup();
}

void AquariumSideDecorStory::refresh_language() {
  AquariumDecorPopupLayer* window = layer();
  if (window != nullptr && window->is_visible() && !decor_id_.empty()) window->rebuild(decor_id_);
}

}  // namespace aq
