/*
 * Builds the settings window ahead of its first use and the offline report when there is something
 * to show, and keeps both by handle. A press on the top bar's button clears the other windows and
 * then opens the settings with the values held by the game state. The report takes its summary out
 * of the game state, so the summary is fetched only once the screen is free to show it. Both
 * windows are registered with the scene's window list, which makes them count as open.
 */
#include "aquarium/screen/settings_and_report.hpp"

#include "aquarium/panels/aquarium_inspect_popup.hpp"
#include "aquarium/panels/care_popup.hpp"
#include "aquarium/residents/residents_popup.hpp"
#include "aquarium/screen/aquarium_scene.hpp"
#include "aquarium/screen/goals_and_rare_guest.hpp"
#include "aquarium/screen/scene_windows.hpp"
#include "aquarium/screen/speedup_flow.hpp"
#include "aquarium/stories/fish_accountant_reminder.hpp"
#include "aquarium/stories/goal_advisor_hint.hpp"
#include "aquarium/timers/aquarium_speedup_offer_popup.hpp"
#include "engine/tree/scene_tree.hpp"
#include "notices/achievements_popup.hpp"
#include "notices/aquarium_goal_advisor_popup.hpp"
#include "notices/fish_accountant_popup.hpp"
#include "notices/offline_report_popup.hpp"
#include "platform/aquarium_settings_popup.hpp"
#include "room/top_bar.hpp"
#include "shops/decor_select_popup.hpp"
#include "shops/equipment_select_popup.hpp"
#include "shops/fish_select_popup.hpp"
#include "shops/ground_select_popup.hpp"
#include "shops/plants_select_popup.hpp"
#include "state/game_state.hpp"

namespace aq {
namespace {

// A template lets popups of unrelated types share one check, as long as they offer is_visible()
// and close_popup(). A null pointer is accepted, since a shop or popup may not exist.
template <typename Window>
void close_if_visible(Window* window) {
  if (window != nullptr && window->is_visible()) window->close_popup();
}

}  // namespace

AquariumSettingsPopup* SettingsAndReport::settings_popup() const { return settings_.get(); }
OfflineReportPopup* SettingsAndReport::offline_report() const { return report_.get(); }

void SettingsAndReport::build() {
  Node* ui = scene_.ui_layer();
  if (ui == nullptr) return;
  // A repeated call keeps the existing window but still connects the top bar, so calling again
  // after the bar appears is enough to hook up its button.
  if (!settings_) {
    auto& window = ui->add<AquariumSettingsPopup>();
    window.set_name("SettingsPopup");
    window.set_z_index(SETTINGS_Z_INDEX);
    window.settings_changed.connect_unique(scene_, "aquarium_settings", [this](const Record& settings) {
      if (GameState* state = scene_.game_state()) state->set_app_settings(settings, true);
    });
    settings_ = window.handle<AquariumSettingsPopup>();
    // The closer reads the handle when it runs instead of capturing the window, so it does nothing
    // if the handle has become empty.
    scene_.windows().register_window(window, true, [this] {
      if (AquariumSettingsPopup* popup = settings_.get()) popup->close_popup();
    });
  }
  if (TopBar* bar = scene_.top_bar()) {
    bar->settings_pressed.connect_unique(scene_, "aquarium_top_bar_settings", [this] { on_top_bar_settings_pressed(); });
  }
}

void SettingsAndReport::on_top_bar_settings_pressed() {
  scene_.prepare_modal_ui_open("settings_popup");
  scene_.side_panels().close_event_panel(false);
  // The working windows close before the settings are opened, and they close even if the settings
  // window or the game state turns out to be missing.
  close_popups_for_settings();
  GameState* state = scene_.game_state();
  if (AquariumSettingsPopup* popup = settings_.get(); popup != nullptr && state != nullptr) {
    popup->open_settings(state->get_app_settings());
  }
}

void SettingsAndReport::close_popups_for_settings() {
  close_if_visible(scene_.residents_popup());
  close_if_visible(scene_.fish_shop());
  close_if_visible(scene_.ground_shop());
  close_if_visible(scene_.plants_shop());
  close_if_visible(scene_.equipment_shop());
  close_if_visible(scene_.decor_shop());
  close_if_visible(scene_.care_popup());
  close_if_visible(scene_.speedups().popup());
  // The accountant and goal advisor windows have no accessor used here, so they are found by name
  // under the UI node; a failed lookup is skipped like any other null.
  close_if_visible(scene_.get_node_as<FishAccountantPopup>(std::string("UI/") + FishAccountantReminder::WINDOW_NAME));
  close_if_visible(scene_.windows().inspect_popup());
  close_if_visible(scene_.get_node_as<AquariumGoalAdvisorPopup>(std::string("UI/") + GoalAdvisorHint::WINDOW_NAME));
  close_if_visible(scene_.goals_and_rare_guest().goals_window());
}

// There is a single second try, one frame later, for a window that is just closing. If one is
// still open then, the summary hasn't been consumed and stays in the game state for a later call.
void SettingsAndReport::maybe_show_offline_report() {
  if (!scene_.has_any_modal_popup_open()) {
    show_offline_report_now();
    return;
  }
  scene_.tree()->after_frames(1, scene_, [this] {
    if (!scene_.has_any_modal_popup_open()) show_offline_report_now();
  });
}

void SettingsAndReport::show_offline_report_now() {
  GameState* state = scene_.game_state();
  Node* ui = scene_.ui_layer();
  // This must come before the summary is consumed: a scene that is leaving the tree would take the
  // summary and never show it.
  if (state == nullptr || scene_.is_exiting_tree()) return;
  const Record summary = state->consume_last_offline_summary();
  if (!summary.is_object() || summary.empty() || ui == nullptr) return;
  if (!report_) {
    auto& window = ui->add<OfflineReportPopup>();
    window.set_name("OfflineReportPopup");
    window.set_z_index(OFFLINE_REPORT_Z_INDEX);
    report_ = window.handle<OfflineReportPopup>();
    // Registered without a closer, so a starting care tool leaves the report open, and with false,
    // so the events panel may stay visible behind it.
    scene_.windows().register_window(window, false);
  }
  scene_.prepare_modal_ui_open("offline_report");
  report_->open_report(summary);
}

}  // namespace aq
