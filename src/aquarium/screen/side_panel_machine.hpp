#pragma once
// Coordinates the two panels that share the left side of the aquarium screen: the events panel
// opens only while the status panel is collapsed to its header, and each waits for the other's
// animation to end. Requests that arrive while an animation runs are dropped, not queued.

#include <functional>
#include <string>

#include "aquarium/screen/side_panel_ports.hpp"

namespace aq {

class SidePanelMachine {
public:
  struct Hooks {
    // Cancels the care tools, shows the pointer and hides the coin bar for a window.
    std::function<void()> prepare_modal_open;
    // Cancels feeding and cleaning.
    std::function<void()> cancel_tools;
    // Rebuilds the events panel's list (and with it the geometry link).
    std::function<void()> rebuild_events_list;
    // Marks the events tutorial done because the player opened the panel by hand.
    std::function<void()> mark_events_tutorial_manual;
    // Whether a window that hides the events panel is visible.
    std::function<bool()> hiding_window_visible;
    // Brings the coin bar's hot zone up to date.
    std::function<void()> sync_hot_zone;
  };

  static constexpr const char* EXPAND_STATUS = "expand_status";

  explicit SidePanelMachine(Hooks hooks) : hooks_(std::move(hooks)) {}

  // Either panel may be absent (null); the machine then does what it can.
  void set_panels(StatusPanelPort* status, EventsPanelPort* events);

  void on_events_button_pressed(bool mark_tutorial_manual = true);
  void on_status_header_toggle_requested();
  void on_status_toggle_finished(bool collapsed);
  void on_events_panel_closed();
  void close_event_panel(bool restore_status = true);
  void on_actions_header_toggle_requested();

  void sync_overlay_visibility();
  void sync_event_panel_layout();

  bool events_waiting_open() const { return events_waiting_open_; }
  const std::string& pending_after_events_close() const { return pending_after_events_close_; }

  // The "[PANELS]" trace line of one step.
  std::string trace_line(const std::string& tag) const;

private:
  void trace(const std::string& tag) const;
  void call(const std::function<void()>& hook) const {
    if (hook) hook();
  }

  Hooks hooks_;
  StatusPanelPort* status_ = nullptr;
  EventsPanelPort* events_ = nullptr;
  bool events_waiting_open_ = false;
  std::string pending_after_events_close_;
};

}  // namespace aq
