#pragma once
// One-shot waits owned by the tree: after some seconds or some frames, call back unless the owner is gone.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/node_handle.hpp"

namespace aq {

// Lets the starter of a wait cancel it or read the time left.
class TimerToken {
public:
  struct State {
    double seconds_left = 0.0;
    int frames_left = 0;
    bool cancelled = false;
    bool done = false;
  };
  TimerToken() = default;
  explicit TimerToken(std::shared_ptr<State> state) : state_(std::move(state)) {}
  void cancel() {
    if (state_) state_->cancelled = true;
  }
  bool pending() const { return state_ && !state_->cancelled && !state_->done; }
  double seconds_left() const { return state_ ? state_->seconds_left : 0.0; }

private:
  std::shared_ptr<State> state_;
};

class TreeTimers {
public:
  TimerToken after_seconds(double seconds, std::shared_ptr<NodeAnchor> owner, std::function<void()> fn);
  TimerToken after_frames(int frames, std::shared_ptr<NodeAnchor> owner, std::function<void()> fn);
  // Brackets a fixed step of the tree: a wait started inside a step counts from the next one.
  void begin_step() {
    ++serial_;
    in_step_ = true;
  }
  void end_step() { in_step_ = false; }
  // Advances every wait by one fixed step and runs those that came due, in the order they started.
  void step(double dt);
  void clear() { waits_.clear(); }
  size_t pending_count() const { return waits_.size(); }

private:
  struct Wait {
    std::shared_ptr<TimerToken::State> state;
    std::shared_ptr<NodeAnchor> owner;
    bool guarded = false;
    bool by_frames = false;
    std::function<void()> fn;
    uint64_t born = 0;
  };
  TimerToken add(Wait wait);
  std::vector<Wait> waits_;
  uint64_t serial_ = 0;
  bool in_step_ = false;
};

}  // namespace aq
