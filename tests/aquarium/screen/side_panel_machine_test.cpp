/*
 * Drives SidePanelMachine, which keeps the status panel and the events panel from standing
 * expanded together, through two hand-operated panel fakes. A press makes the machine ask one
 * panel to move. The test then calls that fake's finish(), which reports back to the machine, and
 * only this report starts the other panel. Between the two calls a test can press again or ask for
 * a close, as a player might in the middle of an animation. Fakes and machine point at each other,
 * so SetUp has to join them before the first press.
 */
#include <gtest/gtest.h>

#include <string>

#include "aquarium/screen/side_panel_machine.hpp"
#include "support/log_capture.hpp"

namespace aq {
namespace {

// A status panel whose 0.36 s toggle ends when the test says so.
struct FakeStatus : StatusPanelPort {
  bool collapsed = false;
  bool toggling = false;
  SidePanelMachine* machine = nullptr;
  bool is_collapsed() const override { return collapsed; }
  bool is_toggling() const override { return toggling; }
  // A request during a toggle is dropped, not remembered. A request for the state already reached
  // reports its end at once, so a machine waiting for that report still goes on.
  void set_collapsed(bool value) override {
    if (toggling) return;
    if (value == collapsed) {
      machine->on_status_toggle_finished(collapsed);
      return;
    }
    // The new value shows from the start of the toggle, not its end, so the machine can see
    // collapsed and toggling both true.
    collapsed = value;
    toggling = true;
  }
  void finish() {
    // Cleared before the report, because the machine may ask for another toggle from inside the
    // callback, and set_collapsed would drop it.
    toggling = false;
    machine->on_status_toggle_finished(collapsed);
  }
  Vector2 panel_position() const override { return {18, 92}; }
  double get_panel_width() const override { return 370; }
  double get_expanded_height() const override { return 388; }
  double get_collapsed_height() const override { return 72; }
};

// An events panel that opens and closes when the test ends its animation.
struct FakeEvents : EventsPanelPort {
  enum class State { Closed, Opening, Open, Closing } state = State::Closed;
  bool visible = false;
  double synced_height = 0;
  SidePanelMachine* machine = nullptr;
  // Counts as open from the first moment of opening, while close_panel works only once the state
  // is Open.
  bool is_open() const override { return state == State::Opening || state == State::Open; }
  bool is_animating() const override { return state == State::Opening || state == State::Closing; }
  void open_panel() override {
    if (state == State::Closed) state = State::Opening;
  }
  // A close during Opening is ignored, so the panel goes on to Open.
  void close_panel() override {
    if (state == State::Open) state = State::Closing;
  }
  // One call ends one animation: after Opening becomes Open the second test no longer matches. The
  // closed state is set before the machine is told, so it finds the panel already closed when it
  // reacts.
  void finish() {
    if (state == State::Opening) state = State::Open;
    if (state == State::Closing) {
      state = State::Closed;
      visible = false;
      machine->on_events_panel_closed();
    }
  }
  void sync_layout(double, double, double, double expanded, double) override { synced_height = expanded; }
  void set_panel_visible(bool value) override { visible = value; }
  std::string debug_state() const override { return "open=" + std::string(is_open() ? "true" : "false"); }
};

struct SidePanels : ::testing::Test {
  FakeStatus status;
  FakeEvents events;
  int rebuilds = 0;
  int tool_cancels = 0;
  bool shop_open = false;
  // The first two callbacks share one counter, so a press that runs both adds 2. The fifth answers
  // whether a window that hides the events panel is open.
  SidePanelMachine machine{{[this] { ++tool_cancels; }, [this] { ++tool_cancels; }, [this] { ++rebuilds; }, {},
                            [this] { return shop_open; }, {}}};
  void SetUp() override {
    status.machine = &machine;
    events.machine = &machine;
    machine.set_panels(&status, &events);
  }
  // The order is fixed: the machine opens the events only from the status panel's report, so
  // ending the events animation first would do nothing.
  void open_events_fully() {
    machine.on_events_button_pressed();
    status.finish();
    events.finish();
  }
};

TEST_F(SidePanels, the_events_button_collapses_the_status_panel_then_opens_the_events_once) {
  machine.on_events_button_pressed();
  EXPECT_TRUE(status.collapsed);
  EXPECT_TRUE(machine.events_waiting_open());
  // If this press were not dropped, the counts below would be higher than one rebuild and two tool
  // cancels.
  machine.on_events_button_pressed();  // dropped while waiting
  status.finish();
  EXPECT_EQ(events.state, FakeEvents::State::Opening);
  EXPECT_EQ(rebuilds, 1);
  // The events panel gets the expanded status height, 388, although the status panel is collapsed
  // to 72 at this moment.
  EXPECT_EQ(events.synced_height, 388);
  events.finish();
  EXPECT_TRUE(events.is_open());
  EXPECT_EQ(tool_cancels, 2);
}

TEST_F(SidePanels, the_events_button_on_an_open_panel_closes_it_and_keeps_the_status_collapsed) {
  open_events_fully();
  machine.on_events_button_pressed();
  events.finish();
  EXPECT_EQ(events.state, FakeEvents::State::Closed);
  EXPECT_TRUE(status.collapsed);
  EXPECT_FALSE(status.toggling);
}

TEST_F(SidePanels, the_status_header_closes_the_events_and_then_expands_the_status) {
  open_events_fully();
  machine.on_status_header_toggle_requested();
  // The wish to expand is kept as text until the events panel reports its close. It is empty again
  // by the time the status panel has finished expanding.
  EXPECT_EQ(machine.pending_after_events_close(), "expand_status");
  events.finish();
  EXPECT_FALSE(status.collapsed);
  EXPECT_TRUE(status.toggling);
  status.finish();
  EXPECT_TRUE(machine.pending_after_events_close().empty());
}

TEST_F(SidePanels, close_requests_restore_the_status_only_when_asked) {
  open_events_fully();
  machine.close_event_panel(false);  // the goals button
  events.finish();
  EXPECT_TRUE(status.collapsed);
  // No closing animation is left to wait for, so the status panel expands inside this very call.
  machine.close_event_panel(true);  // a shop, with the events already closed
  EXPECT_FALSE(status.collapsed);
}

TEST_F(SidePanels, a_close_while_the_status_collapses_for_the_events_cancels_the_opening) {
  machine.on_events_button_pressed();
  // The status panel is still toggling and drops the request to expand. The waiting opening is
  // cancelled all the same, so the end of the collapse does not open the events.
  machine.close_event_panel(true);
  status.finish();
  EXPECT_EQ(events.state, FakeEvents::State::Closed);
  EXPECT_TRUE(status.collapsed);  // it refused to expand while animating
}

TEST_F(SidePanels, a_close_while_the_events_open_is_refused_and_the_panel_stays_open) {
  machine.on_events_button_pressed();
  status.finish();
  machine.close_event_panel(true);
  events.finish();
  EXPECT_EQ(events.state, FakeEvents::State::Open);
}

TEST_F(SidePanels, a_hiding_window_hides_the_open_panel_without_closing_it) {
  open_events_fully();
  shop_open = true;
  // Only the visible flag changes. The panel's state stays Open, so once the shop is gone the same
  // call brings it back without an animation.
  machine.sync_overlay_visibility();
  EXPECT_FALSE(events.visible);
  EXPECT_TRUE(events.is_open());
  shop_open = false;
  machine.sync_overlay_visibility();
  EXPECT_TRUE(events.visible);
}

TEST_F(SidePanels, every_step_prints_its_trace_and_absent_panels_print_null) {
  test::LogCapture log;
  machine.on_events_button_pressed();
  // The trace is printed after the collapse was requested, which is why it already shows
  // status_collapsed=true together with status_toggling=true.
  EXPECT_TRUE(log.contains("[PANELS] events_button_pressed:collapse_status_then_open_events status_collapsed=true "
                           "status_toggling=true | events_waiting_open=true pending_after_events_close= | "
                           "events_open=false events_animating=false | events_panel=open=false"));
  // A machine without panels or callbacks must survive both presses: each one logs the missing
  // panel and returns.
  SidePanelMachine alone{{}};
  alone.on_status_header_toggle_requested();
  EXPECT_TRUE(log.contains("[PANELS] status_header_requested:return_status_null status_collapsed=null"));
  alone.on_events_button_pressed();
  EXPECT_TRUE(log.contains("events_button_pressed:return_event_panel_null"));
}

}  // namespace
}  // namespace aq
