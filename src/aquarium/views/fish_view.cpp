/*
 * Moves one fish step by step: setup seeds the generator and starts a first behaviour,
 * sync_runtime_data takes later changes, and process does the motion. Each unpaused step eases the
 * scale, then lets the dead float, pair event, feeding or idle swimming steer through the shared
 * velocity_. Idle swimming goes from hunger mode to a behaviour row to a target point drawn from
 * the swim polygon. The node's position is the fish's logical place, while bob, sway, pulse and
 * mirroring touch only the visual root. Until the polygon has three points, process eases the
 * scale but does not swim.
 */
#include "aquarium/views/fish_view.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

#include "aquarium/views/fish_seed.hpp"
#include "aquarium/views/view_assets.hpp"
#include "base/log.hpp"
#include "engine/draw/sprite.hpp"
#include "rules/assets/file_asset_lookup.hpp"
#include "rules/fish/fish_factory.hpp"

namespace aq {

namespace {

constexpr const char* STAGE_NAMES[] = {"fry", "adult", "weak", "dead"};
constexpr double SCALE_EASE_PER_SECOND = 0.6;
constexpr double HOVER_RATE = 2.2;
constexpr double BOB_AMPLITUDE = 1.8;
constexpr double TARGET_REACHED = 8.0;
// At 60 steps a second this is 7.2 units per second sideways; slower drift keeps the old facing,
// so small wobbles do not flip the picture.
constexpr double FACING_THRESHOLD = 0.12;  // per frame
constexpr double RETURN_SPEED = 20.0;
// A fixed 1.76 units per second of velocity change for each call, whatever dt is.
constexpr double RETURN_STEP_PER_FRAME = FishView::MOTION_ACCELERATION * 0.016;
const Color DEAD_UNDERLAY{0.65, 0.65, 0.65, 1.0};
const Color DEAD_TOP{0.82, 0.82, 0.82, 1.0};

// Only the exact text "male" counts as male; an empty or differently cased value becomes female.
std::string normalized_sex(const std::string& sex) { return sex == "male" ? "male" : "female"; }

// The clamp keeps the array index valid: state 7 reads as dead and -1 as fry.
std::string stage_name(int state) { return STAGE_NAMES[std::clamp(state, 0, 3)]; }

}  // namespace

FishView::FishView(std::string name) : Node2D(std::move(name)) {
  visual_root_ = &add<Node2D>("VisualRoot");
  underlay_ = &visual_root_->add<Sprite>("Underlay");
  top_ = &visual_root_->add<Sprite>("Top");
  base_visual_scale_ = visual_root_->scale();
}

// The generator must be seeded before the first draw, and the order of the draws is part of a
// fish's habits: adding or moving one changes all later choices for the same id. An empty id is
// seeded from the clock instead, so such a fish differs between runs.
void FishView::setup(const std::string& asset_dir, int state, const views::Polygon2& swim_polygon, Color tint,
                     const std::string& fish_uid, double hunger_value, const std::string& sex) {
  asset_dir_ = asset_dir;
  sex_ = normalized_sex(sex);
  fish_state_ = state;
  swim_polygon_ = swim_polygon;
  tint_ = tint;
  fish_uid_ = fish_uid;
  set_hunger(hunger_value);
  // Starting from the present scale means no easing happens until sync_runtime_data gives another
  // target.
  target_scale_ = scale();
  const std::string seed_text = fish_uid.empty() ? std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) : fish_uid;
  rng_.seed(views::abs_hash(seed_text));
  hover_phase_ = rng_.randf_range(0.0, 2.0 * std::numbers::pi);
  feed_role_ = static_cast<int>(rng_.randi_range(0, 3));
  feed_retarget_timer_ = rng_.randf_range(0.1, 0.6);
  feed_pause_timer_ = 0.0;
  apply_textures();
  if (fish_state_ == STATE_DEAD) {
    enter_dead_surface_state();
    return;
  }
  pick_new_behavior(true);
}

