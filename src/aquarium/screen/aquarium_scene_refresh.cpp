// The aquarium screen's frame loop and its two refreshes: per frame the feeding step, the status
// phrases and the bubbles; every 0.25 s the rules check, every second the live step of the open
// place and the events panel while it is open. The full refresh redraws every view; the
// non-visual one only the panels and the coin bar.

#include "aquarium/residents/residents_popup.hpp"
#include "aquarium/screen/aquarium_scene.hpp"
#include "aquarium/screen/care_tools.hpp"
#include "aquarium/screen/developer/developer_switches.hpp"
#include "aquarium/screen/developer/events_panel_developer_tools.hpp"
#include "aquarium/screen/events_feed.hpp"
#include "aquarium/screen/goals_and_rare_guest.hpp"
#include "aquarium/screen/panel_presenter.hpp"
#include "aquarium/screen/platform_pause_flow.hpp"
#include "aquarium/screen/scene_windows.hpp"
#include "aquarium/screen/screen_signatures.hpp"
#include "aquarium/screen/speedup_flow.hpp"
#include "aquarium/screen/top_bar_hot_zone.hpp"
#include "aquarium/screen/top_buttons.hpp"
#include "aquarium/stories/aquarium_side_decor_story.hpp"
#include "aquarium/stories/aquarium_stories.hpp"
#include "aquarium/stories/first_tutorials.hpp"
#include "aquarium/timers/aquarium_event_timers_panel.hpp"
#include "aquarium/views/aquarium_scene_visuals.hpp"
#include "base/log.hpp"
#include "engine/tree/scene_tree.hpp"
#include "notices/achievements_popup.hpp"
#include "rules/aquarium/aquarium_breeding_service.hpp"
#include "state/aquarium_active_runtime_service.hpp"
#include "state/game_state.hpp"
#include "state/time_service.hpp"

