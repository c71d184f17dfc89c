#pragma once
// The screen on which one aquarium place of the room is played. It draws the current place
// through the aquarium views, advances it live, and joins the panels, shops, windows and care
// tools around it. Each concern's flow lives in a class of its own (care tools, purchases, the
// place's actions, leaving and the residents list, speed-ups, the side panels, the coin-bar
// strip, the story queue); this class builds them, owns the refreshes every flow calls after a
// change, and answers whether a window is open.

#include <memory>
#include <string>

#include "aquarium/screen/coin_balance_watcher.hpp"
#include "aquarium/screen/modal_event_queue.hpp"
#include "aquarium/screen/screen_ticks.hpp"
#include "aquarium/screen/side_panel_machine.hpp"
#include "base/clock.hpp"
#include "base/random_source.hpp"
#include "base/record.hpp"
#include "engine/core/layout_registry.hpp"
#include "engine/core/node.hpp"
#include "engine/core/node2d.hpp"
#include "aquarium/stories/story_host.hpp"
#include "platform/platform_pause_hooks.hpp"
#include "room/scoped_listener.hpp"
#include "rules/rule_context.hpp"

namespace aq {

class AquariumActionsPanel;
class AquariumBreedingService;
class AquariumCleaningOverlay;
class AquariumEventTimersPanel;
class AquariumEventTimersService;
class AquariumFeedingOverlay;
class AquariumInspectAdvisor;
class AquariumSceneRules;
class AquariumSceneVisuals;
class AquariumStatusPanel;
class AquariumStories;
class AquariumTimerSpeedupService;
class Button;
class CarePopup;
class CareTools;
class DeveloperSwitches;
class DecorSelectPopup;
class EquipmentSelectPopup;
class EventsFeed;
class EventsPanelDeveloperTools;
class FishSelectPopup;
class GoalsAndRareGuest;
class GameState;
class GroundSelectPopup;
class PanelPresenter;
class PlaceActions;
class PlantsSelectPopup;
class PlatformPauseFlow;
class ResidentsFlow;
class ResidentsPopup;
class SceneWindows;
class SettingsAndReport;
class ShopResults;
class SidePanelPorts;
class SpeedupFlow;
class TopBar;
class TopBarHotZone;
class TopButtons;

class AquariumScene : public Node, public PlatformPauseHooks, public StoryHost {
public:
  static constexpr int ROOT_TABLE_Z_INDEX = -100;
  static constexpr int ROOT_BACKGROUND_Z_INDEX = -90;
  static constexpr int ROOT_AQUARIUM_Z_INDEX = 0;
  static constexpr const char* HEART_TEXTURE_PATH = "assets/aquarium/heart.png";
  static constexpr const char* SPONGE_TEXTURE_PATH = "assets/aquarium/sponge.png";
  static constexpr const char* FEED_BOTTLE_TEXTURE_PATH = "assets/aquarium/feed_bottle.png";

  // Tuning of the pair animation at a breeding start and of plant growth on this screen.
  double pair_event_duration = 5.0;
  double pair_event_speed = 19.0;
  double pair_event_half_spacing = 18.0;
  double debug_plant_time_scale = 1.0;

  AquariumScene();
  ~AquariumScene() override;

  void ready() override;
  void process(double dt) override;
  void on_exit_tree() override;

  void on_platform_pause(const std::string& reason) override;
  void on_platform_resume(const std::string& reason) override;

  // ---- the current place ----
  GameState* game_state() const override;
  int64_t current_slot_id() const;
  std::string current_aquarium_type() const;
  Record current_slot_data() const;
  RuleContext rule_context() const;
  double plant_time_scale() const override;
  bool is_exiting_tree() const { return exiting_tree_; }

  // ---- children of the layout (null when the layout lacks them) ----
  Node* ui_layer() const override;
  Node2D* pivot() const;
  AquariumStatusPanel* status_panel() const;
  AquariumActionsPanel* actions_panel() const;
  ResidentsPopup* residents_popup() const;
  CarePopup* care_popup() const;
  FishSelectPopup* fish_shop() const;
  GroundSelectPopup* ground_shop() const;
  PlantsSelectPopup* plants_shop() const;
  EquipmentSelectPopup* equipment_shop() const;
  DecorSelectPopup* decor_shop() const;
  TopBar* top_bar() const;
  AquariumFeedingOverlay* feeding_overlay() const;
  AquariumCleaningOverlay* cleaning_overlay() const;
  Button* back_button() const;
  Button* residents_button() const;