// Differences are worked out first, because the assignments below overwrite the old values they
// are compared with. A new hunger value does not interrupt the running behaviour; it counts from
// the next pick.
void FishView::sync_runtime_data(const std::string& asset_dir, int state, const views::Polygon2& swim_polygon,
                                 Color tint, double hunger_value, double local_scale, const std::string& sex) {
  const bool stage_changed = state != fish_state_;
  const bool reapply = stage_changed || asset_dir != asset_dir_ || !(tint == tint_) || normalized_sex(sex) != sex_;
  asset_dir_ = asset_dir;
  sex_ = normalized_sex(sex);
  swim_polygon_ = swim_polygon;
  tint_ = tint;
  set_hunger(hunger_value);
  target_scale_ = {local_scale, local_scale};
  if (stage_changed) {
    // Only the dead float's pause has this much time left, as ordinary pauses last at most 4
    // seconds. It has to be read before the behaviour is replaced.
    const bool was_floating = behavior_ == BEHAVIOR_PAUSE && behavior_time_left_ > 1000.0;
    fish_state_ = state;
    if (state == STATE_DEAD) {
      enter_dead_surface_state();
    } else if (was_floating) {
      pick_recovery_behavior();
    }
  }
  if (reapply) apply_textures();
  if (swim_polygon_.size() >= 3 && !views::inside(swim_polygon_, position())) {
    target_point_ = views::polygon_center(swim_polygon_);
  }
}

// The limits are inclusive: 12 is exhausted, 12.1 to 35 hungry, and 105 or more overfed.
int FishView::resolve_hunger_mode(double h) {
  if (h <= 12.0) return HUNGER_MODE_EXHAUSTED;
  if (h <= 35.0) return HUNGER_MODE_HUNGRY;
  if (h >= 105.0) return HUNGER_MODE_OVERFED;
  return HUNGER_MODE_NORMAL;
}

// NaN and infinity become 100, which gives the normal mode; finite values are held to 0 to 110.
void FishView::set_hunger(double hunger_value) {
  hunger_value_ = std::isfinite(hunger_value) ? std::clamp(hunger_value, 0.0, 110.0) : 100.0;
  hunger_mode_ = resolve_hunger_mode(hunger_value_);
}

void FishView::apply_textures() {
  // The stored pointers must still be the children found by name; otherwise the layers keep their
  // pictures and colours.
  if (visual_root_->find_child("Underlay") != underlay_ || visual_root_->find_child("Top") != top_) {
    log::warn_line("FishView textures skipped: Underlay/Top is not ready.");
    return;
  }
  Record description = Record::object();
  description["species_id"] = "";
  description["asset_dir"] = asset_dir_;
  description["sex"] = sex_;
  description["state"] = stage_name(fish_state_);
  const FishTexturePair pair =
      FishFactory::get_fish_texture_pair(description, FileAssetLookup(), stage_name(fish_state_));
  // The pair's overlay goes on the underlay sprite and its base on the top sprite. The tint
  // colours only the underlay, and a dead fish ignores it for two greys.
  underlay_->set_texture(pair.overlay ? views::load_texture(*this, *pair.overlay) : nullptr);
  top_->set_texture(pair.base ? views::load_texture(*this, *pair.base) : nullptr);
  const bool dead = fish_state_ == STATE_DEAD;
  Color colour = tint_;
  colour.a = 1.0;
  underlay_->set_modulate(dead ? DEAD_UNDERLAY : colour);
  top_->set_modulate(dead ? DEAD_TOP : Color{});
}

