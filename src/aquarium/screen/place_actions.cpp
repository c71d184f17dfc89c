/*
 * Carries out what the management shop and the care menu ask for on the current slot. An upgrade
 * or a sale goes to the game state first, and its result decides whether the screen moves on or
 * only the shop is refreshed. A successful upgrade redraws this screen, while a successful sale
 * closes the windows and leads to the room. Care actions open the inspect window, start a tool, or
 * end in a save and a refresh.
 */
#include "aquarium/screen/place_actions.hpp"

#include "aquarium/panels/care_popup.hpp"
#include "aquarium/residents/residents_popup.hpp"
#include "aquarium/screen/aquarium_scene.hpp"
#include "aquarium/screen/care_tools.hpp"
#include "aquarium/screen/scene_windows.hpp"
#include "aquarium/screen/top_bar_hot_zone.hpp"
#include "aquarium/stories/aquarium_stories.hpp"
#include "aquarium/stories/goal_prompts.hpp"
#include "base/log.hpp"
#include "engine/tree/scene_tree.hpp"
#include "room/room_scene.hpp"
#include "room/room_services.hpp"
#include "shops/equipment_select_popup.hpp"
#include "state/game_state.hpp"

namespace aq {

// Popups are looked up when this runs, so they must exist by then; one that is missing is passed
// over and its requests stay unconnected.
void PlaceActions::connect() {
  if (EquipmentSelectPopup* shop = scene_.equipment_shop()) {
    shop->aquarium_upgrade_requested.connect_unique(
        scene_, "aquarium_upgrade_requested", [this](const std::string& target) { on_aquarium_upgrade_requested(target); });
    shop->aquarium_slot_sell_requested.connect_unique(scene_, "aquarium_slot_sell_requested",
                                                      [this] { on_aquarium_slot_sell_requested(); });
  }
  if (CarePopup* care = scene_.care_popup()) {
    care->care_action_applied.connect_unique(scene_, "care_action_applied",
                                             [this](std::string id, Record payload) { on_care_action_applied(id, payload); });
  }
}

void PlaceActions::open_care_popup() {
  scene_.prepare_modal_ui_open("care_popup");
  scene_.side_panels().close_event_panel(true);
  if (CarePopup* care = scene_.care_popup()) care->open_for_aquarium(scene_.current_slot_id());
}

void PlaceActions::on_aquarium_upgrade_requested(const std::string& target) {
  GameState* state = scene_.game_state();
  if (state == nullptr) return;
  EquipmentSelectPopup* shop = scene_.equipment_shop();
  const OperationResult result = state->upgrade_slot_aquarium(scene_.current_slot_id(), target, true);
  // An unchanged result is the failure path: the reason is logged and shown in the shop, and
  // neither the sound nor the screen update below happens. An empty reason is replaced, so the
  // player always gets some text.
  if (!result.changed()) {
    const std::string message = result.message().empty() ? "upgrade failed" : result.message();
    log::info("AquariumUpgrade", message);
    if (shop != nullptr) {
      shop->show_status_message(message);
      shop->refresh();
    }
    return;
  }
  const std::string new_type = rec::get_string(result.values(), "new_aquarium_id");
  // The type is stored before the aquarium is applied and the panels refreshed, so those steps run
  // with the new type in the state. An empty id leaves the old type in place.
  if (!new_type.empty()) state->current_aquarium_type = new_type;
  room::play_coin_spend();
  scene_.apply_current_aquarium();
  scene_.forget_rules_signature();
  scene_.refresh_all_ui();
  scene_.refresh_event_timers_panel_if_needed();
  scene_.stories().goal_prompts().schedule_first_day_goal_popup_check();
  scene_.rebuild_residents_if_visible();
  if (shop != nullptr && shop->is_visible()) shop->refresh();
  log::info("AquariumUpgrade", result.to_record().dump());
}

void PlaceActions::on_aquarium_slot_sell_requested() {
  GameState* state = scene_.game_state();
  if (state == nullptr) return;
  EquipmentSelectPopup* shop = scene_.equipment_shop();
  // Read before the sale, because the sale may change the balance and the comparison further down
  // needs the old figure.
  const int64_t coins_before = state->fish_coins;
  const Record result = state->sell_aquarium_slot(scene_.current_slot_id(), true);
  // A refused sale leaves the tools and windows as they are and keeps the player on this screen.
  if (!rec::get_bool(result, "changed", false)) {
    const std::string message = rec::get_string(result, "message");
    log::info("AquariumSellSlot", message.empty() ? "sell failed" : message);
    if (shop != nullptr && shop->is_visible()) shop->refresh();
    return;
  }
  scene_.care_tools().cancel_manual_feeding(false);
  scene_.care_tools().cancel_manual_cleaning(false);
  if (shop != nullptr && shop->is_visible()) shop->close_popup();
  if (ResidentsPopup* residents = scene_.residents_popup(); residents != nullptr && residents->is_visible()) {
    residents->close_popup();
  }
  log::info("AquariumSellSlot", rec::get_string(result, "message"));
  // Going from 100 to 150 coins plays the sound, updates the balance and waits 0.55 s so that the
  // gain can be seen. A sale that adds no coins returns to the room at once.
  if (state->fish_coins > coins_before) {
    room::play_coin_gain();
    scene_.hot_zone().refresh_top_bar_balance();
    scene_.tree()->after(SALE_RETURN_DELAY, scene_, [this] { go_to_room_after_sale(); });
    return;
  }
  go_to_room_after_sale();
}

void PlaceActions::go_to_room_after_sale() {
  // The scene may already be leaving by another route when the delay runs out, and a second scene
  // change must not be started then.
  if (scene_.is_exiting_tree()) return;
  scene_.tree()->change_scene(ROOM_LAYOUT);
}

void PlaceActions::on_care_action_applied(const std::string& action_id, const Record& payload) {
  CareTools& tools = scene_.care_tools();
  // Inspecting changes nothing in the place, so it returns before the signature is dropped and
  // before any save.
  if (action_id == "inspect") {
    scene_.windows().open_inspect_popup();
    return;
  }
  // A payload without "manual_cleaning" counts as true and starts the tool. With an explicit
  // false, clean_water starts nothing and goes on to the save and refresh below.
  if (action_id == "feed_fish") {
    tools.start_manual_feeding();
  } else if (action_id == "clean_water" && rec::get_bool(payload, "manual_cleaning", true)) {
    if (tools.is_feeding()) tools.cancel_manual_feeding();
    tools.close_popups_for_tool_mode();
    tools.start_manual_cleaning();
  }
  scene_.forget_rules_signature();
  // While a tool is running the save and the full refresh are skipped here. They run when the
  // action left no tool active.
  if (!tools.is_feeding() && !tools.is_cleaning()) {
    scene_.save_now();
    scene_.refresh_all_ui();
  }
}

}  // namespace aq
