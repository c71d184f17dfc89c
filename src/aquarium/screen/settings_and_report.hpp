#pragma once
// The settings window on the aquarium screen, opened from the coin bar's button, which stores
// every change at once; and the report of what happened while the player was away, shown
// directly (outside the story queue) once the screen has no other window open.

#include "engine/core/node_handle.hpp"

namespace aq {

class AquariumScene;
class AquariumSettingsPopup;
class OfflineReportPopup;

class SettingsAndReport {
public:
  static constexpr int SETTINGS_Z_INDEX = 92;
  static constexpr int OFFLINE_REPORT_Z_INDEX = 94;

  explicit SettingsAndReport(AquariumScene& scene) : scene_(scene) {}

  // Builds the settings window and connects the coin bar's settings button.
  void build();
  void on_top_bar_settings_pressed();
  // Closes the working windows before the settings take over.
  void close_popups_for_settings();
  // Shows the kept summary of the last catch-up, if any; waits one frame for an open window.
  void maybe_show_offline_report();
  AquariumSettingsPopup* settings_popup() const;
  OfflineReportPopup* offline_report() const;

private:
  void show_offline_report_now();

  AquariumScene& scene_;
  Handle<AquariumSettingsPopup> settings_;
  Handle<OfflineReportPopup> report_;
};

}  // namespace aq
