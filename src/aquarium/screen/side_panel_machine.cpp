/*
 * Decides which of the two side panels moves next after a press, a header click or the end of an
 * animation. Two members carry a request across an animation: events_waiting_open_ means the
 * status panel is collapsing to make room for the events panel, and pending_after_events_close_
 * tells whether the status panel expands once the events panel has closed.
 * on_status_toggle_finished and on_events_panel_closed consume them, so the panels' finish reports
 * must be routed there or a two-step move stops halfway.
 */
#include "aquarium/screen/side_panel_machine.hpp"

#include "base/log.hpp"

namespace aq {
namespace {

std::string flag(bool value) { return value ? "true" : "false"; }

}  // namespace

void SidePanelMachine::set_panels(StatusPanelPort* status, EventsPanelPort* events) {
  status_ = status;
  events_ = events;
}

// The hooks run before the checks, so even a dropped press prepares for a modal window. The first
// matching check alone decides: with both panels idle, events closed and status expanded, the
// press only starts the collapse, and on_status_toggle_finished(true) opens the events panel
// later.
void SidePanelMachine::on_events_button_pressed(bool mark_tutorial_manual) {
  if (mark_tutorial_manual) call(hooks_.mark_events_tutorial_manual);
  call(hooks_.prepare_modal_open);
  trace("events_button_pressed:start");
  const char* outcome = nullptr;
  if (events_ == nullptr) {
    outcome = "return_event_panel_null";
  } else if (status_ == nullptr) {
    outcome = "return_status_null";
  } else if (events_waiting_open_) {
    outcome = "return_events_waiting_open";
  } else if (status_->is_toggling()) {
    outcome = "blocked_status_toggling";
  } else if (events_->is_animating()) {
    // is_open() is also true during opening, so the animation is tested first; past this check an
    // open panel is one at rest.
    outcome = "blocked_events_animating";
  } else if (events_->is_open()) {
    pending_after_events_close_.clear();
    events_->close_panel();
    outcome = "close_events_keep_status_collapsed";
  } else if (status_->is_collapsed()) {
    pending_after_events_close_.clear();
    call(hooks_.rebuild_events_list);
    events_->open_panel();
    outcome = "open_events_direct";
  } else {
    pending_after_events_close_.clear();
    // Raised before the collapse is requested, so that the finish report finds it however soon it
    // arrives.
    events_waiting_open_ = true;
    status_->set_collapsed(true);
    outcome = "collapse_status_then_open_events";
  }
  trace(std::string("events_button_pressed:") + outcome);
}

void SidePanelMachine::on_status_header_toggle_requested() {
  call(hooks_.cancel_tools);
  trace("status_header_requested:start");
  const char* outcome = nullptr;
  if (status_ == nullptr) {
    outcome = "return_status_null";
  } else if (events_waiting_open_) {
    outcome = "return_events_waiting_open";
  } else if (status_->is_toggling()) {
    outcome = "blocked_status_toggling";
  } else if (events_ != nullptr && events_->is_animating()) {
    outcome = "blocked_events_animating";
  } else if (events_ != nullptr && events_->is_open()) {
    // Stored before the close starts, because on_events_panel_closed reads it to expand the status
    // panel once the space is free.
    pending_after_events_close_ = EXPAND_STATUS;
    events_->close_panel();
    outcome = "close_events_expand_status";
  } else {
    status_->set_collapsed(!status_->is_collapsed());
    outcome = "toggle_status";
  }
  trace(std::string("status_header_requested:") + outcome);
}

void SidePanelMachine::on_status_toggle_finished(bool collapsed) {
  // Geometry goes out first, so an events panel opened below already has the status panel's
  // current place and sizes.
  sync_event_panel_layout();
  trace("status_toggle_finished:" + flag(collapsed));
  const char* outcome = "end";
  if (collapsed && events_waiting_open_) {
    // Lowered even when the events panel is gone: while it stays true, both the events button and
    // the status header return early.
    events_waiting_open_ = false;
    pending_after_events_close_.clear();
    call(hooks_.rebuild_events_list);
    if (events_ != nullptr) {
      events_->open_panel();
      outcome = "opened_events_after_status_collapse";
    } else {
      outcome = "return_event_panel_missing";
    }
  } else if (!collapsed) {
    pending_after_events_close_.clear();
    outcome = "status_open_pending_cleared";
  }
  trace(std::string("status_toggle_finished:") + outcome);
}

void SidePanelMachine::on_events_panel_closed() {
  trace("event_panel_closed:start");
  events_waiting_open_ = false;
  // The wish is taken out before it is acted on, since expanding the status panel can lead to
  // another finish report. The clear that follows matters because a moved-from string has no
  // promised content.
  const std::string pending = std::move(pending_after_events_close_);
  pending_after_events_close_.clear();
  if (pending == EXPAND_STATUS && status_ != nullptr && status_->is_collapsed()) {
    status_->set_collapsed(false);
    trace("event_panel_closed:expand_status");
  } else {
    trace("event_panel_closed:end");
  }
}

// Skips the is_animating() check of the button handlers, so a panel that is still opening is asked
// to close as well. With an open events panel, restore_status only records the wish for
// on_events_panel_closed; with none open, a collapsed status panel expands at once.
void SidePanelMachine::close_event_panel(bool restore_status) {
  trace("close_event_panel:start restore=" + flag(restore_status));
  events_waiting_open_ = false;
  if (events_ != nullptr && events_->is_open()) {
    pending_after_events_close_ = restore_status ? EXPAND_STATUS : "";
    events_->close_panel();
    trace("close_event_panel:closing_events");
    return;
  }
  pending_after_events_close_.clear();
  if (restore_status && status_ != nullptr && status_->is_collapsed()) {
    status_->set_collapsed(false);
    trace("close_event_panel:restore_status_direct");
  } else {
    trace("close_event_panel:end");
  }
}

void SidePanelMachine::on_actions_header_toggle_requested() { call(hooks_.cancel_tools); }

void SidePanelMachine::sync_overlay_visibility() {
  if (events_ != nullptr) {
    const bool hidden_by_window = hooks_.hiding_window_visible && hooks_.hiding_window_visible();
    // A closing panel is no longer open but still animating, so testing both keeps it drawn until
    // its animation ends. An unset window hook counts as no window.
    events_->set_panel_visible(!hidden_by_window && (events_->is_open() || events_->is_animating()));
  }
  call(hooks_.sync_hot_zone);
}

void SidePanelMachine::sync_event_panel_layout() {
  if (status_ == nullptr || events_ == nullptr) return;
  const Vector2 at = status_->panel_position();
  events_->sync_layout(at.x, at.y, status_->get_panel_width(), status_->get_expanded_height(),
                       status_->get_collapsed_height());
}

std::string SidePanelMachine::trace_line(const std::string& tag) const {
  // Arguments are evaluated before the lambda runs, so each caller guards its own pointer; the
  // lambda then prints "null" for an absent panel, to tell it from a real false.
  const auto status_value = [&](bool value) { return status_ == nullptr ? std::string("null") : flag(value); };
  const auto events_value = [&](bool value) { return events_ == nullptr ? std::string("null") : flag(value); };
  return tag + " status_collapsed=" + status_value(status_ != nullptr && status_->is_collapsed()) +
         " status_toggling=" + status_value(status_ != nullptr && status_->is_toggling()) +
         " | events_waiting_open=" + flag(events_waiting_open_) +
         " pending_after_events_close=" + pending_after_events_close_ +
         " | events_open=" + events_value(events_ != nullptr && events_->is_open()) +
         " events_animating=" + events_value(events_ != nullptr && events_->is_animating()) +
         " | events_panel=" + (events_ == nullptr ? std::string("null") : events_->debug_state());
}

void SidePanelMachine::trace(const std::string& tag) const { log::info("PANELS", trace_line(tag)); }

}  // namespace aq
