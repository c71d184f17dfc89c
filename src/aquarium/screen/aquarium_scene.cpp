/*
 * Runs the aquarium screen by building its pieces and connecting them, while the detailed work is
 * left to those pieces. ready() creates the services, sets up visuals and windows, links the
 * signals, refreshes the screen and then defers the start-up calls. The pieces receive the scene
 * itself and reach layout nodes and game state through its getters. Game state is looked up on
 * each use and may be absent, in which case the getters return neutral values. The order within
 * ready() matters, since later steps use what earlier ones built.
 */
#include "aquarium/screen/aquarium_scene.hpp"

#include <algorithm>

#include "aquarium/panels/aquarium_actions_panel.hpp"
#include "aquarium/panels/aquarium_inspect_advisor.hpp"
#include "aquarium/panels/aquarium_inspect_popup.hpp"
#include "aquarium/panels/aquarium_status_panel.hpp"
#include "aquarium/panels/care_popup.hpp"
#include "aquarium/residents/residents_popup.hpp"
#include "aquarium/screen/care_tools.hpp"
#include "aquarium/screen/developer/developer_switches.hpp"
#include "aquarium/screen/developer/events_panel_developer_tools.hpp"
#include "aquarium/screen/events_feed.hpp"
#include "aquarium/screen/goals_and_rare_guest.hpp"
#include "aquarium/screen/panel_presenter.hpp"
#include "aquarium/screen/place_actions.hpp"
#include "aquarium/screen/platform_pause_flow.hpp"
#include "aquarium/screen/residents_flow.hpp"
#include "aquarium/screen/scene_windows.hpp"
#include "aquarium/screen/settings_and_report.hpp"
#include "aquarium/screen/shop_results.hpp"
#include "aquarium/screen/side_panel_adapters.hpp"
#include "aquarium/screen/speedup_flow.hpp"
#include "aquarium/screen/top_bar_hot_zone.hpp"
#include "aquarium/screen/top_buttons.hpp"
#include "aquarium/stories/aquarium_side_decor_story.hpp"
#include "aquarium/stories/aquarium_stories.hpp"
#include "aquarium/stories/first_cycle_page_story.hpp"
#include "aquarium/stories/first_tutorials.hpp"
#include "aquarium/timers/aquarium_event_timers_panel.hpp"
#include "aquarium/timers/aquarium_event_timers_service.hpp"
#include "aquarium/timers/aquarium_timer_speedup_service.hpp"
#include "aquarium/timers/resident_timer_row_set.hpp"
#include "aquarium/timers/speedup_offer_flow.hpp"
#include "aquarium/views/aquarium_cleaning_overlay.hpp"
#include "aquarium/views/aquarium_feeding_overlay.hpp"
#include "aquarium/views/aquarium_scene_visuals.hpp"
#include "base/log.hpp"
#include "engine/draw/line.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/ui/button.hpp"
#include "platform/aquarium_localization.hpp"
#include "room/room_services.hpp"
#include "room/top_bar.hpp"
#include "rules/aquarium/aquarium_breeding_service.hpp"
#include "rules/aquarium/aquarium_scene_rules.hpp"
#include "shops/decor_select_popup.hpp"
#include "shops/equipment_select_popup.hpp"
#include "shops/fish_select_popup.hpp"
#include "shops/ground_select_popup.hpp"
#include "shops/plants_select_popup.hpp"
#include "state/aquarium_settings_service.hpp"
#include "state/game_state.hpp"
#include "state/time_service.hpp"

