/*
 * Keeps one-shot waits in starting order and counts them down by seconds or frames. Each wait
 * shares its state with the token handed out, so a cancel through the token is seen at the next
 * step, which drops the wait.
 */
#include "engine/core/tree_timers.hpp"

#include <algorithm>

namespace aq {

namespace {
constexpr double DUE_EPSILON = 1e-9;  // sums of fixed steps land a hair short of round times
}

TimerToken TreeTimers::add(Wait wait) {
  TimerToken token(wait.state);
  // Inside a step the wait carries the current serial, which makes step() skip it; outside, the
  // previous one, so it counts at once.
  wait.born = in_step_ ? serial_ : serial_ - 1;
  waits_.push_back(std::move(wait));
  return token;
}

TimerToken TreeTimers::after_seconds(double seconds, std::shared_ptr<NodeAnchor> owner, std::function<void()> fn) {
  auto state = std::make_shared<TimerToken::State>();
  state->seconds_left = seconds;
  const bool guarded = owner != nullptr;
  return add({state, std::move(owner), guarded, false, std::move(fn)});
}

TimerToken TreeTimers::after_frames(int frames, std::shared_ptr<NodeAnchor> owner, std::function<void()> fn) {
  auto state = std::make_shared<TimerToken::State>();
  // Zero or negative frames still wait one step.
  state->frames_left = std::max(frames, 1);
  const bool guarded = owner != nullptr;
  return add({state, std::move(owner), guarded, true, std::move(fn)});
}

void TreeTimers::step(double dt) {
  std::vector<Wait> due;
  for (auto it = waits_.begin(); it != waits_.end();) {
    if (it->born == serial_) {  // started during this step: its first step is the next one
      ++it;
      continue;
    }
    auto& state = *it->state;
    if (it->by_frames) {
      --state.frames_left;
    } else {
      state.seconds_left -= dt;
    }
    const bool ready = it->by_frames ? state.frames_left <= 0 : state.seconds_left <= DUE_EPSILON;
    if (state.cancelled || ready) {
      state.seconds_left = std::max(0.0, state.seconds_left);
      if (!state.cancelled) due.push_back(std::move(*it));
      it = waits_.erase(it);
    } else {
      ++it;
    }
  }
  // Callbacks run only after the scan, because one that starts a wait grows waits_ and would
  // invalidate the iterator.
  for (auto& wait : due) {
    wait.state->done = true;
    // A freed owner silences the callback, yet the token already reads as done.
    if (wait.guarded && !anchor_is_live(wait.owner.get())) continue;
    if (wait.fn) wait.fn();
  }
}

}  // namespace aq