// The phase advances before the dead branch because the float's sway is computed from it too. A
// dead fish returns early, so the boundary correction, bob and facing below apply to living fish
// only.
void FishView::process(double dt) {
  if (paused_) return;
  count_down_timers(dt);
  const Vector2 eased = views::move_toward(scale(), target_scale_, SCALE_EASE_PER_SECOND * dt);
  set_scale(eased);
  if (swim_polygon_.size() < 3) return;
  hover_phase_ += HOVER_RATE * dt;
  if (fish_state_ == STATE_DEAD) {
    update_dead_surface_behavior(dt);
    return;
  }
  // Facing is judged by the distance really covered in this step, so the position is kept before
  // any steering.
  const Vector2 before = position();
  if (context_ == CONTEXT_PAIR_EVENT && scripted_timer_ > 0.0) {
    update_pair_event(dt);
  } else {
    pair_pulse_ = 1.0;
    if (context_ == CONTEXT_FEED) {
      update_feed_context(dt);
    } else {
      update_normal_behavior(dt);
    }
  }
  correct_position_if_outside();
  apply_hover_offset();
  update_facing(position() - before);
}

// ---- idle behaviours ----

void FishView::update_normal_behavior(double dt) {
  behavior_time_left_ -= dt;
  // An expired behaviour is replaced before the test below, so the new one already acts in this
  // step.
  if (behavior_time_left_ <= 0.0) pick_new_behavior(false);
  if (behavior_ == BEHAVIOR_IDLE_HOVER || behavior_ == BEHAVIOR_PAUSE) {
    brake(dt);
    return;
  }
  steer(target_point_, move_speed_, dt);
  if (views::distance(position(), target_point_) < TARGET_REACHED) pick_new_behavior(false);
}

// Normal mode gives each of the ten rows an equal chance. The other modes weight rows by roll
// bands: exhausted rolls 0 to 4, where 0 to 2 pause and 3 or 4 glide, so a pause comes three times
// in five. Bands must stay in rising order, since the first one that reaches the roll wins.
void FishView::pick_new_behavior(bool initial) {
  static const BehaviorRow NORMAL[] = {
      {BEHAVIOR_IDLE_HOVER, 1.2, 2.6, 0, 0, Aim::Own},      {BEHAVIOR_WANDER, 2.2, 4.0, 18, 26, Aim::Anywhere},
      {BEHAVIOR_SLOW_GLIDE, 2.8, 4.4, 10, 16, Aim::Anywhere}, {BEHAVIOR_ASCEND, 1.6, 3.0, 18, 24, Aim::Above},
      {BEHAVIOR_DESCEND, 1.6, 3.0, 18, 24, Aim::Below},      {BEHAVIOR_SURFACE_GLIDE, 2.0, 3.2, 16, 22, Aim::Top},
      {BEHAVIOR_DART, 0.6, 1.2, 40, 68, Aim::Anywhere},      {BEHAVIOR_EDGE_DRIFT, 2.0, 3.6, 14, 20, Aim::Edge},
      {BEHAVIOR_PAUSE, 0.9, 2.0, 0, 0, Aim::Own},            {BEHAVIOR_MEANDER, 2.4, 3.8, 16, 21, Aim::Middle},
  };
  // Per hunger mode: the roll's upper end and, for each outcome band, its last roll and row.
  struct Band {
    int last_roll;
    BehaviorRow row;
  };
  static const std::vector<Band> EXHAUSTED = {{2, {BEHAVIOR_PAUSE, 2.2, 4.0, 0, 0, Aim::Own}},
                                              {4, {BEHAVIOR_SLOW_GLIDE, 2.8, 4.8, 5, 9, Aim::Low}}};
  static const std::vector<Band> HUNGRY = {{1, {BEHAVIOR_DART, 0.45, 0.95, 48, 76, Aim::Anywhere}},
                                           {2, {BEHAVIOR_ASCEND, 1.0, 1.8, 26, 38, Aim::Above}},
                                           {3, {BEHAVIOR_DESCEND, 1.0, 1.8, 26, 38, Aim::Below}},
                                           {5, {BEHAVIOR_MEANDER, 1.4, 2.6, 22, 32, Aim::Middle}}};
  static const std::vector<Band> OVERFED = {{1, {BEHAVIOR_PAUSE, 1.8, 3.4, 0, 0, Aim::Own}},
                                            {4, {BEHAVIOR_SLOW_GLIDE, 3.0, 5.0, 7, 12, Aim::Anywhere}}};
  if (hunger_mode_ == HUNGER_MODE_NORMAL) {
    start_behavior(NORMAL[rng_.randi_range(0, 9)]);
  } else {
    const auto& bands = hunger_mode_ == HUNGER_MODE_EXHAUSTED ? EXHAUSTED
                        : hunger_mode_ == HUNGER_MODE_HUNGRY  ? HUNGRY
                                                              : OVERFED;
    const int roll = static_cast<int>(rng_.randi_range(0, bands.back().last_roll));
    for (const Band& band : bands) {
      if (roll <= band.last_roll) {
        start_behavior(band.row);
        break;
      }
    }
  }
  // Only the first pick may jump the fish inside; later, correct_position_if_outside leads it back
  // by swimming.
  if (initial && !views::inside(swim_polygon_, position())) set_position(random_point_in_polygon());
}

