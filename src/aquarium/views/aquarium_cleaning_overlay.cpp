/*
 * Keeps a list of dirt spots in step with the water value and lets the pointer rub them out during
 * a run. At rest sync_dirt adds, rebuilds or clears spots; start_cleaning records the starting
 * water and dirt and switches process on. process and handle_input track the pointer, process
 * calls scrub_at at a limited rate, and recompute_water_value turns the dirt left into a new water
 * value. A run ends in finish_cleaning or stop_cleaning, which share end_run.
 */
#include "aquarium/views/aquarium_cleaning_overlay.hpp"

#include <algorithm>
#include <cmath>

#include "aquarium/views/view_assets.hpp"
#include "engine/core/canvas_layer.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/tree/scene_tree.hpp"
#include "platform/aquarium_audio_service.hpp"

namespace aq {

namespace {

// Indexed by a spot's color_kind; draw replaces the alpha given here with the spot's own.
const Color SPOT_COLORS[] = {{0.06, 0.18, 0.06, 1.0}, {0.02, 0.11, 0.05, 1.0}, {0.12, 0.25, 0.08, 1.0}};
const Color CLEAN_AREA_OUTLINE{0.1, 0.9, 0.25, 0.75};
constexpr double SPOT_GONE_ALPHA = 0.035;
constexpr double SOUND_MOVE_DISTANCE = 2.0;

// Rounds half away from zero, as the counts of spots are given.
int round_half_away(double v) { return static_cast<int>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5)); }

}  // namespace

AquariumCleaningOverlay::AquariumCleaningOverlay(std::string name)
    : Node2D(std::move(name)), random_(static_cast<uint64_t>(std::random_device{}())) {
  set_z_relative(false);
  set_z_index(100);
  cursor_layer_ = &add<CanvasLayer>("SpongeLayer", cursor_canvas_layer);
  sponge_ = &cursor_layer_->add<Sprite>("Sponge");
  sponge_->set_visible(false);
  // Processed only during a run: at rest the dirt is redrawn only when it changes.
  set_process(false);
}

void AquariumCleaningOverlay::ready() {
  // Set again because cursor_canvas_layer is a public setting that may have changed since the
  // constructor used it.
  cursor_layer_->set_layer(cursor_canvas_layer);
  tree()->add_input_watcher(*this, [this](InputEvent& event) { handle_input(event); });
}

// Leaving the tree in the middle of a run would otherwise keep the system pointer hidden.
void AquariumCleaningOverlay::on_exit_tree() {
  if (hide_mouse_cursor_during_cleaning && tree() != nullptr) tree()->cursor().set_visible(true);
}

int AquariumCleaningOverlay::dirty_bucket(double water_value) {
  const double v = std::clamp(water_value, 0.0, 100.0);
  // Each full 8 points of lost water is one bucket: a value of 75 gives 25 / 8 = 3.125, so bucket
  // 3.
  return std::max(0, static_cast<int>(std::floor((100.0 - v) / 8.0)));
}

double AquariumCleaningOverlay::dirt_ratio(double water_value) { return std::clamp((100.0 - water_value) / 100.0, 0.0, 1.0); }

double AquariumCleaningOverlay::reported_value(double water_value) {
  // The small subtraction keeps floating-point noise from adding a whole point: 80.2 reports 81,
  // but 80 plus a tiny error still reports 80.
  return std::min(100.0, std::ceil(std::clamp(water_value, 0.0, 100.0) - 1e-9));
}

double AquariumCleaningOverlay::clean_enough_value() const {
  // With the defaults both sides are 99.5. Lowering clean_threshold therefore changes nothing,
  // while raising it makes the test stricter.
  return std::max(clean_threshold, 100.0 - CLEAN_WATER_DONE_EPSILON);
}

double AquariumCleaningOverlay::dirt_amount() const {
  double sum = 0.0;
  // Weighting alpha by radius lets a fading spot count as progress before it is gone.
  for (const DirtSpot& spot : spots_) sum += spot.alpha * spot.radius;
  return sum;
}

// ---- clean area ----

