/*
 * Carries values from the scene's current slot to the two side panels and sends their presses on
 * to the care tools, the shops or the care menu. A refresh reads the slot afresh, picks the
 * setters that suit the active tool, then applies the hints by action id. The phrase methods share
 * a dirty flag and an idle timer: feeding marks the phrases dirty, and the per-tick update
 * rewrites them once the marks stop. A panel that does not exist is skipped.
 */
#include "aquarium/screen/panel_presenter.hpp"

#include "aquarium/panels/aquarium_actions_panel.hpp"
#include "aquarium/panels/aquarium_status_panel.hpp"
#include "aquarium/screen/aquarium_scene.hpp"
#include "aquarium/screen/care_tools.hpp"
#include "aquarium/screen/panel_hints.hpp"
#include "aquarium/screen/shop_results.hpp"
#include "aquarium/screen/place_actions.hpp"
#include "base/log.hpp"
#include "rules/aquarium/aquarium_scene_rules.hpp"
#include "state/game_state.hpp"

namespace aq {

PanelPresenter::Values PanelPresenter::current_values() { return values_of(scene_.current_slot_data()); }

PanelPresenter::Values PanelPresenter::values_of(const Record& slot) {
  AquariumSceneRules& rules = scene_.scene_rules();
  // The type comes from the scene and not from the record, so the slot passed in has to be that of
  // the current place.
  const std::string type = scene_.current_aquarium_type();
  return {rules.get_hunger_value(slot), rules.get_breed_value(slot, type), rules.get_water_quality(slot)};
}

void PanelPresenter::refresh_status_panel(bool quiet_cleaning_status) {
  AquariumStatusPanel* panel = scene_.status_panel();
  GameState* state = scene_.game_state();
  if (panel == nullptr || state == nullptr) return;
  const Record slot = scene_.current_slot_data();
  const Values v = values_of(slot);
  CareTools& tools = scene_.care_tools();
  // Cleaning is tested before feeding. The quiet flag selects the cleaning setters even when no
  // tool is running.
  if (tools.is_cleaning() || quiet_cleaning_status) {
    panel->set_hunger_during_cleaning(v.hunger);
    panel->set_breed_during_cleaning(v.breed);
    panel->set_water_during_cleaning(v.water);
  } else if (tools.is_feeding()) {
    panel->set_hunger_during_feeding(v.hunger);
    panel->set_breed_during_feeding(v.breed);
    panel->set_water_during_feeding(v.water);
  } else {
    panel->set_hunger(v.hunger);
    panel->set_breed(v.breed);
    panel->set_water(v.water);
  }
  const RuleContext ctx = scene_.rule_context();
  const std::string type = scene_.current_aquarium_type();
  // PanelFacts only borrows the slot, type, rules and context, so these locals must exist while
  // the hints are built. The returned hints own their strings and no longer depend on it.
  for (const ButtonHint& hint :
       status_button_hints({slot, type, state->get_feed_stock(), scene_.scene_rules(), ctx})) {
    panel->set_action_enabled(hint.action_id, hint.enabled, hint.text());
  }
}

void PanelPresenter::refresh_action_availability() {
  AquariumActionsPanel* panel = scene_.actions_panel();
  GameState* state = scene_.game_state();
  if (panel == nullptr || state == nullptr) return;
  const Record slot = scene_.current_slot_data();
  const RuleContext ctx = scene_.rule_context();
  const std::string type = scene_.current_aquarium_type();
  for (const ButtonHint& hint :
       action_button_hints({slot, type, state->get_feed_stock(), scene_.scene_rules(), ctx})) {
    // Passes true instead of the hint's own flag, so these buttons stay pressable whatever the
    // hint says.
    panel->set_action_enabled(hint.action_id, true, hint.text());
  }
}

void PanelPresenter::on_status_panel_action_pressed(const std::string& action_id) {
  CareTools& tools = scene_.care_tools();
  if (action_id == "feed") {
    // Feeding and cleaning each cancel only the other tool, so a press on the button of the
    // running tool reaches its apply call with that mode still on. Breeding drops the active tool
    // modes first.
    if (tools.is_cleaning()) tools.cancel_manual_cleaning();
    tools.apply_feed_from_status();
  } else if (action_id == "breed") {
    tools.cancel_active_tool_modes();
    tools.try_start_manual_breeding();
  } else if (action_id == "clean") {
    if (tools.is_feeding()) tools.cancel_manual_feeding();
    tools.apply_clean_from_status();
  }
}

void PanelPresenter::on_actions_panel_action_pressed(const std::string& action_id) {
  // Runs before the id is examined, so even an unknown action, which is only logged, ends the
  // active tool.
  scene_.care_tools().cancel_active_tool_modes();
  ShopResults& shops = scene_.shop_results();
  if (action_id == "fish") {
    shops.open_fish_popup();
  } else if (action_id == "plants") {
    shops.open_plants_popup();
  } else if (action_id == "ground") {
    shops.open_ground_popup();
  } else if (action_id == "equipment") {
    shops.open_equipment_popup();
  } else if (action_id == "decor") {
    shops.open_decor_popup();
  } else if (action_id == "care") {
    scene_.place_actions().open_care_popup();
  } else {
    log::info("AquariumScene", "Action pressed: " + action_id);
  }
}

void PanelPresenter::mark_feeding_phrase_dirty() {
  feeding_phrase_dirty_ = true;
  // Each mark restarts the wait, so a steady run of feeding holds the rewrite back. With marks at
  // 0 and 0.5 s, it comes at about 1.3 s.
  feeding_phrase_idle_timer_ = 0;
}

void PanelPresenter::mark_cleaning_phrase_dirty() {
  cleaning_phrase_dirty_ = true;
  cleaning_phrase_idle_timer_ = 0;
}

void PanelPresenter::reset_status_phrase_runtime() {
  feeding_phrase_dirty_ = cleaning_phrase_dirty_ = false;
  feeding_phrase_idle_timer_ = cleaning_phrase_idle_timer_ = 0;
}

void PanelPresenter::update_status_phrase_idle(double delta) {
  CareTools& tools = scene_.care_tools();
  if (tools.is_feeding() && feeding_phrase_dirty_) {
    // Time counts only while feeding is on and the phrases are dirty. With ticks of 0.25 s the sum
    // passes 0.8 on the fourth tick, at 1.0, and the phrases are rewritten once until the next
    // mark.
    feeding_phrase_idle_timer_ += delta;
    if (feeding_phrase_idle_timer_ >= STATUS_PHRASE_IDLE_REFRESH_DELAY) {
      feeding_phrase_dirty_ = false;
      feeding_phrase_idle_timer_ = 0;
      refresh_status_phrases_after_feeding();
    }
  } else if (!tools.is_feeding()) {
    // When feeding stops before the delay is over, the pending rewrite is dropped rather than
    // carried into the next feeding.
    feeding_phrase_dirty_ = false;
    feeding_phrase_idle_timer_ = 0;
  }
  // The cleaning phrases are rewritten only when cleaning ends.
  cleaning_phrase_idle_timer_ = 0;
  // The cleaning flag lasts only while cleaning runs, and no rewrite is triggered from here.
  if (!tools.is_cleaning()) cleaning_phrase_dirty_ = false;
}

void PanelPresenter::sync_status_panel_current_state_immediate() {
  if (AquariumStatusPanel* panel = scene_.status_panel()) {
    // The values are computed from the slot at this moment, so a caller that changes the state
    // must do so before calling.
    const Values v = current_values();
    panel->sync_current_state_immediate(v.hunger, v.breed, v.water);
  }
}

void PanelPresenter::refresh_status_phrases_after_feeding() {
  if (AquariumStatusPanel* panel = scene_.status_panel()) {
    const Values v = current_values();
    panel->refresh_phrases_after_feeding(v.hunger, v.breed, v.water);
  }
}

void PanelPresenter::refresh_status_phrases_after_cleaning() {
  if (AquariumStatusPanel* panel = scene_.status_panel()) {
    const Values v = current_values();
    panel->refresh_phrases_during_cleaning(v.hunger, v.breed, v.water);
  }
}

}  // namespace aq
