// The fish view's feed chase, scripted pair meeting and dead float.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "aquarium/views/fish_view.hpp"

namespace aq {

namespace {

constexpr double FEED_SLOW_RADIUS = 46.0;
// Keeps a chasing fish at 28 percent of its speed or more, so it does not stall just short of the
// food.
constexpr double FEED_LEAST_FACTOR = 0.28;
constexpr double FEED_REACHED = 10.0;
constexpr double ROLE_2_PAUSE_CHANCE = 0.35;
constexpr double ROLE_3_RISE_CHANCE = 0.45;
constexpr double PAIR_LEAST_FACTOR = 0.12;
constexpr double DEAD_FLOAT_SPEED = 14.0;

struct RoleSpeed {
  double min, max;
};
// Indexed by feed role, in units per second: role 0 is the quickest and role 3 the slowest.
constexpr RoleSpeed ROLE_SPEEDS[] = {{50, 68}, {30, 44}, {24, 36}, {18, 30}};

}  // namespace

void FishView::count_down_timers(double dt) {
  for (double* timer : {&interest_timer_, &feed_retarget_timer_, &feed_pause_timer_}) {
    *timer = std::max(0.0, *timer - dt);
  }
}

// Feeding lasts only while this is called again within 0.45 seconds, as each call refills the
// interest timer. A fish already feeding keeps its present aim until the next retarget. During a
// pair event the points are stored but the chase does not start; a later call can start it.
void FishView::set_feed_targets(const std::vector<Vector2>& targets) {
  if (fish_state_ == STATE_DEAD) return;
  feed_targets_ = targets;
  interest_timer_ = FEEDING_INTEREST_DURATION;
  if (targets.empty() || context_ == CONTEXT_PAIR_EVENT) return;
  if (context_ != CONTEXT_FEED) {
    context_ = CONTEXT_FEED;
    context_target_ = feed_role_aim();
    feed_retarget_timer_ = rng_.randf_range(FEED_RETARGET_MIN_TIME, FEED_RETARGET_MAX_TIME);
    feed_speed_ = feed_role_speed();
  }
}

// The context stays on feeding, so the fish goes on to its last aim for at least 0.55 seconds
// before update_feed_context ends the chase.
void FishView::clear_feed_targets() {
  feed_targets_.clear();
  interest_timer_ = std::max(interest_timer_, FEEDING_GRACE_DURATION);
  feed_pause_timer_ = 0.0;
}

// Offsets spread the roles around a randomly chosen food point, with positive y below it. For food
// at (100, 50), role 1 drawing left, 20 and 15 aims at (80, 65). Role 3 ignores the food in 45
// percent of draws and rises instead.
Vector2 FishView::feed_role_aim() {
  if (feed_targets_.empty()) return random_top_point();
  if (feed_role_ == 3 && rng_.randf() < ROLE_3_RISE_CHANCE) return random_upper_point_from_current();
  const auto index = static_cast<size_t>(rng_.randi_range(0, static_cast<int64_t>(feed_targets_.size()) - 1));
  const Vector2 food = feed_targets_[index];
  switch (feed_role_) {
    case 0: return food + Vector2{rng_.randf_range(-10, 10), rng_.randf_range(-6, 10)};
    case 1: {
      const double side = rng_.randf() < 0.5 ? -1.0 : 1.0;
      return food + Vector2{side * rng_.randf_range(18, 38), rng_.randf_range(10, 30)};
    }
    case 2: return food + Vector2{rng_.randf_range(-44, 44), rng_.randf_range(18, 46)};
    default: return food + Vector2{rng_.randf_range(-28, 28), rng_.randf_range(28, 58)};
  }
}

double FishView::feed_role_speed() {
  const RoleSpeed& speed = ROLE_SPEEDS[std::clamp(feed_role_, 0, 3)];
  return rng_.randf_range(speed.min, speed.max);
}

void FishView::retarget_feed() {
  context_target_ = feed_role_aim();
  feed_retarget_timer_ = rng_.randf_range(FEED_RETARGET_MIN_TIME, FEED_RETARGET_MAX_TIME);
  feed_speed_ = feed_role_speed();
  if (feed_role_ == 2 && rng_.randf() < ROLE_2_PAUSE_CHANCE) feed_pause_timer_ = rng_.randf_range(0.12, 0.34);
}

// Lost interest is tested first, so a pause cannot keep the chase alive. With no food left there
// is no retargeting, and the old aim is kept through the grace time.
void FishView::update_feed_context(double dt) {
  if (interest_timer_ <= 0.0) {
    clear_context();
    pick_recovery_behavior();
    return;
  }
  if (feed_pause_timer_ > 0.0) {
    brake(dt);
    return;
  }
  if (!feed_targets_.empty() &&
      (feed_retarget_timer_ <= 0.0 || views::distance(position(), context_target_) < FEED_REACHED)) {
    retarget_feed();
  }
  // An offset can push the aim out of the swim area; a top point then replaces it for this step.
  const Vector2 aim = views::inside(swim_polygon_, context_target_) ? context_target_ : random_top_point();
  soft_steer(aim, feed_speed_, FEED_SLOW_RADIUS, FEED_LEAST_FACTOR, dt);
}

void FishView::clear_context() {
  context_ = CONTEXT_NORMAL;
  scripted_timer_ = 0.0;
  pair_elapsed_ = 0.0;
  pair_pulse_ = 1.0;
  pair_reached_ = false;
  pair_hold_elapsed_ = 0.0;
  pair_hold_duration_ = PAIR_HOLD_TIME;
}

// The lower limits matter: process runs the event only while the timer is above zero, so a zero
// duration would leave the pair context set with nothing to clear it, and set_feed_targets would
// keep refusing to start a chase.
void FishView::play_pair_event(Vector2 target_point, double duration, double speed, double hold_time) {
  if (fish_state_ == STATE_DEAD) return;
  context_ = CONTEXT_PAIR_EVENT;
  scripted_target_ = target_point;
  scripted_timer_ = std::max(duration, 0.1);
  scripted_speed_ = std::max(speed, 1.0);
  pair_elapsed_ = 0.0;
  pair_pulse_ = 1.0;
  pair_reached_ = false;
  pair_hold_elapsed_ = 0.0;
  pair_hold_duration_ = std::max(hold_time, 0.1);
}

// The duration covers approach and hold together, and whichever limit comes first ends the event.
// With the defaults, arriving after 1 second ends it at 3.6, while arriving after 4 ends it at 5.
// Once reached, the fish is no longer steered and holds its place.
void FishView::update_pair_event(double dt) {
  scripted_timer_ -= dt;
  pair_elapsed_ += dt;
  if (!pair_reached_) {
    soft_steer(scripted_target_, scripted_speed_, PAIR_APPROACH_SLOW_RADIUS, PAIR_LEAST_FACTOR, dt);
    if (views::distance(position(), scripted_target_) <= PAIR_HOLD_DISTANCE) {
      pair_reached_ = true;
      pair_hold_elapsed_ = 0.0;
    }
  } else {
    pair_hold_elapsed_ += dt;
  }
  // The picture swells by up to 10 percent while holding, but only 2.2 percent, and more slowly,
  // on the way.
  pair_pulse_ = pair_reached_ ? 1.0 + PAIR_PULSE_AMOUNT * std::sin(pair_elapsed_ * PAIR_PULSE_SPEED)
                              : 1.0 + 0.22 * PAIR_PULSE_AMOUNT * std::sin(pair_elapsed_ * 0.38 * PAIR_PULSE_SPEED);
  if (scripted_timer_ <= 0.0 || (pair_reached_ && pair_hold_elapsed_ >= pair_hold_duration_)) {
    finish_scripted_context();
  }
}

void FishView::finish_scripted_context() {
  clear_context();
  pick_recovery_behavior();
}

// Clearing the context first ends any chase or pair event. The huge time left is also the mark by
// which sync_runtime_data recognises a revived fish.
void FishView::enter_dead_surface_state() {
  clear_context();
  behavior_ = BEHAVIOR_PAUSE;
  behavior_time_left_ = DEAD_PAUSE_SECONDS;
  move_speed_ = 0.0;
  dead_surface_point_ = resolve_dead_surface_point();
  target_point_ = dead_surface_point_;
  visual_root_->set_position({});
  visual_root_->set_rotation(0.0);
}

// Keeps x within the middle 76 percent of the box, then tries ten heights from 5 to 36.5 percent
// below its top. In a box 200 high from y 0 these are 10, 17, 24 and so on to 73, and the highest
// one inside wins.
Vector2 FishView::resolve_dead_surface_point() {
  const views::Box box = views::bounding_box(swim_polygon_);
  if (box.width() == 0.0 && box.height() == 0.0) return position();
  const double x = std::clamp(position().x, box.min_x + 0.12 * box.width(), box.min_x + 0.88 * box.width());
  for (int k = 0; k < 10; ++k) {
    const Vector2 candidate{x, box.min_y + box.height() * (0.05 + 0.035 * k)};
    if (views::inside(swim_polygon_, candidate)) return candidate;
  }
  return random_top_point();
}

void FishView::update_dead_surface_behavior(double dt) {
  // A zero vector counts as not yet resolved.
  if (dead_surface_point_ == Vector2{}) dead_surface_point_ = resolve_dead_surface_point();
  steer(dead_surface_point_, DEAD_FLOAT_SPEED, dt);
  // The three different rates keep drift, bob and the tilt of up to 2 degrees from moving in step.
  visual_root_->set_position({1.1 * std::sin(0.33 * hover_phase_), 0.75 * std::sin(0.75 * hover_phase_)});
  visual_root_->set_rotation(2.0 * std::sin(0.48 * hover_phase_) * std::numbers::pi / 180.0);
  visual_root_->set_scale(base_visual_scale_);
}

}  // namespace aq