void AquariumCleaningOverlay::build_clean_polygon(const views::Polygon2& swim_polygon) {
  clean_polygon_.clear();
  // Fewer than three points leave the area empty, which generate_spots and start_cleaning check
  // for.
  if (swim_polygon.size() < 3) return;
  const Vector2 c = views::polygon_center(swim_polygon);
  for (const Vector2& v : swim_polygon) {
    const Vector2 out = v - c;
    // Corners move away from the centre by a share and then by a fixed distance: with the
    // defaults, a corner 200 units out goes to 220 and then 238. The test on d avoids dividing by
    // zero for a corner at the centre.
    Vector2 moved = c + out * (1.0 + std::max(clean_area_expand, 0.0));
    const double d = views::length(out);
    if (clean_area_padding_px > 0.0 && d > 0.001) moved = moved + out * (std::max(clean_area_padding_px, 0.0) / d);
    clean_polygon_.push_back(moved);
  }
}

std::string AquariumCleaningOverlay::polygon_signature() const {
  std::string text;
  for (const Vector2& p : clean_polygon_) {
    // Coordinates are rounded so that tiny shifts of the polygon do not usually pass for a new
    // shape, which would make sync_dirt rebuild the dirt.
    text += std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y)) + ";";
  }
  return text;
}

Vector2 AquariumCleaningOverlay::random_clean_point() {
  const views::Box box = views::bounding_box(clean_polygon_);
  // If no point could be drawn, the centre of the box stands in, so callers always get a position.
  return views::draw_inside(clean_polygon_, random_, box.min_x, box.max_x, box.min_y, box.max_y, 48)
      .value_or(box.center());
}

// ---- dirt ----

void AquariumCleaningOverlay::sync_dirt(const views::Polygon2& swim_polygon, double water_value,
                                        bool force_regenerate) {
  build_clean_polygon(swim_polygon);
  // A value that is not finite counts as clean water.
  current_water_ = std::isfinite(water_value) ? std::clamp(water_value, 0.0, 100.0) : 100.0;
  const std::string signature = polygon_signature();
  // An empty signature means no shape has been recorded yet, so the first call does not count as a
  // change.
  const bool polygon_changed = !last_signature_.empty() && last_signature_ != signature;
  // Spots stay untouched during a run, because progress is measured against the dirt present at
  // its start. The signature is left for end_run to update.
  if (active_) return;
  if (current_water_ >= clean_enough_value()) {
    clear_spots();
    last_bucket_ = 0;
    last_signature_ = signature;
    return;
  }
  const int bucket = dirty_bucket(current_water_);
  if (force_regenerate || polygon_changed || spots_.empty()) {
    generate_spots(current_water_);
  } else if (last_bucket_ >= 0 && bucket > last_bucket_) {
    add_growth_spots(bucket - last_bucket_, current_water_);
  }
  last_bucket_ = bucket;
  last_signature_ = signature;
}

void AquariumCleaningOverlay::clear_spots() {
  if (spots_.empty()) return;
  spots_.clear();
  queue_redraw();
}

void AquariumCleaningOverlay::generate_spots(double water_value) {
  clear_spots();
  const double r = dirt_ratio(water_value);
  if (clean_polygon_.size() < 3 || r <= 0.001) return;
  // At water 50 the ratio is 0.5, which gives 3 clusters and 9 loose spots.
  const int clusters = round_half_away(1.0 + 4.0 * r);
  const int loose = round_half_away(4.0 + 10.0 * r);
  for (int i = 0; i < clusters; ++i) {
    const Vector2 center = random_clean_point();
    add_cluster(center, static_cast<int>(random_.randi_range(2, 5)), 24.0, 18.0, r);
  }
  for (int i = 0; i < loose; ++i) add_spot(random_clean_point(), false, r);
}

