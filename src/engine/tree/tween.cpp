/*
 * Plays a list of steps one after another, each a group of tracks that run side by side. The
 * builder methods make tracks and append() decides whether each joins the last group or starts a
 * new one. step() then adds time, applies the current group and moves on once its longest track is
 * over. Everything stops without the finished signal when the owner is gone or the tween is
 * killed.
 */
#include "engine/tree/tween.hpp"

#include <algorithm>

#include "engine/core/node.hpp"
#include "engine/tree/tween_property_access.hpp"

namespace aq {

namespace {
constexpr double END_EPSILON = 1e-9;  // sums of fixed steps land a hair short of round times
}

Tween& Tween::append(Track track) {
  // The very first track starts a group even after parallel(). That request covers one append
  // only, while set_parallel() holds until it is turned off or chain() is called.
  const bool join = (join_next_ || all_parallel_) && !steps_.empty();
  if (join) {
    steps_.back().push_back(std::move(track));
  } else {
    steps_.push_back({std::move(track)});
  }
  join_next_ = false;
  return *this;
}

Tween& Tween::tween_property(Node& target, TweenProperty property, TweenValue to, double seconds, Ease ease) {
  Track t;
  t.kind = Track::Kind::Property;
  t.target = target.anchor();
  t.property = property;
  t.to = to;
  t.seconds = std::max(0.0, seconds);
  t.ease = ease;
  return append(std::move(t));
}

Tween& Tween::tween_property_from(Node& target, TweenProperty property, TweenValue from, TweenValue to,
                                  double seconds, Ease ease) {
  tween_property(target, property, to, seconds, ease);
  // append() puts the new track last in the last group in both of its branches, so this is the one
  // just made.
  Track& t = steps_.back().back();
  t.from = from;
  t.fixed_from = true;
  return *this;
}

Tween& Tween::tween_method(std::function<void(double)> fn, double from, double to, double seconds, Ease ease) {
  Track t;
  t.kind = Track::Kind::Method;
  t.method = std::move(fn);
  t.from = from;
  t.to = to;
  t.seconds = std::max(0.0, seconds);
  t.ease = ease;
  return append(std::move(t));
}

Tween& Tween::tween_interval(double seconds) {
  Track t;
  t.kind = Track::Kind::Interval;
  // An interval joined to a group only lengthens it: 1.0 s beside a 0.3 s fade holds the next step
  // back until 1.0 s.
  t.seconds = std::max(0.0, seconds);
  return append(std::move(t));
}

Tween& Tween::tween_callback(std::function<void()> fn) {
  Track t;
  t.kind = Track::Kind::Callback;
  t.callback = std::move(fn);
  return append(std::move(t));
}

Tween& Tween::parallel() {
  join_next_ = true;
  return *this;
}

Tween& Tween::set_parallel(bool on) {
  all_parallel_ = on;
  return *this;
}

Tween& Tween::chain() {
  all_parallel_ = false;
  join_next_ = false;
  return *this;
}

Tween& Tween::set_loops(int loops) {
  // Zero means endless, and negative counts become zero.
  loops_ = std::max(0, loops);
  return *this;
}

double Tween::step_length(size_t index) const {
  double length = 0.0;
  for (const auto& t : steps_[index]) length = std::max(length, t.seconds);
  return length;
}

void Tween::apply(Track& t, double elapsed) {
  // A track of zero length is complete at once, which also avoids dividing by zero.
  const double progress = t.seconds <= 0.0 ? 1.0 : std::min(1.0, elapsed / t.seconds);
  const double eased = apply_ease(t.ease, progress);
  switch (t.kind) {
    case Track::Kind::Property: {
      Node* node = anchor_is_live(t.target.get()) ? t.target->node : nullptr;
      if (node == nullptr) return;
      if (!t.started) {
        t.started = true;
        // The start value is read when the track first runs, not when it was built, so it picks up
        // what earlier steps left. A property that cannot be read starts at its end value.
        if (!t.fixed_from) t.from = tween_access::read(*node, t.property).value_or(t.to);
      }
      tween_access::write(*node, t.property, tween_access::lerp(t.from, t.to, eased));
      return;
    }
    case Track::Kind::Method: {
      const double a = std::get<double>(t.from);
      const double b = std::get<double>(t.to);
      if (t.method) t.method(a + (b - a) * eased);
      return;
    }
    case Track::Kind::Callback:
      // A callback beside longer tracks is applied on every step of its group, so the flag limits
      // it to one call per round.
      if (!t.called) {
        t.called = true;
        if (t.callback) t.callback();
      }
      return;
    case Track::Kind::Interval:
      return;
  }
}

void Tween::restart_steps() {
  current_ = 0;
  for (auto& group : steps_) {
    for (auto& t : group) {
      // Tracks without a fixed start read it again each round. One going to 10 from 0 finds 10 the
      // second time and stays there; tween_property_from() repeats the movement.
      t.started = false;
      t.called = false;
    }
  }
}

bool Tween::step(double dt) {
  if (killed_ || done_) return false;
  if (!anchor_is_live(owner_.get())) {
    killed_ = true;
    return false;
  }
  elapsed_ += dt;
  bool restarted = false;
  while (current_ < steps_.size()) {
    const double length = step_length(current_);
    for (auto& t : steps_[current_]) {
      // A track due within the epsilon lands exactly on its end value.
      apply(t, elapsed_ + END_EPSILON >= t.seconds ? t.seconds : elapsed_);
      // A track's callback may kill the tween or end its owner, so this is checked after each one.
      if (killed_ || !anchor_is_live(owner_.get())) return false;
    }
    if (elapsed_ + END_EPSILON < length) return true;
    // Time left over goes to the next group: with steps of 1/60 s, a 0.03 s group ends at 0.0333
    // and passes on 0.0033. The max removes the tiny negative left when the epsilon ended the
    // group early.
    elapsed_ = std::max(0.0, elapsed_ - length);
    if (++current_ < steps_.size()) continue;
    ++loops_done_;
    if (loops_ != 0 && loops_done_ >= loops_) break;
    double total = 0.0;
    for (size_t i = 0; i < steps_.size(); ++i) total += step_length(i);
    if (restarted && total < END_EPSILON) {
      restart_steps();
      return true;  // an endless loop of instant steps runs once per frame
    }
    restarted = true;
    restart_steps();
  }
  // Set before the signal, so a handler that calls step() gets false. A tween with no steps comes
  // straight here on its first step.
  done_ = true;
  finished.emit();
  return false;
}

}  // namespace aq
