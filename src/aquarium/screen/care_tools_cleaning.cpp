// The sponge on the screen's side: the clean button, the start, the water written while the
// player scrubs, the finish at 100 and the cancel that keeps what was scrubbed.

#include <algorithm>
#include <cmath>

#include "aquarium/panels/aquarium_status_panel.hpp"
#include "aquarium/panels/care_popup.hpp"
#include "aquarium/screen/aquarium_scene.hpp"
#include "aquarium/screen/care_tools.hpp"
#include "aquarium/screen/panel_hints.hpp"
#include "aquarium/screen/panel_presenter.hpp"
#include "aquarium/views/aquarium_cleaning_overlay.hpp"
#include "aquarium/views/aquarium_scene_visuals.hpp"
#include "base/log.hpp"
#include "engine/tree/scene_tree.hpp"
#include "rules/aquarium/aquarium_scene_rules.hpp"
#include "state/game_state.hpp"

namespace aq {

// Works as a toggle: a press while scrubbing cancels and does nothing more. Otherwise feeding is
// stopped first, which keeps at most one tool on.
void CareTools::apply_clean_from_status() {
  if (cleaning_) {
    cancel_manual_cleaning();
    return;
  }
  if (feeding_) cancel_manual_feeding();
  // Dead fish go first: this press only takes them out.
  if (scene_.scene_rules().remove_dead_fish_from_slot(scene_.current_slot_id()) > 0) {
    scene_.forget_rules_signature();
    scene_.refresh_all_ui();
    return;
  }
  start_manual_cleaning();
}

// Each refusal returns before cleaning_ is set, so the mode turns on only after the overlay has
// accepted the swim area and the starting water.
void CareTools::start_manual_cleaning() {
  AquariumCleaningOverlay* overlay = scene_.cleaning_overlay();
  if (overlay == nullptr) {
    log::warn_once("AquariumScene", "the layout has no AquariumPivot/CleaningOverlay: cleaning is off");
    return;
  }
  const double water = scene_.scene_rules().get_water_quality(scene_.current_slot_data());
  if (is_water_clean_enough(water)) {
    scene_.panels().refresh_status_panel();
    return;
  }
  if (CarePopup* care = scene_.care_popup(); care != nullptr && care->is_visible()) care->close_popup();
  scene_.side_panels().close_event_panel(false);
  if (!overlay->start_cleaning(scene_.visuals().get_current_swim_polygon(), water)) return;
  cleaning_ = true;
  // Serves as the floor for the whole session: write_water() and the panel value in
  // on_cleaning_progress_changed() both clamp against it.
  cleaning_start_water_ = water;
  scene_.panels().reset_status_phrase_runtime();
}

// With a start at 42, a report of 41.3 writes 42, and a report of 57.6 is rounded and writes 58.
// Without save, only the live record changes.
void CareTools::write_water(double water_value, bool save) {
  GameState* state = scene_.game_state();
  if (state == nullptr) return;
  // The sponge only ever cleans: nothing it reports takes the water below where it started.
  const double value = std::max(std::clamp(water_value, 0.0, 100.0), cleaning_start_water_);
  Record& slot = state->get_slot_data(scene_.current_slot_id());
  slot["water_state"] = static_cast<int64_t>(std::lround(value));
  // A copy is passed because slot refers to the live record, the very one this call is asked to
  // set.
  if (save) state->set_slot_data(scene_.current_slot_id(), Record(slot), true);
}

void CareTools::on_cleaning_progress_changed(double water_value) {
  // A report that comes after the mode has ended must not touch the record.
  if (!cleaning_) return;
  write_water(water_value, false);
  // Read after the write, so the visuals and the hunger and breed values come from a record that
  // already holds the new water. The panel itself gets the unrounded value: 57.6 where the record
  // says 58.
  const Record slot = scene_.current_slot_data();
  scene_.visuals().apply_water_visual_state(slot);
  if (AquariumStatusPanel* panel = scene_.status_panel()) {
    AquariumSceneRules& rules = scene_.scene_rules();
    const double water = std::max(std::clamp(water_value, 0.0, 100.0), cleaning_start_water_);
    panel->set_hunger_during_cleaning(rules.get_hunger_value(slot));
    panel->set_water_during_cleaning(water);
    panel->set_breed_during_cleaning(rules.get_breed_value(slot, scene_.current_aquarium_type()));
  }
  scene_.panels().mark_cleaning_phrase_dirty();
}

void CareTools::on_cleaning_finished(double water_value) {
  write_water(water_value, true);
  // Cleared before the refreshes, so they see the tool as off.
  cleaning_ = false;
  scene_.panels().reset_status_phrase_runtime();
  scene_.forget_rules_signature();
  scene_.refresh_all_ui(false, true);
  scene_.panels().refresh_status_phrases_after_cleaning();
}

// Stopping the overlay, showing the cursor and resetting the phrases happen even when cleaning was
// not on. Saving and refreshing need a session that was running, a caller that wants it and a
// scene that is not leaving the tree. The old flag is therefore read before it is cleared.
void CareTools::cancel_manual_cleaning(bool refresh_ui) {
  const bool was_on = cleaning_;
  if (AquariumCleaningOverlay* overlay = scene_.cleaning_overlay()) overlay->stop_cleaning(false);
  cleaning_ = false;
  if (scene_.tree() != nullptr) scene_.tree()->cursor().set_visible(true);
  scene_.panels().reset_status_phrase_runtime();
  if (!was_on || !refresh_ui || scene_.is_exiting_tree()) return;
  // What was scrubbed so far is already in the live record and stays.
  scene_.save_now();
  scene_.forget_rules_signature();
  scene_.refresh_all_ui(false, true);
  scene_.panels().refresh_status_phrases_after_cleaning();
}

// The overlay's reason is not used; each cancel from it is handled alike, with a save and refresh
// if cleaning was on.
void CareTools::on_cleaning_cancelled_from_overlay(const std::string&) { cancel_manual_cleaning(true); }

}  // namespace aq
