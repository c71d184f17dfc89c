/*
 * Counts a wait down by dt, then emits timeout.
 */
#include "engine/core/timer.hpp"

namespace aq {

void Timer::start(double wait_seconds) {
  if (wait_seconds > 0.0) wait_seconds_ = wait_seconds;
  left_ = wait_seconds_;
  running_ = true;
}

void Timer::process(double dt) {
  if (!running_) return;
  left_ -= dt;
  if (left_ > 1e-9) return;
  if (one_shot_) {
    running_ = false;
  } else {
    // Keeps the overshoot: a 1.0 wait at -0.25 restarts at 0.75.
    left_ += wait_seconds_;
  }
  timeout.emit();
}

}  // namespace aq