namespace aq {
namespace {

// The pictures of the panels' buttons, given by the screen.
struct PanelIcon {
  // Picks the receiving panel: true for the status panel, false for the actions panel.
  bool status_panel;
  const char* action_id;
  const char* path;
};
constexpr PanelIcon PANEL_ICONS[] = {
    {true, "feed", "assets/ui/feed_icon.png"},
    {true, "breed", "assets/ui/breed_icon.png"},
    {true, "clean", "assets/ui/clean_icon.png"},
    {false, "fish", "assets/fish/fish_02_spoon_tail/male_adult.png"},
    {false, "plants", "assets/ui/plants_icon.png"},
    {false, "ground", "assets/ui/ground_icon.png"},
    {false, "equipment", "assets/equipment/filter_small/filter_small.png"},
    {false, "care", "assets/catalog/feed/basic_feed.png"},
    {false, "decor", "assets/decor/room/icons/poster_01_icon.png"},
};

}  // namespace

// The two members get callbacks instead of the pieces themselves, because the pieces are created
// later, in ready(). Each callback therefore looks up its target when it is called, not here.
AquariumScene::AquariumScene()
    : Node("AquariumScene"),
      story_queue_({[this](std::function<void()> fn) {
                      // Outside a tree there is nothing to defer to, so the function is dropped
                      // and not run at once.
                      if (tree() != nullptr) tree()->call_deferred(*this, std::move(fn));
                    },
                    [this] { return has_any_modal_popup_open(); }}),
      side_panels_({[this] { prepare_modal_ui_open("event_timers_panel"); },
                    [this] { care_tools().cancel_active_tool_modes(); }, [this] { refresh_event_timers_panel(); },
                    [this] {
                      // stories_ is tested because it is filled late in ready(), after the events
                      // panel has been made.
                      if (stories_ != nullptr) stories_->tutorials().mark_events_tutorial_done_from_manual_open();
                    },
                    [this] { return windows().any_hiding_events_panel_open(); }, [this] { hot_zone().sync(); }}) {}

// Defaulted here, where the includes above make the owned types complete; a unique_ptr needs that
// to delete what it holds.
AquariumScene::~AquariumScene() = default;

// ---- the current place ----

GameState* AquariumScene::game_state() const { return room::game_state(); }

// Without a game state the id is -1, the same value the residents window uses for no place.
int64_t AquariumScene::current_slot_id() const {
  const GameState* state = game_state();
  return state != nullptr ? state->current_slot_id : -1;
}

std::string AquariumScene::current_aquarium_type() const {
  const GameState* state = game_state();
  return state != nullptr ? state->current_aquarium_type : std::string();
}

// Without a game state the result is an empty object, so callers can read fields from it without a
// test of their own.
Record AquariumScene::current_slot_data() const {
  const GameState* state = game_state();
  return state != nullptr ? state->get_slot_data(current_slot_id()) : Record::object();
}

// The fallback clock and random source let the rule services be built and used even when there is
// no game state.
RuleContext AquariumScene::rule_context() const {
  if (const GameState* state = game_state()) return state->rule_context();
  return RuleContext{fallback_clock_, fallback_random_};
}

// The floor keeps plant time moving forward: a setting of 0 or -2 gives 0.01, while 3 stays 3.
double AquariumScene::plant_time_scale() const { return std::max(debug_plant_time_scale, 0.01); }

void AquariumScene::save_now() {
  if (GameState* state = game_state()) state->save_now();
}

// ---- layout children ----

Node* AquariumScene::ui_layer() const { return find_child("UI"); }
// This and the getters below search by path on each call and keep no pointer. The paths must match
// the node names in the layout, and callers have to allow for a null result.
Node2D* AquariumScene::pivot() const { return get_node_as<Node2D>("AquariumPivot"); }
AquariumStatusPanel* AquariumScene::status_panel() const { return get_node_as<AquariumStatusPanel>("UI/StatusPanel"); }
AquariumActionsPanel* AquariumScene::actions_panel() const { return get_node_as<AquariumActionsPanel>("UI/ActionsPanel"); }
ResidentsPopup* AquariumScene::residents_popup() const { return get_node_as<ResidentsPopup>("UI/ResidentsPopup"); }
CarePopup* AquariumScene::care_popup() const { return get_node_as<CarePopup>("UI/CarePopup"); }
FishSelectPopup* AquariumScene::fish_shop() const { return get_node_as<FishSelectPopup>("UI/FishSelectPopup"); }
GroundSelectPopup* AquariumScene::ground_shop() const { return get_node_as<GroundSelectPopup>("UI/GroundSelectPopup"); }
PlantsSelectPopup* AquariumScene::plants_shop() const { return get_node_as<PlantsSelectPopup>("UI/PlantsSelectPopup"); }
EquipmentSelectPopup* AquariumScene::equipment_shop() const {
  return get_node_as<EquipmentSelectPopup>("UI/EquipmentSelectPopup");
}
DecorSelectPopup* AquariumScene::decor_shop() const { return get_node_as<DecorSelectPopup>("UI/DecorSelectPopup"); }
TopBar* AquariumScene::top_bar() const { return get_node_as<TopBar>("UI/TopBar"); }
AquariumFeedingOverlay* AquariumScene::feeding_overlay() const {
  return get_node_as<AquariumFeedingOverlay>("UI/FeedingOverlay");
}
// Sits under the pivot together with the aquarium's own layers, unlike the feeding overlay, which
// belongs to the UI layer.
AquariumCleaningOverlay* AquariumScene::cleaning_overlay() const {
  return get_node_as<AquariumCleaningOverlay>("AquariumPivot/CleaningOverlay");
}
Button* AquariumScene::back_button() const { return get_node_as<Button>("UI/BackButton"); }
Button* AquariumScene::residents_button() const { return get_node_as<Button>("UI/ResidentsButton"); }

// ---- set-up ----

void AquariumScene::make_services() {
  // One context is made here and shared by the rule services below, so they all start from the
  // same clock and random source, the fallback ones if no game state exists.
  const RuleContext ctx = rule_context();
  scene_rules_ = std::make_unique<AquariumSceneRules>(ctx, game_state());
  breeding_ = std::make_unique<AquariumBreedingService>(ctx);
  visuals_ = std::make_unique<AquariumSceneVisuals>();
  event_timers_ = std::make_unique<AquariumEventTimersService>(ctx);
  inspect_advisor_ = std::make_unique<AquariumInspectAdvisor>(ctx);
  // Both pieces need a real game state and stay null without one, so their users must test for
  // that. The feed also takes event_timers_, which has to be created above it.
  if (GameState* state = game_state()) {
    speedup_rules_ = std::make_unique<AquariumTimerSpeedupService>(*state);
    events_feed_ = std::make_unique<EventsFeed>(*state, *event_timers_);
  }
  // From here on each piece but the plain port holder receives the scene itself. While these lines
  // run, some of its other pieces are still null.
  windows_ = std::make_unique<SceneWindows>(*this);
  developer_switches_ = std::make_unique<DeveloperSwitches>(*this);
  panel_developer_tools_ = std::make_unique<EventsPanelDeveloperTools>(*this);
  side_panel_ports_ = std::make_unique<SidePanelPorts>();
  care_tools_ = std::make_unique<CareTools>(*this);
  panels_ = std::make_unique<PanelPresenter>(*this);
  shop_results_ = std::make_unique<ShopResults>(*this);
  place_actions_ = std::make_unique<PlaceActions>(*this);
  residents_flow_ = std::make_unique<ResidentsFlow>(*this);
  hot_zone_ = std::make_unique<TopBarHotZone>(*this);
  top_buttons_ = std::make_unique<TopButtons>(*this);
  pause_flow_ = std::make_unique<PlatformPauseFlow>(*this);
  speedups_ = std::make_unique<SpeedupFlow>(*this);
  goals_and_rare_ = std::make_unique<GoalsAndRareGuest>(*this);
  settings_and_report_ = std::make_unique<SettingsAndReport>(*this);
}

void AquariumScene::place_root_draw_order() {
  // Sets the drawing order by explicit index, so it does not depend on the order of the children
  // in the layout. A name that is not found is skipped.
  const std::pair<const char*, int> order[] = {
      {"Table", ROOT_TABLE_Z_INDEX}, {"Background", ROOT_BACKGROUND_Z_INDEX}, {"AquariumPivot", ROOT_AQUARIUM_Z_INDEX}};
  for (const auto& [name, z] : order) {
    if (Node* node = find_child(name)) node->set_z_index(z);
  }
}

void AquariumScene::give_panel_icons() {
  for (const PanelIcon& icon : PANEL_ICONS) {
    std::shared_ptr<Texture> picture = room::texture(*this, icon.path);
    // The outer test looks only at the icon's flag. If the status panel is missing, its icon is
    // dropped and does not fall through to the actions panel.
    if (icon.status_panel) {
      if (AquariumStatusPanel* panel = status_panel()) panel->set_action_icon(icon.action_id, picture);
    } else if (AquariumActionsPanel* panel = actions_panel()) {
      panel->set_action_icon(icon.action_id, picture);
    }
  }
}

// The set-up, one step after the other within one frame; the calls arranged for later run after
// it in the order they were arranged.
void AquariumScene::ready() {
  // Pictures named by the layout's markers and the panels' button icons.
  room::load_marked_textures(*this);
  // Uses only the layout's panels and the texture loader, so it can run before make_services().
  give_panel_icons();
  // The flows and services the screen owns.
  make_services();
  // Ad service; a portal already paused arranges the initial pause.
  pause_flow_->connect_ads();
  // Draw order of the table, the room and the aquarium pivot.
  place_root_draw_order();
  // Developer checks.
  developer_switches_->run_setup_checks();
  // Visuals: their pictures, their layers and the side-decor input gate.
  visuals_->heart_texture = room::texture(*this, HEART_TEXTURE_PATH);
  // The overlay gets its picture before visuals_->setup receives the overlay itself.
  if (AquariumCleaningOverlay* sponge = cleaning_overlay()) sponge->sponge_texture = room::texture(*this, SPONGE_TEXTURE_PATH);
  if (AquariumFeedingOverlay* bottle = feeding_overlay()) {
    bottle->feed_bottle_texture = room::texture(*this, FEED_BOTTLE_TEXTURE_PATH);
  }
  Node2D* root = pivot();
  // Hands over the aquarium's layers one by one, each looked up under the pivot. The arguments are
  // told apart by position, and several share a type, so swapping two Node2D or Sprite arguments
  // would still compile.
  visuals_->setup(root, get_node_as<Sprite>("AquariumPivot/Back"), get_node_as<Sprite>("AquariumPivot/Ground"),
                  get_node_as<Node2D>("AquariumPivot/PlantsContainer"), get_node_as<Node2D>("AquariumPivot/FishContainer"),
                  get_node_as<Node2D>("AquariumPivot/EffectsContainer"), get_node_as<Sprite>("AquariumPivot/Water"),
                  get_node_as<Sprite>("AquariumPivot/Front"), get_node_as<Line>("AquariumPivot/SwimDebug"),
                  cleaning_overlay());
  // Given as a question and not as a value, so each input is judged by the tools and windows
  // active at that moment.
  visuals_->aquarium_side_decor_input_allowed = [this] { return can_handle_aquarium_side_decor_input(); };
  // Back and residents buttons, then the events button with its panel.
  top_buttons_->style_back_button();
  top_buttons_->style_residents_button();
  // Has to come before wire_layout_signals(), which asks windows_ for the events panel and hands
  // its port to side_panels_.
  windows_->ensure_events_ui();
  // Layout of the top button group.
  top_buttons_->apply_group_layout();
  // Speed-up offer, inspection window and settings window.
  speedups_->build();
  windows_->ensure_inspect_popup();
  settings_and_report_->build();
  // Story pieces with their windows, the goals button and window, the tutorial card last.
  install_stories();
  // Goals-button attention from the saved state.
  top_buttons_->sync_goals_button_attention_from_state();
  // Audio settings.
  if (GameState* state = game_state()) AquariumSettingsService::apply_audio_settings(state->get_app_settings());
  // Rare guest: one poll with the offer allowed. The offer is queued before the coin bar's start
  // show, which then finds it open.
  stories_->rare_guest().update_rare_fish_system(true);
  // The current aquarium.
  apply_current_aquarium();
  // First-cycle page check, arranged for later.
  tree()->call_deferred(*this, [this] { stories_->first_cycle().schedule_first_cycle_complete_check(); });
  // Connections of the windows, panels, residents list and overlays.
  wire_layout_signals();
  // Coin bar's strip.
  hot_zone_->build();
  // The screen's own presses.
  connect_screen_input();
  // Change of language.
  connect_language();
  // Focus pause.
  pause_flow_->connect_focus();
  // Full refresh.
  refresh_all_ui();
  // The status panel puts up its start values one frame after it is ready; the place's own
  // values follow in that same frame, before it is drawn.
  tree()->after_frames(1, *this, [this] { panels_->refresh_status_panel(); });
  // A resume in the first seconds runs no catch-up.
  if (GameState* state = game_state()) pause_flow_->throttle().mark(TimeService::get_unix_now(state->clock()));
  // The start-up calls, arranged for later.
  arrange_start_up_calls();
}

// Connects the layout's windows, panels and overlays to the pieces that answer them. It depends on
// make_services(), on the events UI and on the built speed-up offer, so ready() calls it after all
// three. Each layout node is tested first, and a missing one just leaves its links out.
void AquariumScene::wire_layout_signals() {
  // Registers a window with the way to close it, and ignores a null one. The close callbacks below
  // find their window again by path when they run, so they rely on a registered window staying in
  // the layout.
  const auto hides_and_closes = [this](Node* window, std::function<void()> close) {
    if (window != nullptr) windows_->register_window(*window, true, std::move(close));
  };
  hides_and_closes(residents_popup(), [this] { residents_popup()->close_popup(); });
  hides_and_closes(fish_shop(), [this] { fish_shop()->close_popup(); });
  hides_and_closes(ground_shop(), [this] { ground_shop()->close_popup(); });
  hides_and_closes(plants_shop(), [this] { plants_shop()->close_popup(); });
  hides_and_closes(equipment_shop(), [this] { equipment_shop()->close_popup(); });
  hides_and_closes(decor_shop(), [this] { decor_shop()->close_popup(); });
  hides_and_closes(care_popup(), [this] { care_popup()->close_popup(); });

  shop_results_->connect();
  place_actions_->connect();
  residents_flow_->connect();
  // The timer rows need both the list and the offer flow that speedups_->build() creates in
  // ready(). Without either, the fish cards simply carry no timer rows.
  if (ResidentsPopup* list = residents_popup(); list != nullptr && speedups_->flow() != nullptr) {
    // The row set receives the address of the flow's signal, not a copy, so the flow has to live
    // as long as the rows use it.
    ResidentTimerRowSet::install(*list, game_state(), &speedups_->flow()->speedup_applied);
  }
  side_panel_ports_->status.bind(status_panel());
  // The events panel is passed on as a handle, whereas the status panel is bound directly. Without
  // an events panel the port keeps its initial value.
  if (AquariumEventTimersPanel* events = windows_->events_panel()) {
    side_panel_ports_->events = events->handle<AquariumEventTimersPanel>();
  }
  // Both ports are filled above before side_panels_ receives them.
  side_panels_.set_panels(side_panel_ports_->status_port(), side_panel_ports_->events_port());
  // Button presses go to panels_, which acts on the id, while header toggles go to side_panels_,
  // which handles the two side panels together. The status panel below is split the same way.
  if (AquariumActionsPanel* actions = actions_panel()) {
    actions->action_pressed.connect_unique(*this, "actions_action",
                                           [this](std::string id) { panels_->on_actions_panel_action_pressed(id); });
    actions->header_toggle_requested.connect_unique(*this, "actions_header",
                                                    [this] { side_panels_.on_actions_header_toggle_requested(); });
  }
  if (AquariumStatusPanel* status = status_panel()) {
    status->action_pressed.connect_unique(*this, "status_action",
                                          [this](std::string id) { panels_->on_status_panel_action_pressed(id); });
    status->header_toggle_requested.connect_unique(*this, "status_header",
                                                   [this] { side_panels_.on_status_header_toggle_requested(); });
    // Tells side_panels_ when the status panel has finished moving and whether it ended collapsed.
    // The actions panel gets no such link here.
    status->panel_toggle_finished.connect_unique(*this, "status_toggled",
                                                 [this](bool collapsed) { side_panels_.on_status_toggle_finished(collapsed); });
  }
  // The sponge overlay reports progress, completion and cancellation separately, and care_tools_
  // answers each one. Only a cancellation carries a reason.
  if (AquariumCleaningOverlay* sponge = cleaning_overlay()) {
    sponge->cleaning_progress_changed.connect_unique(*this, "cleaning_progress",
                                                     [this](double w) { care_tools_->on_cleaning_progress_changed(w); });
    sponge->cleaning_finished.connect_unique(*this, "cleaning_finished",
                                             [this](double w) { care_tools_->on_cleaning_finished(w); });
    sponge->cleaning_cancelled.connect_unique(
        *this, "cleaning_cancelled", [this](std::string reason) { care_tools_->on_cleaning_cancelled_from_overlay(reason); });
  }
  if (AquariumFeedingOverlay* bottle = feeding_overlay()) {
    // Deliberately empty: the effects of feeding reach care_tools_ through the two links below.
    bottle->feeding_consumed_once.connect_unique(*this, "feeding_consumed_once", [] {});
    bottle->food_points_changed.connect_unique(
        *this, "food_points", [this](std::vector<Vector2> points) { care_tools_->on_food_points_changed(points); });
    bottle->feeding_stopped.connect_unique(*this, "feeding_stopped", [this] { care_tools_->on_feeding_stopped(); });
  }
}

// These calls run after ready() has returned, in the order written. The first-cycle check was
// deferred earlier in ready(), so it comes before all of them.
void AquariumScene::arrange_start_up_calls() {
  tree()->call_deferred(*this, [this] { hot_zone_->show_for_scene_start(); });
  tree()->call_deferred(*this, [this] { queue_pending_species_unlocks(); });
  // The offline report is asked for before the catch-up of timed events on the next line, so
  // swapping the two would change the state that the report finds.
  tree()->call_deferred(*this, [this] { settings_and_report_->maybe_show_offline_report(); });
  tree()->call_deferred(*this, [this] { catch_up_time_based_events(); });
  tree()->call_deferred(*this, [this] { stories_->after_setup(); });
  // Comes last, so the marker goes out only after the other start-up calls have had their turn.
  tree()->call_deferred(*this, [this] { pause_flow_->send_interactive_marker(); });
}

void AquariumScene::on_exit_tree() {
  // Set before anything else, so is_running() already answers false while the tools are being
  // cancelled.
  exiting_tree_ = true;
  // care_tools_ is still null if the scene leaves the tree without having gone through ready().
  if (care_tools_) care_tools_->cancel_active_tool_modes(false);
  // The cursor belongs to the tree and outlives this scene; if it were left hidden, the next
  // screen would start without one.
  if (tree() != nullptr) tree()->cursor().set_visible(true);
}

// The flag covers the time during the exit, when the tree may still be set; the last test covers a
// scene that is in the tree but is not the current one.
bool AquariumScene::is_running() { return !exiting_tree_ && tree() != nullptr && tree()->current_scene() == this; }

void AquariumScene::on_platform_pause(const std::string& reason) { pause_flow_->pause(reason); }
void AquariumScene::on_platform_resume(const std::string& reason) { pause_flow_->resume(reason); }

// ---- windows ----

void AquariumScene::prepare_modal_ui_open(const std::string&) {
  // Tools are cancelled only if feeding or cleaning is under way, so a window does not open over a
  // tool in use. The argument is true here and false on leaving the tree.
  if (care_tools_ && (care_tools_->is_feeding() || care_tools_->is_cleaning())) {
    care_tools_->cancel_active_tool_modes(true);
  }
  // Done even when no tool was active, since every window needs a visible pointer.
  if (tree() != nullptr) tree()->cursor().set_visible(true);
  if (TopBar* bar = top_bar()) bar->hide_temporarily();
  // Follows the hiding of the coin bar, so the strip adjusts to the bar's new state. The strip is
  // null until make_services() has run.
  if (hot_zone_) hot_zone_->sync();
}

// Before windows_ is created the answer is false, so the story queue and the input gate may ask at
// any time.
bool AquariumScene::has_any_modal_popup_open() const { return windows_ != nullptr && windows_->any_open(); }

bool AquariumScene::can_handle_aquarium_side_decor_input() const {
  // A tool in use keeps the pointer to itself: decor gets input only when neither feeding nor
  // cleaning is active and no window is open.
  if (care_tools_ != nullptr && (care_tools_->is_feeding() || care_tools_->is_cleaning())) return false;
  return !has_any_modal_popup_open();
}

}  // namespace aq
