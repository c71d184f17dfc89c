#pragma once
// The room, the game's hub screen: four aquarium places, the room decor and the coin bar. A
// press on a place shows the locked hint, enters its aquarium or opens the aquarium choice;
// the room relays the platform's pause and resume and shows the start-up notices.

#include <memory>
#include <string>

#include "base/record.hpp"
#include "engine/core/layout_registry.hpp"
#include "engine/core/node.hpp"
#include "platform/gameplay_marker_debt.hpp"
#include "room/scoped_listener.hpp"

namespace aq {

class AquariumSelectPopup;
class RoomDecorLayer;
class RoomStartupNotices;
class TopBar;
class Tween;

inline constexpr const char* ROOM_LAYOUT = "scenes/rooms/room_scene_01";
inline constexpr const char* AQUARIUM_LAYOUT = "scenes/aquarium/aquarium_scene";

class RoomScene : public Node {
public:
  static constexpr double HINT_FADE_IN = 0.12;
  static constexpr double HINT_HOLD = 1.2;
  static constexpr double HINT_FADE_OUT = 0.2;

  RoomScene();

  void ready() override;
  void process(double dt) override;

  // Developer knobs; acted on only in a debug build with the developer tools switched on.
  bool debug_save_tools_enabled = false;
  bool debug_reset_save_now = false;
  bool debug_money_tools_enabled = false;
  bool debug_set_coins_now = false;
  int64_t debug_target_coins = 500;
  bool debug_add_coins_now = false;
  int64_t debug_add_coins_amount = 100;

  Node* ui_layer() const;
  TopBar* top_bar() const;
  AquariumSelectPopup* select_popup() const;
  RoomDecorLayer* decor_layer() const;
  RoomStartupNotices* startup_notices() const;
  bool is_any_room_window_open() const;
  bool is_platform_visual_paused() const { return platform_visual_paused_; }

  void on_slot_pressed(int slot_id);
  void on_aquarium_selected(int slot_id, const std::string& aquarium_type);
  void on_platform_pause(const std::string& reason);
  void on_platform_resume(const std::string& reason);
  void open_settings_window();
  void refresh_slot_views();

private:
  void connect_ads();
  void connect_signals();
  void place_feed_shelf();
  void show_locked_slot_hint();
  void set_places_paused(bool paused);
  void queue_startup_calls();
  void on_language_changed();
  void poll_debug_knobs();
  void store_settings(const Record& settings);

  bool platform_visual_paused_ = false;
  // The gameplay start owed after a pause's stop: paid at the resume, or when the last open
  // room window closes.
  GameplayMarkerDebt marker_debt_;
  std::shared_ptr<Tween> hint_tween_;
  Handle<Node> settings_window_;
  ScopedListener pause_link_;
  ScopedListener resume_link_;
  ScopedListener language_link_;
};

// Registers the room layout under ROOM_LAYOUT.
void register_room_layout(LayoutRegistry& layouts);

}  // namespace aq
