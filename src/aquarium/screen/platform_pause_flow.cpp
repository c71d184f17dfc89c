/*
 * Freezes the aquarium screen when the platform or a lost focus asks for it, and brings it back
 * with the missed time applied. Portal signals lead to pause() and resume(), whereas a regained
 * focus leads only to the catch-up. Both routes back meet in resume_from_real_time_gap(), where
 * the throttle keeps notices that arrive close together from repeating the work. The visual pause
 * flag also holds back the gameplay start owed to the portal.
 */
#include "aquarium/screen/platform_pause_flow.hpp"

#include "aquarium/screen/aquarium_scene.hpp"
#include "aquarium/screen/care_tools.hpp"
#include "aquarium/screen/panel_presenter.hpp"
#include "aquarium/screen/settings_and_report.hpp"
#include "aquarium/views/aquarium_scene_visuals.hpp"
#include "base/service_registry.hpp"
#include "engine/tree/scene_tree.hpp"
#include "platform/ad_service.hpp"
#include "platform/app_config.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "platform/platform_focus_service.hpp"
#include "room/room_services.hpp"
#include "state/game_state.hpp"
#include "state/time_service.hpp"

namespace aq {
namespace {

bool is_web_build() {
  const auto* config = find_service<AppConfig>("AppConfig");
  // Without a config the build counts as non-web, so losing focus pauses the game.
  return config != nullptr ? config->is_web_build() : false;
}

}  // namespace

PlatformPauseFlow::PlatformPauseFlow(AquariumScene& scene)
    : scene_(scene),
      marker_debt_({scene, room::ads, [this] { return visual_paused_ || scene_.has_any_modal_popup_open(); }}) {}

void PlatformPauseFlow::connect_ads() {
  AdService* ads = room::ads();
  if (ads == nullptr) return;
  ads->init_ads();
  if (GameState* state = scene_.game_state()) state->set_app_settings(state->get_app_settings(), false);
  pause_link_ = ScopedListener(ads->platform_pause_requested, [this](const std::string& r) { pause(r); });
  resume_link_ = ScopedListener(ads->platform_resume_requested, [this](const std::string& r) { resume(r); });
  // A pause that began before the listener existed would send no new signal, so the state is asked
  // for directly.
  if (ads->is_platform_paused()) {
    scene_.tree()->call_deferred(scene_, [this] { pause("initial_platform_state"); });
  }
}

void PlatformPauseFlow::connect_focus() {
  auto* focus = find_service<PlatformFocusService>("PlatformFocusService");
  if (focus == nullptr) return;
  focus_link_ = ScopedListener(focus->focus_noticed, [this](bool gained) {
    if (gained) {
      resume_from_real_time_gap_deferred();
    } else if (!is_web_build()) {
      pause("focus");
    }
  });
  visibility_link_ = ScopedListener(focus->page_visibility_changed, [this, focus](bool) {
    if (focus->is_window_focused()) resume_from_real_time_gap_deferred();
  });
}

void PlatformPauseFlow::resume_from_real_time_gap_deferred() {
  scene_.tree()->call_deferred(scene_, [this] { resume_from_real_time_gap(); });
}

void PlatformPauseFlow::send_interactive_marker() {
  scene_.tree()->after_frames(1, scene_, [this] {
    // The scene can start to leave during the frame of waiting, and then no gameplay start may be
    // reported.
    if (scene_.is_exiting_tree()) return;
    if (AdService* ads = room::ads()) {
      ads->gameplay_start();
      ads->focus_canvas_soon();
    }
  });
}

void PlatformPauseFlow::pause(const std::string& reason) {
  // Goes before the save because it cancels the active tool, so the saved state is the one left
  // after that. A repeated pause skips this step but still saves and reports the stop again.
  set_visual_paused(true);
  scene_.save_now();
  if (auto* audio = room::audio()) audio->set_platform_paused(true, reason);
  if (AdService* ads = room::ads()) {
    ads->gameplay_stop();
    marker_debt_.owe();
  }
}

void PlatformPauseFlow::resume(const std::string& reason) {
  AdService* ads = room::ads();
  // Nothing at all is undone during an ad: sound and views stay paused until a later resume call.
  if (ads != nullptr && ads->is_ad_showing()) return;
  if (auto* audio = room::audio()) audio->set_platform_paused(false, reason);
  // Must precede pay_if_free(), since the debt's condition reads this flag and would still count
  // the screen as paused.
  set_visual_paused(false);
  if (ads != nullptr) {
    ads->focus_canvas_soon();
    marker_debt_.pay_if_free();
  }
  resume_from_real_time_gap();
}

void PlatformPauseFlow::set_visual_paused(bool paused) {
  if (visual_paused_ == paused) return;
  visual_paused_ = paused;
  if (paused) scene_.care_tools().cancel_active_tool_modes(true);
  scene_.visuals().set_platform_visual_paused(paused);
}

void PlatformPauseFlow::resume_from_real_time_gap() {
  GameState* state = scene_.game_state();
  if (state == nullptr || scene_.is_exiting_tree()) return;
  // A call too soon after the last one ends here with nothing applied: after a catch-up at second
  // 100, one at second 101 does nothing.
  if (!throttle_.allow(TimeService::get_unix_now(state->clock()))) return;
  const Record summary = state->apply_offline_progress_from_last_save();
  // This first redraw shows the offline progress, and only if there was any. The one at the end is
  // unconditional and comes after the time-based events, so it covers their changes too.
  if (rec::get_bool(summary, "changed", false)) {
    scene_.panels().reset_status_phrase_runtime();
    scene_.panels().sync_status_panel_current_state_immediate();
    scene_.refresh_all_ui();
    scene_.refresh_event_timers_panel_if_needed();
  }
  scene_.queue_pending_species_unlocks();
  scene_.tree()->call_deferred(scene_, [this] { scene_.settings_and_report().maybe_show_offline_report(); });
  scene_.catch_up_time_based_events();
  scene_.panels().reset_status_phrase_runtime();
  scene_.panels().sync_status_panel_current_state_immediate();
  scene_.refresh_all_ui();
}

}  // namespace aq
