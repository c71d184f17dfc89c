// The renderer's pair breeding event: both fish glide to meeting points beside their midpoint
// while waves of hearts rise over them.

#include <algorithm>

#include "aquarium/views/aquarium_scene_visuals.hpp"
#include "aquarium/views/fish_view.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/tree/tween.hpp"

namespace aq {

namespace {

struct HeartWave {
  double latest;       // the wave's delay for a long event
  double share;        // its delay as a share of a short event
  int hearts;
};
constexpr HeartWave HEART_WAVES[] = {{0.52, 0.18, 2}, {1.18, 0.38, 2}, {1.86, 0.58, 2}, {2.54, 0.78, 1}};
constexpr double HEART_LIFT = 16.0;

}  // namespace

// Does nothing unless both fish have living views. The male is sent to the left of the midpoint
// and the female to the right, at least 8 away from it each.
void AquariumSceneVisuals::play_pair_breed_event(const std::string& male_uid, const std::string& female_uid,
                                                 double pair_event_duration, double pair_event_speed,
                                                 double pair_event_half_spacing) {
  FishView* male = fish_view(male_uid);
  FishView* female = fish_view(female_uid);
  if (male == nullptr || female == nullptr) return;
  const Vector2 mid = (male->position() + female->position()) * 0.5;
  const double spacing = std::max(pair_event_half_spacing, 8.0);
  const double duration = std::max(pair_event_duration, 1.0);
  // The hold is 45 % of the event within 0.8 to 2 s: a 3 s event holds for 1.35 s, a 1 s event for
  // 0.8 s.
  const double hold = std::clamp(0.45 * duration, 0.8, 2.0);
  male->play_pair_event(mid - Vector2{spacing, 0.0}, duration, pair_event_speed, hold);
  female->play_pair_event(mid + Vector2{spacing, 0.0}, duration, pair_event_speed, hold);
  spawn_pair_heart_sequence(mid - Vector2{0.0, HEART_LIFT}, duration);
}

void AquariumSceneVisuals::spawn_pair_heart_sequence(Vector2 point, double duration) {
  Node2D* effects = nodes_.effects.get();
  if (effects == nullptr || !effects->is_inside_tree()) return;
  const double d = std::max(duration, 1.8);
  // The timers capture a bare "this", and the renderer may be gone when they fire. The weak
  // pointer expires with lifetime_, so a late wave is dropped without touching the renderer.
  std::weak_ptr<bool> renderer_alive = lifetime_;
  for (const HeartWave& wave : HEART_WAVES) {
    const int hearts = wave.hearts;
    effects->tree()->after(std::min(wave.latest, wave.share * d), *effects, [this, renderer_alive, point, hearts] {
      if (!renderer_alive.expired()) spawn_heart_wave(point, hearts);
    });
  }
}

void AquariumSceneVisuals::spawn_heart_wave(Vector2 point, int hearts) {
  Node2D* effects = nodes_.effects.get();
  // Checked again because the layer may have left the tree between planning the wave and its
  // start.
  if (!heart_texture || effects == nullptr || !effects->is_inside_tree()) return;
  for (int i = 0; i < hearts; ++i) {
    auto& heart = effects->add<Sprite>("Heart");
    const Vector2 start = point + Vector2{random_->randf_range(-16, 16), random_->randf_range(-10, 10)};
    const double scale = random_->randf_range(0.34, 0.48);
    heart.set_texture(heart_texture);
    heart.set_position(start);
    heart.set_scale({scale, scale});
    heart.set_z_index(0);
    heart.set_alpha(0.0);
    const double rise = random_->randf_range(30, 48);
    const double drift = random_->randf_range(-10, 10);
    auto tween = effects->tree()->create_tween(heart);
    // Fading in, rising and growing start together. After the 1.5 s rise the heart waits 0.22 s
    // and fades for 0.42 s, so it lasts about 2.14 s in all.
    tween->tween_property(heart, TweenProperty::Alpha, 1.0, 0.16);
    tween->parallel().tween_property(heart, TweenProperty::Position, start + Vector2{drift, -rise}, 1.5);
    tween->parallel().tween_property(heart, TweenProperty::Scale, Vector2{scale * 1.24, scale * 1.24}, 1.5);
    tween->tween_interval(0.22);
    tween->tween_property(heart, TweenProperty::Alpha, 0.0, 0.42);
    // The callback keeps a handle, since the heart may already have been freed along with its
    // layer.
    Handle<Sprite> handle = heart.handle<Sprite>();
    tween->tween_callback([handle] {
      if (handle.alive()) handle->queue_free();
    });
  }
}

}  // namespace aq