// Rows aimed at the fish's own place draw no speed and no point, as update_normal_behavior only
// brakes for them.
void FishView::start_behavior(const BehaviorRow& row) {
  behavior_ = row.behavior;
  behavior_time_left_ = rng_.randf_range(row.min_seconds, row.max_seconds);
  if (row.aim == Aim::Own) {
    move_speed_ = 0.0;
    target_point_ = position();
    return;
  }
  move_speed_ = rng_.randf_range(row.min_speed, row.max_speed);
  target_point_ = aim_point(row.aim);
}

// Used after feeding, a pair event or a revival. Leftover velocity is cut to the new gliding speed
// with its direction kept, so 60 becomes 12 if 12 was drawn; a resting fish skips the division
// because the drawn speed is at least 10. The rotation reset removes the dead float's tilt.
void FishView::pick_recovery_behavior() {
  behavior_ = BEHAVIOR_SLOW_GLIDE;
  behavior_time_left_ = rng_.randf_range(1.2, 2.1);
  move_speed_ = rng_.randf_range(10.0, 16.0);
  target_point_ = random_nearby_point();
  const double speed = views::length(velocity_);
  if (speed > move_speed_) velocity_ = velocity_ * (move_speed_ / speed);
  visual_root_->set_rotation(0.0);
}

Vector2 FishView::aim_point(Aim aim) {
  switch (aim) {
    case Aim::Own: return position();
    case Aim::Anywhere: return random_point_in_polygon();
    case Aim::Above: return random_upper_point_from_current();
    case Aim::Below: return random_lower_point_from_current();
    case Aim::Top: return random_top_point();
    case Aim::Edge: return random_edge_point();
    case Aim::Middle: return random_mid_band_point();
    case Aim::Low: return random_low_band_point();
    case Aim::Nearby: return random_nearby_point();
  }
  return position();
}

// ---- steering ----

void FishView::steer(Vector2 target, double speed, double dt) {
  const Vector2 gap = target - position();
  if (gap.x * gap.x + gap.y * gap.y <= 0.001) {
    brake(dt);
    return;
  }
  const Vector2 desired = gap * (speed / views::length(gap));
  velocity_ = views::move_toward(velocity_, desired, MOTION_ACCELERATION * dt);
  set_position(position() + velocity_ * dt);
}

// Inside the slow radius the speed falls with distance, but not below the least share. With radius
// 46 and least 0.28, a distance of 23 halves the speed, while 5 gives 0.28 rather than 0.11.
void FishView::soft_steer(Vector2 target, double speed, double slow_radius, double least, double dt) {
  const double d = views::distance(position(), target);
  if (d <= 0.001) {
    brake(dt);
    return;
  }
  if (slow_radius > 0.001 && d < slow_radius) speed *= std::max(least, d / slow_radius);
  steer(target, speed, dt);
}

void FishView::brake(double dt) {
  velocity_ = views::move_toward(velocity_, {}, MOTION_ACCELERATION * dt);
  set_position(position() + velocity_ * dt);
}

