/*
 * Answers questions about open windows from two lists: handles to windows that already exist, and
 * paths that are looked up again at each question. The events button, events panel and inspection
 * window are built under the UI layer on first need and then kept by handle. The inspection window
 * is entered in the handle list, so it counts as open like the others. Its action signal comes
 * back here and is passed on by id to the care, residents, shop or events code.
 */
#include "aquarium/screen/scene_windows.hpp"

#include <algorithm>

#include "aquarium/panels/aquarium_inspect_advisor.hpp"
#include "aquarium/panels/aquarium_inspect_popup.hpp"
#include "aquarium/panels/care_popup.hpp"
#include "aquarium/residents/residents_popup.hpp"
#include "aquarium/screen/aquarium_scene.hpp"
#include "aquarium/screen/developer/events_panel_developer_tools.hpp"
#include "aquarium/screen/place_actions.hpp"
#include "aquarium/screen/residents_flow.hpp"
#include "aquarium/screen/shop_results.hpp"
#include "aquarium/screen/speedup_flow.hpp"
#include "aquarium/screen/top_buttons.hpp"
#include "aquarium/timers/aquarium_event_timers_panel.hpp"
#include "aquarium/timers/aquarium_event_timers_service.hpp"
#include "engine/ui/button.hpp"
#include "platform/button_click_sound.hpp"
#include "rules/aquarium/aquarium_scene_rules.hpp"
#include "state/game_state.hpp"

namespace aq {
namespace {

constexpr int EVENTS_PANEL_Z_INDEX = -5;

// A window that is gone, hidden or already queued for deletion counts as closed, so one that is on
// its way out no longer holds up the screen.
bool shown(const Node* node) { return node != nullptr && !node->is_queued_for_deletion() && node->is_visible(); }

}  // namespace

void SceneWindows::register_window(Node& window, bool hides_events_panel, std::function<void()> close_for_tool_mode) {
  // Registering the same window twice keeps the first entry, with its first flag and closer; the
  // later arguments are dropped.
  for (const Entry& entry : entries_) {
    if (entry.window.get() == &window) return;
  }
  entries_.push_back({window.handle<Node>(), hides_events_panel, std::move(close_for_tool_mode)});
}

// Only the path is stored, so the window need not exist yet; until it does, the lookup gives no
// node and the entry counts as closed.
void SceneWindows::register_window_path(std::string path, bool hides_events_panel, bool hide_for_tool_mode) {
  named_.push_back({std::move(path), hides_events_panel, hide_for_tool_mode});
}

bool SceneWindows::any_open() const {
  return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return shown(e.window.get()); }) ||
         std::any_of(named_.begin(), named_.end(), [this](const NamedEntry& e) { return shown(scene_.get_node(e.path)); });
}

// The flag is tested before the window, so entries that don't hide the panel cost no path lookup.
bool SceneWindows::any_hiding_events_panel_open() const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [](const Entry& e) { return e.hides_events_panel && shown(e.window.get()); }) ||
         std::any_of(named_.begin(), named_.end(), [this](const NamedEntry& e) {
           return e.hides_events_panel && shown(scene_.get_node(e.path));
         });
}

// Windows held by handle are closed through their own callback, while path windows are just made
// invisible and keep their node. The callbacks run while the list is being walked, so a closer
// must not register a window: growing the vector could invalidate the loop.
void SceneWindows::close_windows_for_tool_mode() {
  for (const Entry& entry : entries_) {
    if (entry.close_for_tool_mode && shown(entry.window.get())) entry.close_for_tool_mode();
  }
  for (const NamedEntry& entry : named_) {
    Node* window = scene_.get_node(entry.path);
    if (entry.hide_for_tool_mode && shown(window)) window->set_visible(false);
  }
}

AquariumEventTimersPanel* SceneWindows::events_panel() const { return events_panel_.get(); }
Button* SceneWindows::events_button() const { return events_button_.get(); }
AquariumInspectPopup* SceneWindows::inspect_popup() const { return inspect_popup_.get(); }