void AquariumCleaningOverlay::add_growth_spots(int bucket_rise, double water_value) {
  const double r = dirt_ratio(water_value);
  if (clean_polygon_.size() < 3 || r <= 0.001) return;
  // The cap bounds a large jump in one call to 4 clusters and 8 loose spots.
  const int d = std::clamp(bucket_rise, 1, 4);
  for (int i = 0; i < d; ++i) {
    const Vector2 center = random_clean_point();
    add_cluster(center, static_cast<int>(random_.randi_range(1, 3)), 20.0, 15.0, r);
  }
  for (int i = 0; i < 2 * d; ++i) add_spot(random_clean_point(), false, r);
}

void AquariumCleaningOverlay::add_cluster(Vector2 center, int count, double spread_x, double spread_y, double ratio) {
  for (int i = 0; i < count; ++i) {
    const Vector2 at = center + Vector2{random_.randf_range(-spread_x, spread_x), random_.randf_range(-spread_y, spread_y)};
    // Points that scatter outside the area are dropped, so a cluster may hold fewer spots than
    // count.
    if (is_inside_clean_area(at)) add_spot(at, true, ratio);
  }
}

void AquariumCleaningOverlay::add_spot(Vector2 position, bool clustered, double ratio) {
  DirtSpot spot;
  spot.position = position;
  // Dirtier water raises only the upper limit: at a ratio of 0.5 a clustered spot gets a radius
  // from 3.0 to 8.5.
  spot.radius = random_.randf_range(clustered ? 3.0 : 2.0, 5.0 + 7.0 * ratio);
  spot.alpha = random_.randf_range(0.42, 0.88);
  spot.color_kind = static_cast<int>(random_.randi_range(0, 2));
  spots_.push_back(spot);
  queue_redraw();
}

// ---- a cleaning run ----

bool AquariumCleaningOverlay::start_cleaning(const views::Polygon2& swim_polygon, double water_value) {
  // Runs before active_ is set, since sync_dirt leaves the spots alone during a run.
  sync_dirt(swim_polygon, water_value, false);
  const double value = std::isfinite(water_value) ? std::clamp(water_value, 0.0, 100.0) : 100.0;
  if (value >= clean_enough_value() || clean_polygon_.size() < 3) return false;
  if (spots_.empty()) generate_spots(value);
  if (spots_.empty()) return false;
  if (auto* sound = views::audio_for(*this)) sound->stop_care_loops();
  active_ = true;
  set_process(true);
  dragging_ = false;
  using_touch_ = false;
  tick_accumulator_ = 0.0;
  emit_accumulator_ = 0.0;
  start_water_ = current_water_ = last_emitted_ = value;
  // Taken once the spots are final. The floor keeps the division in recompute_water_value away
  // from zero.
  initial_dirt_ = std::max(dirt_amount(), 0.001);
  read_mouse();
  if (!is_inside_clean_area(pointer_local_)) pointer_local_ = views::bounding_box(clean_polygon_).center();
  // Starting from the pointer makes the scrub sound wait for a movement of SOUND_MOVE_DISTANCE.
  last_sound_position_ = pointer_local_;
  place_sponge();
  sponge_->set_visible(true);
  if (hide_mouse_cursor_during_cleaning) set_system_pointer_visible(false);
  return true;
}

void AquariumCleaningOverlay::scrub_at(Vector2 p, double step) {
  if (spots_.empty()) {
    finish_cleaning();
    return;
  }
  if (!is_inside_clean_area(p)) return;
  if (!last_sound_position_ || views::distance(p, *last_sound_position_) >= SOUND_MOVE_DISTANCE) {
    if (auto* sound = views::audio_for(*this)) sound->play_sponge_scrub_loop();
    last_sound_position_ = p;
  }
  // Very short steps are raised to 0.016 seconds, so each scrub has a noticeable effect.
  const double t = std::max(step, 0.016);
  emit_accumulator_ += t;
  bool changed = false;
  for (DirtSpot& spot : spots_) {
    const double reach = sponge_radius + spot.radius;
    const double d = views::distance(p, spot.position);
    if (d > reach) continue;
    // Scrubbing is strongest at the centre and fades to nothing at the reach. With a sponge radius
    // of 46 and a spot radius of 6 the reach is 52; at distance 13 the strength is 0.75, and the
    // bonus near the centre makes it 0.9375. A step of 0.05 seconds then removes about 0.084
    // alpha.
    double strength = 1.0 - std::clamp(d / reach, 0.0, 1.0);
    if (d * d < 0.2 * sponge_radius * sponge_radius) strength *= 1.25;
    const double alpha = std::max(0.0, spot.alpha - clean_power_per_second * t * strength);
    if (std::abs(alpha - spot.alpha) > 1e-9) {
      spot.alpha = alpha;
      changed = true;
    }
  }
  // Walking backwards means an erase shifts only entries that were already checked.
  for (size_t i = spots_.size(); i-- > 0;) {
    if (spots_[i].alpha <= SPOT_GONE_ALPHA) {
      spots_.erase(spots_.begin() + static_cast<std::ptrdiff_t>(i));
      changed = true;
    }
  }
  if (!changed) return;
  queue_redraw();
  // Comes after the erasing, so removed spots no longer count as remaining dirt.
  recompute_water_value();
}