// Changes velocity and idle target, not position, so the fish swims back without a jump. A fish
// exactly at the centre has no direction to go and is slowed towards rest.
void FishView::correct_position_if_outside() {
  if (views::inside(swim_polygon_, position())) return;
  const Vector2 center = views::polygon_center(swim_polygon_);
  const Vector2 gap = center - position();
  const double d = views::length(gap);
  const Vector2 desired = d > 1e-9 ? gap * (RETURN_SPEED / d) : Vector2{};
  velocity_ = views::move_toward(velocity_, desired, RETURN_STEP_PER_FRAME);
  target_point_ = center;
}

void FishView::apply_hover_offset() {
  const bool holding = context_ == CONTEXT_PAIR_EVENT && pair_reached_;
  const double sway = holding ? PAIR_SWAY_AMOUNT * std::sin(pair_elapsed_ * PAIR_SWAY_SPEED) : 0.0;
  visual_root_->set_position({sway, std::sin(hover_phase_) * BOB_AMPLITUDE});
}

// The picture is mirrored when facing right and unmirrored when facing left. Scale is rebuilt from
// the base each time, so pulses do not accumulate.
void FishView::update_facing(Vector2 moved) {
  if (std::abs(moved.x) >= FACING_THRESHOLD) facing_right_ = moved.x > 0.0;
  const Vector2 s = base_visual_scale_ * pair_pulse_;
  visual_root_->set_scale({facing_right_ ? -s.x : s.x, s.y});
}

// ---- random points ----

std::optional<Vector2> FishView::draw_band(double from_share, double to_share, int tries) {
  const views::Box box = views::bounding_box(swim_polygon_);
  return views::draw_inside(swim_polygon_, rng_, box.min_x, box.max_x, box.min_y + box.height() * from_share,
                            box.min_y + box.height() * to_share, tries);
}

Vector2 FishView::random_point_in_polygon() {
  if (swim_polygon_.size() < 3) return {};
  return draw_band(0.0, 1.0, 48).value_or(views::polygon_center(swim_polygon_));
}

Vector2 FishView::random_nearby_point() {
  if (swim_polygon_.size() < 3) return position();
  const Vector2 p = position();
  return views::draw_inside(swim_polygon_, rng_, p.x - 72, p.x + 72, p.y - 44, p.y + 44, 16)
      .value_or(views::polygon_center(swim_polygon_));
}

Vector2 FishView::random_top_point() {
  if (auto p = draw_band(0.0, 0.25, 32)) return *p;
  return random_point_in_polygon();
}

// Equal x limits fix the column 12 units in from one side, leaving only the height random. Where
// the polygon does not reach that column, any inside point will do.
Vector2 FishView::random_edge_point() {
  const views::Box box = views::bounding_box(swim_polygon_);
  const double x = rng_.randf() < 0.5 ? box.min_x + 12.0 : box.max_x - 12.0;
  if (auto p = views::draw_inside(swim_polygon_, rng_, x, x, box.min_y, box.max_y, 32)) return *p;
  return random_point_in_polygon();
}

Vector2 FishView::random_mid_band_point() {
  if (auto p = draw_band(0.25, 0.75, 32)) return *p;
  return random_point_in_polygon();
}

// Smaller y is higher up, so the search runs from the box top to the fish. A fish already near the
// top may find nothing and takes the top quarter instead.
Vector2 FishView::random_upper_point_from_current() {
  const views::Box box = views::bounding_box(swim_polygon_);
  if (auto p = views::draw_inside(swim_polygon_, rng_, box.min_x, box.max_x, box.min_y, position().y, 32)) return *p;
  return random_top_point();
}

Vector2 FishView::random_lower_point_from_current() {
  const views::Box box = views::bounding_box(swim_polygon_);
  if (auto p = views::draw_inside(swim_polygon_, rng_, box.min_x, box.max_x, position().y, box.max_y, 32)) return *p;
  return random_point_in_polygon();
}

// The fallbacks widen step by step: low band, anywhere below the fish, anywhere inside, and
// finally the polygon's centre.
Vector2 FishView::random_low_band_point() {
  if (auto p = draw_band(0.68, 0.93, 48)) return *p;
  return random_lower_point_from_current();
}

}  // namespace aq