namespace aq {

// Drives the open place from the frame loop and decides how much of the screen to redraw. Ticks
// lead either to a cheap check, which compares signatures of the fish and rules state with the
// last ones seen, or to a live step, which stores, saves and then redraws everything. Flows that
// change something call the same refreshes and clear the rules signature to force the next check
// through. While the pause flow holds the picture, the frame ends before the ticks advance, so no
// tick time builds up; only the developer switches are still polled.
void AquariumScene::process(double dt) {
  if (developer_switches_ != nullptr) developer_switches_->poll();
  if (pause_flow_ == nullptr || pause_flow_->is_visual_paused()) return;
  const DueTicks due = ticks_.advance(dt);
  side_panels_.sync_overlay_visibility();
  stories_->on_frame();
  care_tools_->update_manual_feeding(dt);
  panels_->update_status_phrase_idle(dt);
  visuals_->update_bubbles(dt);
  if (due.rules) refresh_rules_if_needed();
  if (due.live) update_active_runtime();
  if (due.events_panel) refresh_event_timers_panel_if_needed();
  if (due.tutorial) stories_->tutorials().refresh_first_tutorial_state();
}

// Compares two signatures to find the smallest refresh that will do. A changed fish signature
// redraws all views; a changed rules signature updates only the panels and the coin bar; if both
// match, only the plants were refreshed. The check is skipped while the sponge is in use.
void AquariumScene::refresh_rules_if_needed() {
  GameState* state = game_state();
  if (state == nullptr || exiting_tree_ || care_tools_->is_cleaning()) return;
  const std::string type = current_aquarium_type();
  visuals_->refresh_plant_views(current_slot_data(), current_slot_id(), type, plant_time_scale(), false);
  // Read after the plant refresh, so both signatures describe the slot as it stands now.
  const Record slot = current_slot_data();
  const std::string fish_signature = fish_state_signature(slot, rule_context());
  if (fish_signature != last_fish_state_signature_) {
    last_fish_state_signature_ = fish_signature;
    // Clearing the rules signature makes the next check compare against an empty string. The
    // return is enough here, because the full refresh covers the panels as well.
    forget_rules_signature();
    refresh_all_ui();
    return;
  }
  const std::string signature = rules_signature(type, slot, *scene_rules_, state->get_feed_stock());
  if (signature == last_rules_signature_) return;
  last_rules_signature_ = signature;
  panels_->refresh_status_panel();
  panels_->refresh_action_availability();
  hot_zone_->refresh_top_bar_balance();
}

void AquariumScene::update_active_runtime() {
  GameState* state = game_state();
  const int64_t slot_id = current_slot_id();
  if (state == nullptr || slot_id < 0 || tree() == nullptr) return;
  // At most one live step per frame, whoever asks.
  if (last_live_step_frame_ == tree()->frame_count()) return;
  // Stamped before the step runs, so a catch-up in the same frame as a live tick cannot advance
  // the place twice. The field starts at UINT64_MAX, so frame 0 still gets its step.
  last_live_step_frame_ = tree()->frame_count();
  const Record slot = current_slot_data();
  // The step receives the fixed tick constant, not the frame's dt, so a late or catch-up call
  // passes the same length as a regular one; the current unix time goes in beside it.
  const RuntimeStepResult result = AquariumActiveRuntimeService::update_slot_runtime(
      slot, current_aquarium_type(), breeding_.get(), care_tools_->debug_breeding_time_scale(), plant_time_scale(),
      ScreenTicks::BREED_RUNTIME_TICK, TimeService::get_unix_now(state->clock()), rule_context());
  if (!result.changed) return;
  // The slot is stored before the unlocks are evaluated, and the save follows both. If the step
  // returned no object, the slot read above is stored again.
  state->set_slot_data(slot_id, result.slot_data.is_object() ? result.slot_data : slot, false);
  const Record unlocked = state->evaluate_fish_species_unlocks(false);
  state->save_now();
  stories_->on_live_step_changed(result.special_newborns, result.newborns, unlocked);
  forget_rules_signature();
  // New plants are animated only when this step produced some: 2 gives true, 0 gives false.
  refresh_all_ui(result.new_plants > 0);
  rebuild_residents_if_visible();
}

// Refreshes even when the live step did nothing, since that step returns early if nothing changed
// or if one already ran in this frame.
void AquariumScene::catch_up_time_based_events() {
  if (exiting_tree_) return;
  ticks_.restart_for_catch_up();
  update_active_runtime();
  forget_rules_signature();
  panels_->reset_status_phrase_runtime();
  panels_->sync_status_panel_current_state_immediate();
  refresh_all_ui();
  rebuild_residents_if_visible();
}

void AquariumScene::refresh_all_ui(bool animate_new_plants, bool quiet_cleaning_status) {
  if (exiting_tree_) return;
  GameState* state = game_state();
  const int64_t slot_id = current_slot_id();
  const std::string type = current_aquarium_type();
  stories_->side_decor().close_if_for_other_place();
  const Record slot = current_slot_data();
  visuals_->refresh_ground_view(slot, type);
  visuals_->refresh_equipment_view(slot, type);
  visuals_->refresh_aquarium_side_decor_view(slot, type);
  visuals_->apply_water_visual_state(slot);
  visuals_->sync_cleaning_overlay(slot, false);
  visuals_->refresh_plant_views(slot, slot_id, type, plant_time_scale(), animate_new_plants);
  // The slot is read afresh instead of reusing the copy taken before the plant views were
  // refreshed.
  visuals_->refresh_fish_views(current_slot_data(), slot_id, type);
  if (state != nullptr) visuals_->refresh_rare_fish_views(state->get_active_rare_fish_for_slot(slot_id), type);
  panels_->refresh_status_panel(quiet_cleaning_status);
  panels_->refresh_action_availability();
  refresh_event_timers_panel();
  // Remembers the fish just drawn, so the next rules check does not take them for a change and
  // redraw everything again.
  last_fish_state_signature_ = fish_state_signature(current_slot_data(), rule_context());
  hot_zone_->refresh_top_bar_balance();
}

void AquariumScene::refresh_non_visual_ui() {
  if (exiting_tree_) return;
  panels_->refresh_status_panel();
  panels_->refresh_action_availability();
  refresh_event_timers_panel();
  // The goals data is built only while that window is visible.
  if (AchievementsPopup* goals = goals_and_rare_->goals_window(); goals != nullptr && goals->is_visible()) {
    goals->update_data(stories_->rewards().build_achievements_popup_data());
  }
  side_panels_.sync_overlay_visibility();
  hot_zone_->refresh_top_bar_balance();
  top_buttons_->sync_goals_button_attention_from_state();
  stories_->on_non_visual_refresh();
}

void AquariumScene::apply_current_aquarium() {
  const std::string type = current_aquarium_type();
  const Record slot = current_slot_data();
  visuals_->apply_current_aquarium(type);
  visuals_->refresh_equipment_view(slot, type);
  visuals_->refresh_aquarium_side_decor_view(slot, type);
  visuals_->apply_water_visual_state(slot);
  visuals_->sync_cleaning_overlay(slot, true);
  panels_->reset_status_phrase_runtime();
  panels_->sync_status_panel_current_state_immediate();
}

void AquariumScene::refresh_event_timers_panel() {
  AquariumEventTimersPanel* panel = windows_->events_panel();
  if (panel == nullptr || events_feed_ == nullptr) return;
  side_panels_.sync_event_panel_layout();
  const bool tools_shown = panel_developer_tools_->panel_tools_shown();
  panel->set_debug_enabled(tools_shown);
  EventsFeedResult feed =
      events_feed_->build(plant_time_scale(), tools_shown && developer_switches_->debug_breeding_tools_enabled);
  // Building the feed can report unlocked species, so their notices are queued here even if the
  // panel is closed.
  for (const std::string& species : feed.unlocked_species) queue_fish_unlock_popup(species);
  panel->set_events(feed.events);
}

void AquariumScene::refresh_event_timers_panel_if_needed() {
  AquariumEventTimersPanel* panel = windows_->events_panel();
  // A panel still sliding counts as in use, so its list stays current during the animation.
  if (panel != nullptr && (panel->is_open() || panel->is_animating())) refresh_event_timers_panel();
}

void AquariumScene::rebuild_residents_if_visible() {
  ResidentsPopup* list = residents_popup();
  if (list == nullptr || !list->is_visible() || tree() == nullptr) return;
  Handle<ResidentsPopup> held = list->handle<ResidentsPopup>();
  // The rebuild is deferred, and by then the list may be gone or hidden. The lambda therefore
  // holds a handle, not the raw pointer, and checks both again.
  tree()->call_deferred(*this, [held] {
    if (ResidentsPopup* popup = held.get(); popup != nullptr && popup->is_visible()) popup->_rebuild_content();
  });
}

}  // namespace aq