void AquariumCleaningOverlay::recompute_water_value() {
  const double remaining = dirt_amount();
  const double cleaned = 1.0 - std::clamp(remaining / initial_dirt_, 0.0, 1.0);
  // Progress covers the gap between the starting value and 100: from 60, with half of the dirt
  // gone, the water stands at 80.
  current_water_ = std::max(start_water_, start_water_ + (100.0 - start_water_) * cleaned);
  // Signals are limited to one per interval of scrubbing time, unless the value has moved a full
  // point or the run is about to finish.
  const bool due = emit_accumulator_ >= progress_emit_interval || std::abs(current_water_ - last_emitted_) >= 1.0 ||
                   current_water_ >= FINISH_WATER_VALUE;
  if (due) {
    emit_accumulator_ = 0.0;
    last_emitted_ = current_water_;
    cleaning_progress_changed.emit(reported_value(current_water_));
  }
  // Ending slightly early spares the player the last faint traces: from a start of 60, removing
  // 98.5% of the dirt reaches 99.4.
  if (remaining <= 0.05 || current_water_ >= FINISH_WATER_VALUE) finish_cleaning();
}

// stop_cleaning also calls this at rest, so each step must be harmless when no run is active.
void AquariumCleaningOverlay::end_run() {
  if (auto* sound = views::audio_for(*this)) sound->stop_sponge_scrub_loop();
  active_ = false;
  set_process(false);
  dragging_ = false;
  using_touch_ = false;
  // The polygon may have changed during the run. Recording it now stops the next sync_dirt from
  // taking that for a new shape and rebuilding the dirt.
  last_signature_ = polygon_signature();
  last_sound_position_.reset();
  sponge_->set_visible(false);
  if (hide_mouse_cursor_during_cleaning) set_system_pointer_visible(true);
}

void AquariumCleaningOverlay::finish_cleaning() {
  clear_spots();
  current_water_ = 100.0;
  end_run();
  last_bucket_ = 0;
  // Emitted after the state is settled, so a handler that calls back into the overlay finds the
  // run already over.
  cleaning_progress_changed.emit(100.0);
  cleaning_finished.emit(100.0);
}

void AquariumCleaningOverlay::stop_cleaning(bool emit_cancelled, const std::string& reason) {
  // Remembered first because end_run clears active_; a stop at rest emits no signal.
  const bool was_active = active_;
  end_run();
  if (!was_active) return;
  // The run ends on the value it reports, so the stored water and the kept dirt agree.
  if (current_water_ > start_water_) {
    // A run left at 80.2 ends on 81. If nothing was scrubbed off, the starting value stays
    // unrounded and is not reported.
    current_water_ = reported_value(current_water_);
    if (current_water_ != last_emitted_) {
      last_emitted_ = current_water_;
      cleaning_progress_changed.emit(current_water_);
    }
  }
  // The next sync_dirt compares with this bucket, so only water that gets dirtier from here on
  // adds spots.
  last_bucket_ = dirty_bucket(current_water_);
  if (emit_cancelled) cleaning_cancelled.emit(reason);
}

// ---- pointer and sponge ----

