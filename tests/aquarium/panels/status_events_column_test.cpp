/*
 * Checks how the status panel and the events panel take turns in one column. The events button
 * makes the machine fold the status panel, and the fold's finished signal leads it to open the
 * events panel. A press on the status header runs the way back: the events panel closes, its
 * callback reaches the machine, and the status panel unfolds. The status panel is the real one
 * behind a port, while the events side only records what it is told.
 */
#include <gtest/gtest.h>

#include "aquarium/panels/aquarium_status_panel.hpp"
#include "aquarium/panels/panel_test_host.hpp"
#include "aquarium/screen/side_panel_machine.hpp"

namespace aq::panels_test {
namespace {

// The status panel as the screen's side-panel coordination sees it.
class StatusPort final : public StatusPanelPort {
public:
  // Keeps a reference and owns nothing, so the panel must outlive the port.
  explicit StatusPort(AquariumStatusPanel& panel) : panel_(panel) {}
  bool is_collapsed() const override { return panel_.is_collapsed(); }
  bool is_toggling() const override { return panel_.is_toggling(); }
  void set_collapsed(bool collapsed) override { panel_.set_collapsed(collapsed); }
  Vector2 panel_position() const override { return panel_.position(); }
  double get_panel_width() const override { return panel_.get_panel_width(); }
  double get_expanded_height() const override { return panel_.get_expanded_height(); }
  double get_collapsed_height() const override { return panel_.get_collapsed_height(); }

private:
  AquariumStatusPanel& panel_;
};

// An events panel that opens and closes at once and keeps the layout it was given.
class RecordingEvents final : public EventsPanelPort {
public:
  bool is_open() const override { return open; }
  bool is_animating() const override { return false; }
  void open_panel() override { open = true; }
  // The flag is cleared before the callback runs, so a machine that asks is_open() from inside it
  // already gets false.
  void close_panel() override {
    open = false;
    if (on_closed) on_closed();
  }
  void sync_layout(double left, double top, double width, double expanded, double header) override {
    layout = {left, top, width, expanded, header};
  }
  void set_panel_visible(bool) override {}
  std::string debug_state() const override { return open ? "open" : "closed"; }

  bool open = false;
  std::vector<double> layout;
  std::function<void()> on_closed;
};

TEST(StatusAndEventsColumn, the_events_panel_opens_in_the_folded_status_panels_place_and_gives_it_back) {
  PanelHost host;
  ASSERT_TRUE(host.h.ok());
  auto& status = host.add<AquariumStatusPanel>();
  host.h.step(3);
  StatusPort port(status);
  RecordingEvents events;
  SidePanelMachine machine({});
  machine.set_panels(&port, &events);
  // The loop between panels and machine is closed by hand: the end of a fold, a header press and
  // the closing of the events panel each have to be forwarded.
  status.panel_toggle_finished.connect([&machine](bool folded) { machine.on_status_toggle_finished(folded); });
  status.header_toggle_requested.connect([&machine] { machine.on_status_header_toggle_requested(); });
  events.on_closed = [&machine] { machine.on_events_panel_closed(); };
  // Read while the panel is unfolded; it later serves both as the height handed to the events
  // panel and as the height the status panel must return to.
  const double expanded = status.get_expanded_height();

  machine.on_events_button_pressed();
  EXPECT_FALSE(events.open);  // waits for the status panel to fold
  host.wait_seconds(0.4);
  EXPECT_TRUE(events.open);
  EXPECT_DOUBLE_EQ(status.size().y, 72);
  // Left 18, top 92 and width 370 are the status panel's own place, and 72 is its folded height,
  // passed on as the header height.
  EXPECT_EQ(events.layout, (std::vector<double>{18, 92, 370, expanded, 72}));

  host.h.draw();
  ASSERT_TRUE(host.h.press("UI/AquariumStatusPanel/Root/HeaderButton"));  // the header closes the events panel
  EXPECT_FALSE(events.open);
  host.wait_seconds(0.4);
  EXPECT_FALSE(status.is_collapsed());
  EXPECT_DOUBLE_EQ(status.size().y, expanded);
}

}  // namespace
}  // namespace aq::panels_test