void SceneWindows::ensure_events_ui() {
  Node* ui = scene_.ui_layer();
  if (ui == nullptr) return;
  // The button and the panel are tested separately, so a repeated call builds just the one that is
  // missing. The button's handle is stored before styling, so events_button() already answers
  // during that call.
  if (!events_button_) {
    auto& button = ui->add<Button>(TopButtons::EVENTS_BUTTON);
    button.set_cached_layer(true);
    button.pressed.connect_unique(scene_, "events_button", [this] { scene_.side_panels().on_events_button_pressed(); });
    connect_button_click_sound(button);
    events_button_ = button.handle<Button>();
    scene_.top_buttons().style_events_button();
  }
  if (!events_panel_) {
    auto& panel = ui->add<AquariumEventTimersPanel>("EventTimersPanel");
    panel.set_z_index(EVENTS_PANEL_Z_INDEX);
    panel.set_visible(false);
    events_panel_ = panel.handle<AquariumEventTimersPanel>();
  }
  // The handle is set by now, either from an earlier call or from the block above. The connections
  // below are made on each call under fixed keys, and the layout is then applied to the button and
  // panel together.
  AquariumEventTimersPanel& panel = *events_panel_.get();
  panel.speedup_requested.connect_unique(scene_, "events_speedup",
                                         [this](const Record& request) { scene_.speedups().on_speedup_requested(request); });
  panel.panel_closed.connect_unique(scene_, "events_panel_closed", [this] { scene_.side_panels().on_events_panel_closed(); });
  scene_.panel_developer_tools().connect(panel);
  scene_.side_panels().sync_event_panel_layout();
  scene_.top_buttons().apply_group_layout();
}

void SceneWindows::ensure_inspect_popup() {
  Node* ui = scene_.ui_layer();
  if (ui == nullptr || inspect_popup_) return;
  auto& popup = ui->add<AquariumInspectPopup>("AquariumInspectPopup");
  popup.set_z_index(AquariumInspectPopup::POPUP_Z_INDEX);
  popup.action_requested.connect_unique(scene_, "inspect_action",
                                        [this](std::string id) { on_inspect_popup_action_requested(id); });
  inspect_popup_ = popup.handle<AquariumInspectPopup>();
  register_window(popup, false);
}

// The feed stock is added to a local record for the advisor and isn't written back to the slot
// here. Without a game state both feed stock and coins read as 0.
Record SceneWindows::build_inspect_info() {
  GameState* state = scene_.game_state();
  Record slot = scene_.current_slot_data();
  slot["feed_stock"] = state != nullptr ? state->get_feed_stock() : 0;
  const int64_t coins = state != nullptr ? state->fish_coins : 0;
  return scene_.inspect_advisor().build_info(slot, scene_.current_aquarium_type(), coins, scene_.scene_rules(),
                                             scene_.event_timers());
}

void SceneWindows::open_inspect_popup() {
  scene_.prepare_modal_ui_open("inspect_popup");
  ensure_inspect_popup();
  AquariumInspectPopup* popup = inspect_popup();
  // With no UI layer the popup can't be built, and the method ends before the care popup is
  // closed.
  if (popup == nullptr) return;
  if (CarePopup* care = scene_.care_popup()) care->close_popup();
  popup->open_info(build_inspect_info());
}

// An unknown id does nothing beyond the modal preparation. The residents branch prepares a second
// time under the list's own name, and the events branch takes the same path as a press on the
// events button.
void SceneWindows::on_inspect_popup_action_requested(const std::string& action_id) {
  scene_.prepare_modal_ui_open("inspect_action");
  if (action_id == "open_care") {
    scene_.place_actions().open_care_popup();
  } else if (action_id == "open_residents") {
    scene_.side_panels().close_event_panel(true);
    if (ResidentsPopup* list = scene_.residents_popup()) {
      scene_.prepare_modal_ui_open("residents_popup");
      list->open_for_slot(static_cast<int>(scene_.current_slot_id()));
    }
  } else if (action_id == "open_fish_shop") {
    scene_.shop_results().open_fish_popup();
  } else if (action_id == "open_events") {
    scene_.side_panels().on_events_button_pressed();
  }
}

}  // namespace aq
