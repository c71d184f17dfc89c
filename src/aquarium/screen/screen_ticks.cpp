#include "aquarium/screen/screen_ticks.hpp"

#include <cmath>

namespace aq {
namespace {

bool fire(double& accum, double period) {
  if (accum < period) return false;
  accum = 0.0;
  return true;
}

}  // namespace

DueTicks ScreenTicks::advance(double frame_seconds) {
  // A non-finite or negative frame time adds nothing rather than poisoning the accumulators.
  const double dt = std::isfinite(frame_seconds) && frame_seconds > 0 ? frame_seconds : 0.0;
  rules_ += dt;
  live_ += dt;
  events_ += dt;
  tutorial_ += dt;
  DueTicks due;
  due.rules = fire(rules_, RULES_REFRESH_TICK);
  due.live = fire(live_, BREED_RUNTIME_TICK);
  due.events_panel = fire(events_, EVENT_PANEL_REFRESH_TICK);
  due.tutorial = fire(tutorial_, FIRST_TUTORIAL_CHECK_TICK);
  return due;
}

void ScreenTicks::restart_for_catch_up() {
  rules_ = 0.0;
  live_ = 0.0;
  events_ = 0.0;
}

}  // namespace aq