void AquariumCleaningOverlay::set_pointer(Vector2 screen) {
  pointer_screen_ = screen;
  pointer_local_ = to_local(screen);
}

void AquariumCleaningOverlay::read_mouse() {
  if (tree() == nullptr) return;
  set_pointer(tree()->input().pointer_position());
}

void AquariumCleaningOverlay::set_system_pointer_visible(bool visible) {
  if (tree() != nullptr) tree()->cursor().set_visible(visible);
}

void AquariumCleaningOverlay::place_sponge() {
  if (sponge_texture) sponge_->set_texture(sponge_texture);
  const double scale = sponge_visual_scale * (using_touch_ ? touch_sponge_scale_mult : 1.0);
  // For touch the picture is enlarged and shifted away from the finger, while scrubbing still
  // happens at the pointer position itself.
  sponge_->set_position(using_touch_ ? pointer_screen_ + touch_sponge_offset : pointer_screen_);
  sponge_->set_scale({scale, scale});
}

void AquariumCleaningOverlay::process(double dt) {
  if (!active_) return;
  // The mouse is polled each frame, whereas touch relies on handle_input; polling during a touch
  // would overwrite its position and drag state.
  if (!using_touch_ && tree() != nullptr) {
    read_mouse();
    dragging_ = (tree()->input().button_mask() & 1u) != 0;
  }
  place_sponge();
  if (!dragging_ || !is_inside_clean_area(pointer_local_)) return;
  tick_accumulator_ += dt;
  const double interval = 1.0 / std::max(clean_ticks_per_second, 1.0);
  if (tick_accumulator_ >= interval) {
    // Caps the effect of a slow frame: at 20 ticks per second the interval is 0.05, so a frame of
    // 0.3 seconds scrubs for 0.1 and the rest is dropped.
    const double step = std::min(tick_accumulator_, 2.0 * interval);
    tick_accumulator_ = 0.0;
    scrub_at(pointer_local_, step);
  }
}

void AquariumCleaningOverlay::handle_input(InputEvent& event) {
  if (!active_) return;
  const bool mouse_button = event.kind == InputKind::MouseButton && event.button == MOUSE_LEFT;
  const bool touch_button = event.kind == InputKind::TouchPress || event.kind == InputKind::TouchRelease;
  if (mouse_button || touch_button) {
    using_touch_ = touch_button;
    set_pointer(event.position);
    const bool inside_area = is_inside_clean_area(pointer_local_);
    if (event.pressed || event.kind == InputKind::TouchPress) {
      if (inside_area) {
        dragging_ = true;
        event.set_handled();
      } else {
        dragging_ = false;
        // A press outside the area cancels the run and is not marked handled here.
        stop_cleaning(true, "outside");
      }
      return;
    }
    dragging_ = false;
    // Lifting the button or finger only pauses the scrubbing; the run stays active until it
    // finishes or is stopped.
    if (auto* sound = views::audio_for(*this)) sound->stop_sponge_scrub_loop();
    if (inside_area) event.set_handled();
    return;
  }
  if (event.kind == InputKind::TouchDrag) {
    using_touch_ = true;
    set_pointer(event.position);
    if (dragging_) event.set_handled();
  }
}

void AquariumCleaningOverlay::draw(Renderer& renderer, const DrawState& state) {
  for (const DirtSpot& spot : spots_) {
    Color colour = SPOT_COLORS[std::clamp(spot.color_kind, 0, 2)];
    colour.a = std::clamp(spot.alpha, 0.0, 1.0) * state.modulate.a;
    // The square's side equals the radius, so a spot looks half as wide as the circle scrub_at
    // uses for its reach.
    const double side = spot.radius;
    renderer.fill_rect(state.transform, {{spot.position.x - side * 0.5, spot.position.y - side * 0.5}, {side, side}},
                       colour);
  }
  if (debug_show_clean_area && clean_polygon_.size() >= 2) {
    renderer.polyline(state.transform, clean_polygon_, 2.0, CLEAN_AREA_OUTLINE, true);
  }
}

}  // namespace aq