  // ---- the screen's own services and flows ----
  AquariumSceneVisuals& visuals() { return *visuals_; }
  AquariumSceneRules& scene_rules() { return *scene_rules_; }
  AquariumBreedingService& breeding() { return *breeding_; }
  AquariumEventTimersService& event_timers() { return *event_timers_; }
  AquariumTimerSpeedupService* speedup_rules() { return speedup_rules_.get(); }
  AquariumInspectAdvisor& inspect_advisor() { return *inspect_advisor_; }
  CareTools& care_tools() { return *care_tools_; }
  PanelPresenter& panels() { return *panels_; }
  ShopResults& shop_results() { return *shop_results_; }
  PlaceActions& place_actions() { return *place_actions_; }
  ResidentsFlow& residents_flow() { return *residents_flow_; }
  SceneWindows& windows() { return *windows_; }
  TopBarHotZone& hot_zone() { return *hot_zone_; }
  TopButtons& top_buttons() { return *top_buttons_; }
  PlatformPauseFlow& pause_flow() { return *pause_flow_; }
  SpeedupFlow& speedups() { return *speedups_; }
  SettingsAndReport& settings_and_report() { return *settings_and_report_; }
  ModalEventQueue& story_queue() override { return story_queue_; }
  AquariumStories& stories() { return *stories_; }
  GoalsAndRareGuest& goals_and_rare_guest() { return *goals_and_rare_; }
  SidePanelMachine& side_panels() { return side_panels_; }
  ScreenTicks& ticks() { return ticks_; }
  DeveloperSwitches& developer_switches() { return *developer_switches_; }
  const DeveloperSwitches& developer_switches() const { return *developer_switches_; }
  EventsPanelDeveloperTools& panel_developer_tools() { return *panel_developer_tools_; }

  // ---- refreshes, called after every change ----
  void refresh_all_ui(bool animate_new_plants = false, bool quiet_cleaning_status = false);
  void refresh_non_visual_ui();
  void forget_rules_signature() { last_rules_signature_.clear(); }
  void refresh_rules_if_needed();
  void update_active_runtime();
  void catch_up_time_based_events();
  void apply_current_aquarium();
  void refresh_event_timers_panel();
  void refresh_event_timers_panel_if_needed();
  void rebuild_residents_if_visible();

  // ---- windows ----
  // Cancels a running care tool, shows the pointer and tucks the coin bar away before a window,
  // a panel or another screen appears.
  void prepare_modal_ui_open(const std::string& reason = "") override;
  bool has_any_modal_popup_open() const override;
  // Side decor takes presses only while no tool runs and no window is open.
  bool can_handle_aquarium_side_decor_input() const override;

  // ---- what the story pieces ask of the screen ----
  bool is_running() override;
  void clear_aquarium_side_decor_selection() override;
  bool is_events_panel_busy() override;
  void close_events_panel() override;
  GoalsWindow* goals_window() override;
  void jump_to(StoryJump target) override;
  void set_goals_button_attention(bool enabled) override;
  Button* top_button(StoryTopButton which) override;
  void restyle_top_button(StoryTopButton which) override;
  void refresh(StoryRefresh kind) override;
  // Offers the species' notice to the story queue.
  void queue_fish_unlock_popup(const std::string& species_id);
  // Offers the notices of the species that became available and were not shown yet.
  void queue_pending_species_unlocks();
  // Saves the game, as every completed change does.
  void save_now();

private:
  void make_services();
  void give_panel_icons();
  void wire_layout_signals();
  void connect_screen_input();
  void connect_language();
  void on_language_changed();
  void arrange_start_up_calls();
  void refresh_ui_now(bool animate_new_plants, bool quiet_cleaning_status);
  void run_live_step_result();
  void place_root_draw_order();
  void install_stories();

  std::unique_ptr<AquariumSceneRules> scene_rules_;
  std::unique_ptr<AquariumBreedingService> breeding_;
  std::unique_ptr<AquariumSceneVisuals> visuals_;
  std::unique_ptr<AquariumEventTimersService> event_timers_;
  std::unique_ptr<AquariumTimerSpeedupService> speedup_rules_;
  std::unique_ptr<AquariumInspectAdvisor> inspect_advisor_;
  std::unique_ptr<EventsFeed> events_feed_;

  std::unique_ptr<SceneWindows> windows_;
  std::unique_ptr<SidePanelPorts> side_panel_ports_;
  std::unique_ptr<CareTools> care_tools_;
  std::unique_ptr<PanelPresenter> panels_;
  std::unique_ptr<ShopResults> shop_results_;
  std::unique_ptr<PlaceActions> place_actions_;
  std::unique_ptr<ResidentsFlow> residents_flow_;
  std::unique_ptr<TopBarHotZone> hot_zone_;
  std::unique_ptr<TopButtons> top_buttons_;
  std::unique_ptr<PlatformPauseFlow> pause_flow_;
  std::unique_ptr<SpeedupFlow> speedups_;
  std::unique_ptr<SettingsAndReport> settings_and_report_;
  std::unique_ptr<GoalsAndRareGuest> goals_and_rare_;
  std::unique_ptr<DeveloperSwitches> developer_switches_;
  std::unique_ptr<EventsPanelDeveloperTools> panel_developer_tools_;
  AquariumStories* stories_ = nullptr;

  ModalEventQueue story_queue_;
  SidePanelMachine side_panels_;
  ScreenTicks ticks_;
  std::string last_rules_signature_;
  std::string last_fish_state_signature_;
  uint64_t last_live_step_frame_ = UINT64_MAX;
  bool exiting_tree_ = false;
  // The clock and random source of the screen's rules when no game state is registered.
  SystemClock fallback_clock_;
  mutable SeededRandom fallback_random_;
  ScopedListener language_link_;
};

// Registers the aquarium screen's layout under the name the room changes to (AQUARIUM_LAYOUT).
void register_aquarium_scene_layout(LayoutRegistry& layouts);

}  // namespace aq
