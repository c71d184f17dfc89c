/*
 * Runs one feeding session, from pointer input to the food points it emits. Input handling records
 * the pointer, adds up the shaken distance and pours the bursts of a press; process() then moves
 * the bottle, turns shaking and holding into further bursts, steps the particles and emits the
 * points. A particle begins under the air rules and changes once to the water rules when its path
 * meets the polygon. Nothing is poured, stepped or drawn until start_feeding() succeeds, and
 * stop_feeding() clears the session again.
 */
#include "aquarium/views/aquarium_feeding_overlay.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "aquarium/views/view_assets.hpp"
#include "base/log.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/draw/texture.hpp"
#include "engine/input/touch_screen.hpp"
#include "engine/tree/scene_tree.hpp"
#include "platform/aquarium_audio_service.hpp"

namespace aq {

namespace {

constexpr int PATH_SAMPLES = 6;
constexpr double MIN_SHAKE_STEP = 1.5;
constexpr double BELOW_WATER_DROP = 30.0;
constexpr double VIEWPORT_MARGIN = 80.0;
constexpr double FADED_OUT_ALPHA = 0.02;

}  // namespace

AquariumFeedingOverlay::AquariumFeedingOverlay(std::string name)
    : Node2D(std::move(name)), touch_device_(os::has_touchscreen()),
      random_(static_cast<uint64_t>(std::random_device{}())) {
  // With relative depth off, 1000 counts by itself and is not added to the parent's depth.
  set_z_relative(false);
  set_z_index(1000);
  set_visible(false);
  bottle_ = &add<Sprite>("BottleRect");
  bottle_->set_visible(false);
}

void AquariumFeedingOverlay::ready() {
  tree()->add_input_watcher(*this, [this](InputEvent& event) { handle_input(event); });
}

void AquariumFeedingOverlay::on_exit_tree() {
  // An overlay that is not feeding must leave the pointer and the sound alone.
  if (!active_) return;
  if (auto* sound = views::audio()) sound->stop_feed_pour_loop();
  set_system_pointer_visible(true);
}

void AquariumFeedingOverlay::set_system_pointer_visible(bool visible) {
  if (tree() != nullptr) tree()->cursor().set_visible(visible);
}

// Both checks come before any change, so a refused start leaves the previous state intact. The
// empty list emitted at the end lets listeners drop targets from an earlier session.
bool AquariumFeedingOverlay::start_feeding(const views::Polygon2& screen_swim_polygon) {
  if (!feed_bottle_texture) {
    log::warn_line("FeedingOverlay: не назначена feed_bottle_texture.");
    return false;
  }
  if (screen_swim_polygon.size() < 3) {
    log::warn_line("FeedingOverlay: пустой screen_swim_polygon.");
    return false;
  }
  water_polygon_ = screen_swim_polygon;
  particles_.clear();
  consumed_once_ = false;
  pointer_down_ = false;
  // Read before place_bottle(), so the bottle first appears at the current pointer and not where
  // the last session ended.
  if (tree() != nullptr) pointer_ = tree()->input().pointer_position();
  if (auto* sound = views::audio_for(*this)) sound->stop_care_loops();
  active_ = true;
  set_visible(true);
  set_system_pointer_visible(false);
  bottle_->set_texture(feed_bottle_texture);
  bottle_->set_centered(true);
  bottle_->set_rotation(bottle_rotation_degrees * std::numbers::pi / 180.0);
  bottle_->set_scale({bottle_scale, bottle_scale});
  bottle_->set_visible(true);
  place_bottle();
  feeding_started.emit();
  food_points_changed.emit({});
  return true;
}

void AquariumFeedingOverlay::stop_feeding() {
  // A second call does nothing, so feeding_stopped is emitted once per session. The state is
  // cleared before the signals, and listeners already see is_active() as false.
  if (!active_) return;
  if (auto* sound = views::audio_for(*this)) sound->stop_feed_pour_loop();
  active_ = false;
  pointer_down_ = false;
  particles_.clear();
  water_polygon_.clear();
  consumed_once_ = false;
  set_visible(false);
  bottle_->set_visible(false);
  set_system_pointer_visible(true);
  food_points_changed.emit({});
  feeding_stopped.emit();
}

// The offset is added as it stands, without the bottle's rotation or scale. By default a pointer
// at (400, 300) puts the bottle at (470, 220) and the mouth at (470, 274).
Vector2 AquariumFeedingOverlay::mouth_point() const { return bottle_->position() + bottle_emit_offset; }

void AquariumFeedingOverlay::place_bottle() { bottle_->set_position(pointer_ + bottle_cursor_offset); }

// ---- input ----

void AquariumFeedingOverlay::handle_input(InputEvent& event) {
  if (!active_) return;
  const bool button = (event.kind == InputKind::MouseButton && event.button == MOUSE_LEFT) ||
                      event.kind == InputKind::TouchPress || event.kind == InputKind::TouchRelease;
  if (button) {
    pointer_down_ = event.pressed || event.kind == InputKind::TouchPress;
    if (event.kind == InputKind::TouchRelease) pointer_down_ = false;
    // Moving the last sample along keeps the jump to a newly pressed place from counting as
    // shaking.
    pointer_ = last_sample_ = event.position;
    shake_accumulator_ = hold_accumulator_ = 0.0;
    if (pointer_down_) {
      // A press pours at once, without waiting for shake or hold: two bursts of four particles by
      // default, as far as the limits allow.
      for (int i = 0; i < tap_burst_count; ++i) spawn_particle_burst();
    } else if (auto* sound = views::audio_for(*this)) {
      sound->stop_feed_pour_loop();
    }
    return;
  }
  if (event.kind == InputKind::MouseMotion) {
    // A drag with the button held counts as pouring even if no press event came before it.
    if ((event.button_mask & 1u) != 0) pointer_down_ = true;
    add_pointer_movement(event.position);
    pointer_ = event.position;
  } else if (event.kind == InputKind::TouchDrag) {
    pointer_down_ = true;
    add_pointer_movement(event.position);
    pointer_ = event.position;
  }
}

void AquariumFeedingOverlay::add_pointer_movement(Vector2 to) {
  // The zero point stands for "no sample yet", so the first movement just sets the starting place.
  if (last_sample_ == Vector2{}) {
    last_sample_ = to;
    return;
  }
  const double d = views::distance(last_sample_, to);
  last_sample_ = to;
  // The sample has already moved on, so steps made with the pointer up, or shorter than 1.5, are
  // dropped and not saved for later.
  if (!pointer_down_ || d < MIN_SHAKE_STEP) return;
  shake_accumulator_ += d;
}

// The same mouse position may arrive both by event and by the polling in process(). The second
// report then measures zero distance, so shaking is not counted twice.
void AquariumFeedingOverlay::move_pointer(Vector2 to) {
  add_pointer_movement(to);
  pointer_ = to;
}

// ---- particles ----

void AquariumFeedingOverlay::spawn_particle_burst() {
  bool born = false;
  // The spawn call has to stand before "|| born"; the other way round, the first success would
  // skip the remaining particles.
  for (int i = 0; i < particles_per_burst; ++i) born = spawn_one_particle() || born;
  if (born) {
    if (auto* sound = views::audio_for(*this)) sound->play_feed_pour_loop();
  }
}

bool AquariumFeedingOverlay::spawn_one_particle() {
  const Vector2 mouth = mouth_point();
  // A bottle whose mouth is under water pours nothing, since particles have to start in the air.
  if (views::inside(water_polygon_, mouth)) return false;
  if (static_cast<int>(particles_.size()) >= max_total_particles && !particles_.empty()) {
    // When the store is full, the particle with the highest score makes room. One in the water
    // with age 1.3, water age 0.9 and alpha 0.5 scores 127.2, a fresh one in the air about 0, so
    // old, faded food goes first.
    auto score = [](const FeedingParticle& p) {
      return p.age + p.water_age + (p.in_water ? 100.0 : 0.0) + 50.0 * (1.0 - p.alpha);
    };
    size_t worst = 0;
    for (size_t i = 1; i < particles_.size(); ++i) {
      if (score(particles_[i]) > score(particles_[worst])) worst = i;
    }
    particles_.erase(particles_.begin() + static_cast<std::ptrdiff_t>(worst));
  }
  const auto in_air = std::count_if(particles_.begin(), particles_.end(), [](const auto& p) { return !p.in_water; });
  if (in_air >= max_air_particles) return false;
  FeedingParticle p;
  p.position = mouth + Vector2{random_.randf_range(-11, 11), random_.randf_range(-5, 7)};
  p.velocity = {random_.randf_range(-28, 28), air_start_speed + random_.randf_range(-45, 45)};
  p.radius = random_.randf_range(std::max(1.4, particle_radius - 0.8), particle_radius + 0.9);
  particles_.push_back(p);
  return true;
}

void AquariumFeedingOverlay::update_air_particle(FeedingParticle& p, double dt) {
  const Vector2 from = p.position;
  p.velocity.y += air_gravity * dt;
  const Vector2 to = from + p.velocity * dt;
  p.position = to;
  // Tests six points along this frame's path, so a fast particle does not jump over a thin strip
  // of water. The first point inside becomes the entry point, and the rest of the step is
  // discarded.
  for (int k = 1; k <= PATH_SAMPLES; ++k) {
    const Vector2 sample = from + (to - from) * (static_cast<double>(k) / PATH_SAMPLES);
    if (!views::inside(water_polygon_, sample)) continue;
    p.position = sample;
    p.in_water = true;
    p.velocity = {random_.randf_range(-9, 9), random_.randf_range(10, 24)};
    // Reported for the first particle of the session that reaches the water; start_feeding()
    // resets the flag.
    if (!consumed_once_) {
      consumed_once_ = true;
      feeding_consumed_once.emit();
    }
    return;
  }
}

void AquariumFeedingOverlay::update_water_particle(FeedingParticle& p, double dt) {
  p.water_age += dt;
  p.velocity.x = views::move_toward({p.velocity.x, 0}, {0, 0}, 26.0 * dt).x;
  const double vy = p.velocity.y;
  // Approaches the sinking speed from either side by at most 80 per second. At 10 with a frame of
  // 0.05 s the change is limited to 4, giving 14.
  p.velocity.y = vy + std::clamp(water_sink_speed - vy, -80.0 * dt, 80.0 * dt);
  const Vector2 next = p.position + p.velocity * dt;
  // Worked out afresh from the time in the water: with the default 1.8 s, alpha is 0.75 after 0.45
  // s.
  p.alpha = 1.0 - p.water_age / std::max(water_fade_duration, 0.01);
  if (views::inside(water_polygon_, next)) {
    p.position = next;
  } else {
    // The step out of the water is not taken. The particle stays where it is, turns back sideways
    // at a quarter of its speed and keeps sinking at 8 or more.
    p.velocity = {-0.25 * p.velocity.x, std::max(0.7 * p.velocity.y, 8.0)};
  }
}

void AquariumFeedingOverlay::update_particles(double dt) {
  const views::Box box = views::bounding_box(water_polygon_);
  const double water_bottom = box.min_y + std::max(box.height(), 1.0);
  const Vector2 viewport = tree() != nullptr ? tree()->viewport_size() : Vector2{1280, 720};
  std::vector<FeedingParticle> kept;
  kept.reserve(particles_.size());
  for (FeedingParticle& p : particles_) {
    p.age += dt;
    if (p.in_water) {
      update_water_particle(p, dt);
    } else {
      update_air_particle(p, dt);
    }
    const bool faded = p.alpha <= FADED_OUT_ALPHA;
    // For particles that missed the water: they must be both old enough and well below its lowest
    // edge.
    const bool fell_past = !p.in_water && p.age > max_air_lifetime && p.position.y > water_bottom + BELOW_WATER_DROP;
    const bool off_screen = p.position.y > viewport.y + VIEWPORT_MARGIN || p.position.x < -VIEWPORT_MARGIN ||
                            p.position.x > viewport.x + VIEWPORT_MARGIN;
    if (!faded && !fell_past && !off_screen) kept.push_back(p);
  }
  particles_.swap(kept);
}

// Particles stay in order of birth, so the oldest visible food is chosen first. Its alpha limit is
// higher than the removal limit, so food that is almost gone is still drawn but no longer offered.
std::vector<Vector2> AquariumFeedingOverlay::food_points() const {
  std::vector<Vector2> points;
  for (const FeedingParticle& p : particles_) {
    if (!p.in_water || p.alpha <= FOOD_POINT_MIN_ALPHA) continue;
    points.push_back(p.position);
    if (static_cast<int>(points.size()) >= MAX_FOOD_POINTS) break;
  }
  return points;
}

void AquariumFeedingOverlay::process(double dt) {
  if (!active_) return;
  // On touch devices the pointer moves through events alone. Placing the bottle afterwards makes
  // this frame's bursts leave from its new mouth.
  if (!touch_device_ && tree() != nullptr) move_pointer(tree()->input().pointer_position());
  place_bottle();
  if (pointer_down_) {
    // Leftover distance carries over: 45 shaken at 14 per burst gives three bursts and leaves 3.
    // The check for a positive distance prevents an endless loop.
    while (shake_accumulator_ >= shake_emit_distance && shake_emit_distance > 0.0) {
      shake_accumulator_ -= shake_emit_distance;
      spawn_particle_burst();
    }
    hold_accumulator_ += dt;
    if (still_hold_emit_interval > 0.0 && hold_accumulator_ >= still_hold_emit_interval) {
      hold_accumulator_ = 0.0;
      spawn_particle_burst();
    }
  } else {
    shake_accumulator_ = hold_accumulator_ = 0.0;
  }
  update_particles(dt);
  // Sent even when empty, so that listeners let go of food that has faded.
  food_points_changed.emit(food_points());
}

void AquariumFeedingOverlay::draw(Renderer& renderer, const DrawState& state) {
  if (!active_) return;
  for (const FeedingParticle& p : particles_) {
    Color colour = particle_color;
    colour.a = std::clamp(p.alpha, 0.0, 1.0) * state.modulate.a;
    renderer.fill_circle(state.transform, p.position, p.radius, colour);
  }
  if (debug_draw_hit_polygon && water_polygon_.size() >= 2) {
    renderer.polyline(state.transform, water_polygon_, 2.0, {0.2, 0.6, 1.0, 0.8}, true);
  }
}

}  // namespace aq
