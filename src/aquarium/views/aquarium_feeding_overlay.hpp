#pragma once
// The feed bottle of the aquarium screen: while active the system pointer is hidden and an
// upside-down bottle follows the pointer; pressing, holding and shaking pours feed particles
// that fall through the air, enter the water, sink and fade. Every frame it reports up to five
// particles in the water as food points, in screen pixels. It changes no game data.

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "aquarium/views/swim_geometry.hpp"
#include "base/random_source.hpp"
#include "engine/core/node2d.hpp"

namespace aq {

class Sprite;
class Texture;
struct InputEvent;

class AquariumFeedingOverlay : public Node2D {
public:
  static constexpr int MAX_FOOD_POINTS = 5;
  static constexpr double FOOD_POINT_MIN_ALPHA = 0.15;

  struct FeedingParticle {
    Vector2 position;
    Vector2 velocity;
    double age = 0.0;
    double water_age = 0.0;
    double alpha = 1.0;
    double radius = 2.6;
    bool in_water = false;
  };

  // Settings a layout may change.
  std::shared_ptr<Texture> feed_bottle_texture;
  double bottle_scale = 0.36;
  Vector2 bottle_cursor_offset{70.0, -80.0};
  Vector2 bottle_emit_offset{0.0, 54.0};
  double bottle_rotation_degrees = 180.0;
  int particles_per_burst = 4;
  int max_total_particles = 140;
  int max_air_particles = 34;
  double particle_radius = 2.6;
  Color particle_color{0.17, 0.11, 0.06, 1.0};
  double air_start_speed = 170.0;
  double air_gravity = 420.0;
  double water_sink_speed = 22.0;
  double water_fade_duration = 1.8;
  double max_air_lifetime = 0.9;
  double shake_emit_distance = 14.0;
  int tap_burst_count = 2;
  double still_hold_emit_interval = 0.18;
  bool debug_draw_hit_polygon = false;

  Signal<> feeding_started;
  Signal<> feeding_consumed_once;
  Signal<std::vector<Vector2>> food_points_changed;
  Signal<> feeding_stopped;

  explicit AquariumFeedingOverlay(std::string name = "FeedingOverlay");

  bool start_feeding(const views::Polygon2& screen_swim_polygon);
  void stop_feeding();
  bool is_active() const { return active_; }

  // Read-outs and test hooks.
  const std::vector<FeedingParticle>& particles() const { return particles_; }
  bool is_pointer_down() const { return pointer_down_; }
  Vector2 pointer_position() const { return pointer_; }
  Vector2 mouth_point() const;
  Sprite& bottle() const { return *bottle_; }
  void set_touch_device(bool touch) { touch_device_ = touch; }
  void seed_random(uint64_t seed) { random_.seed(seed); }
  std::vector<Vector2> food_points() const;

  void process(double dt) override;
  void draw(Renderer& renderer, const DrawState& state) override;
  void ready() override;
  // Leaving the running scene mid-pour gives the pointer back and silences the pour.
  void on_exit_tree() override;

private:
  void handle_input(InputEvent& event);
  void add_pointer_movement(Vector2 to);
  void move_pointer(Vector2 to);
  void place_bottle();
  void spawn_particle_burst();
  bool spawn_one_particle();
  void update_particles(double dt);
  void update_air_particle(FeedingParticle& particle, double dt);
  void update_water_particle(FeedingParticle& particle, double dt);
  void set_system_pointer_visible(bool visible);

  bool active_ = false;
  bool pointer_down_ = false;
  bool touch_device_ = false;
  bool consumed_once_ = false;
  Vector2 pointer_;
  Vector2 last_sample_;
  double shake_accumulator_ = 0.0;
  double hold_accumulator_ = 0.0;
  views::Polygon2 water_polygon_;
  std::vector<FeedingParticle> particles_;
  SeededRandom random_;
  Sprite* bottle_ = nullptr;
};

}  // namespace aq
