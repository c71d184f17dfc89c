#pragma once
// The aquarium screen's four periodic ticks, driven by gathered frame time: the rules refresh,
// the live step, the events-panel refresh and the first-tutorial check. A tick that fires is set
// back to 0 (the remainder is dropped), so a long frame counts as one period.

namespace aq {

struct DueTicks {
  bool rules = false;
  bool live = false;
  bool events_panel = false;
  bool tutorial = false;
};

class ScreenTicks {
public:
  static constexpr double RULES_REFRESH_TICK = 0.25;
  static constexpr double BREED_RUNTIME_TICK = 1.0;
  static constexpr double EVENT_PANEL_REFRESH_TICK = 1.0;
  static constexpr double FIRST_TUTORIAL_CHECK_TICK = 0.65;

  // Adds a frame's duration and reports which ticks fire in it, in the order rules, live,
  // events panel, tutorial.
  DueTicks advance(double frame_seconds);
  // The catch-up runs a live step itself: the live, rules and events-panel ticks start over.
  void restart_for_catch_up();

  double rules_accum() const { return rules_; }
  double live_accum() const { return live_; }
  double events_accum() const { return events_; }
  double tutorial_accum() const { return tutorial_; }

private:
  double rules_ = 0;
  double live_ = 0;
  double events_ = 0;
  double tutorial_ = 0;
};

}  // namespace aq
