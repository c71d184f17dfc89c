/*
 * Switches running tools off and starts breeding by hand. A manual start reads the current place's
 * record, asks the breeding service for pairs, stores the record it returns and then plays the
 * pair animations. When the rules or the service refuse, nothing is stored and only the status
 * panel is refreshed.
 */
#include "aquarium/screen/care_tools.hpp"

#include "aquarium/screen/aquarium_scene.hpp"
#include "aquarium/screen/developer/developer_switches.hpp"
#include "aquarium/screen/panel_hints.hpp"
#include "aquarium/screen/panel_presenter.hpp"
#include "aquarium/screen/scene_windows.hpp"
#include "aquarium/stories/aquarium_stories.hpp"
#include "aquarium/stories/goal_prompts.hpp"
#include "aquarium/views/aquarium_scene_visuals.hpp"
#include "rules/aquarium/aquarium_breeding_service.hpp"
#include "rules/aquarium/aquarium_scene_rules.hpp"
#include "state/game_state.hpp"

namespace aq {

void CareTools::cancel_active_tool_modes(bool refresh_ui) {
  if (cleaning_) cancel_manual_cleaning(refresh_ui);
  if (feeding_) cancel_manual_feeding(refresh_ui);
}

void CareTools::close_popups_for_tool_mode() { scene_.windows().close_windows_for_tool_mode(); }

double CareTools::debug_breeding_time_scale() const { return scene_.developer_switches().breeding_time_scale(); }

// force_debug skips just the two rule checks, birth space and BREED_MIN_VALUE. The service still
// decides whether anything changes, so even a forced start can end without a pair.
void CareTools::try_start_manual_breeding(bool force_debug) {
  GameState* state = scene_.game_state();
  if (state == nullptr) return;
  const int64_t slot_id = scene_.current_slot_id();
  const Record slot = scene_.current_slot_data();
  const std::string type = scene_.current_aquarium_type();
  AquariumSceneRules& rules = scene_.scene_rules();
  if (!force_debug && (!rules.has_birth_space_for_new_pregnancy(slot, type) ||
                       rules.get_breed_value(slot, type) < BREED_MIN_VALUE)) {
    scene_.panels().refresh_status_panel();
    return;
  }
  const BreedingStartResult result =
      scene_.breeding().try_start_manual_breeding(slot, type, debug_breeding_time_scale());
  if (!result.changed) {
    scene_.panels().refresh_status_panel();
    return;
  }
  // Stored before the animations and refreshes, so whatever reads the place afterwards finds the
  // new record.
  state->set_slot_data(slot_id, result.slot_data, true);
  for (const BreedingPairEvent& pair : result.pair_events) {
    scene_.visuals().play_pair_breed_event(pair.male_uid, pair.female_uid, scene_.pair_event_duration,
                                           scene_.pair_event_speed, scene_.pair_event_half_spacing);
  }
  // Registered before the goal check is scheduled below, so that check can take the new pair into
  // account.
  scene_.stories().goal_prompts().register_first_day_pair_started(slot_id);
  scene_.forget_rules_signature();
  scene_.refresh_non_visual_ui();
  scene_.stories().goal_prompts().schedule_first_day_goal_popup_check();
}

}  // namespace aq
