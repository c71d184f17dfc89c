#pragma once
// One swimming fish of the open aquarium: its two picture layers, ten idle behaviours chosen by
// the aquarium's satiety, steering with a bounded acceleration, staying in the swim area, bob
// and facing; the feed chase, the scripted pair meeting and the dead float take over from the
// idle swimming in that order of priority. Every choice draws from the view's own generator,
// seeded from the fish's id, so a fish keeps its habits from one visit to the next.
//
// Units are the aquarium pivot's; the motion runs in process(), on the engine's fixed 60 Hz
// step, so a fish swims the same whatever the display's rate.

#include <string>
#include <vector>

#include "aquarium/views/swim_geometry.hpp"
#include "base/color.hpp"
#include "base/random_source.hpp"
#include "engine/core/node2d.hpp"

namespace aq {

class Sprite;

class FishView : public Node2D {
public:
  static constexpr int STATE_FRY = 0;
  static constexpr int STATE_ADULT = 1;
  static constexpr int STATE_WEAK = 2;
  static constexpr int STATE_DEAD = 3;

  enum Behavior {
    BEHAVIOR_IDLE_HOVER = 0,
    BEHAVIOR_WANDER,
    BEHAVIOR_SLOW_GLIDE,
    BEHAVIOR_ASCEND,
    BEHAVIOR_DESCEND,
    BEHAVIOR_SURFACE_GLIDE,
    BEHAVIOR_DART,
    BEHAVIOR_EDGE_DRIFT,
    BEHAVIOR_PAUSE,
    BEHAVIOR_MEANDER,
  };
  enum HungerMode { HUNGER_MODE_EXHAUSTED = 0, HUNGER_MODE_HUNGRY, HUNGER_MODE_NORMAL, HUNGER_MODE_OVERFED };
  enum Context { CONTEXT_NORMAL = 0, CONTEXT_FEED, CONTEXT_PAIR_EVENT };

  static constexpr double MOTION_ACCELERATION = 110.0;
  static constexpr double FEEDING_INTEREST_DURATION = 0.45;
  static constexpr double FEEDING_GRACE_DURATION = 0.55;
  static constexpr double FEED_RETARGET_MIN_TIME = 0.18;
  static constexpr double FEED_RETARGET_MAX_TIME = 0.28;
  static constexpr double PAIR_EVENT_DURATION = 5.0;
  static constexpr double PAIR_EVENT_SPEED = 19.0;
  static constexpr double PAIR_HOLD_TIME = 2.6;
  static constexpr double PAIR_APPROACH_SLOW_RADIUS = 82.0;
  static constexpr double PAIR_HOLD_DISTANCE = 16.0;
  static constexpr double PAIR_PULSE_AMOUNT = 0.1;
  static constexpr double PAIR_PULSE_SPEED = 4.6;
  static constexpr double PAIR_SWAY_AMOUNT = 1.35;
  static constexpr double PAIR_SWAY_SPEED = 2.8;
  // The time left of the endless pause a dead fish floats in.
  static constexpr double DEAD_PAUSE_SECONDS = 999999.0;

  explicit FishView(std::string name = "FishView");

  void setup(const std::string& asset_dir, int state, const views::Polygon2& swim_polygon, Color tint,
             const std::string& fish_uid = "", double hunger_value = 100.0, const std::string& sex = "female");
  void sync_runtime_data(const std::string& asset_dir, int state, const views::Polygon2& swim_polygon, Color tint,
                         double hunger_value, double local_scale, const std::string& sex = "female");
  void set_platform_visual_paused(bool paused) { paused_ = paused; }
  bool is_platform_visual_paused() const { return paused_; }

  // Food points in the fish layer's units, this view's own rotated and shifted copy.
  void set_feed_targets(const std::vector<Vector2>& targets);
  void clear_feed_targets();
  void play_pair_event(Vector2 target_point, double duration = PAIR_EVENT_DURATION, double speed = PAIR_EVENT_SPEED,
                       double hold_time = PAIR_HOLD_TIME);

  void process(double dt) override;

  // Read-outs for the renderer and for tests.
  Node2D& visual_root() const { return *visual_root_; }
  Sprite& underlay() const { return *underlay_; }
  Sprite& top() const { return *top_; }
  int fish_state() const { return fish_state_; }
  int hunger_mode() const { return hunger_mode_; }
  int current_behavior() const { return behavior_; }
  double behavior_time_left() const { return behavior_time_left_; }
  double move_speed() const { return move_speed_; }
  Vector2 target_point() const { return target_point_; }
  Vector2 velocity() const { return velocity_; }
  double hover_phase() const { return hover_phase_; }
  int feed_role() const { return feed_role_; }
  double feed_retarget_timer() const { return feed_retarget_timer_; }
  double feeding_interest() const { return interest_timer_; }
  Vector2 context_target() const { return context_target_; }
  const std::vector<Vector2>& feed_targets() const { return feed_targets_; }
  int context_mode() const { return context_; }
  bool is_pair_event_running() const { return scripted_timer_ > 0.0; }
  bool pair_has_reached_target() const { return pair_reached_; }
  double pair_pulse_scale() const { return pair_pulse_; }
  bool facing_right() const { return facing_right_; }
  Vector2 dead_surface_point() const { return dead_surface_point_; }
  Vector2 target_node_scale() const { return target_scale_; }
  const std::string& fish_uid() const { return fish_uid_; }

private:
  enum class Aim { Own, Anywhere, Above, Below, Top, Edge, Middle, Low, Nearby };
  struct BehaviorRow {
    int behavior;
    double min_seconds, max_seconds, min_speed, max_speed;
    Aim aim;
  };

  static int resolve_hunger_mode(double hunger);
  void set_hunger(double hunger_value);
  void apply_textures();
  void pick_new_behavior(bool initial);
  void start_behavior(const BehaviorRow& row);
  void pick_recovery_behavior();
  void update_normal_behavior(double dt);
  Vector2 aim_point(Aim aim);

  void steer(Vector2 target, double speed, double dt);
  void soft_steer(Vector2 target, double speed, double slow_radius, double least, double dt);
  void brake(double dt);
  void correct_position_if_outside();
  void apply_hover_offset();
  void update_facing(Vector2 moved);

  Vector2 random_point_in_polygon();
  Vector2 random_nearby_point();
  Vector2 random_top_point();
  Vector2 random_edge_point();
  Vector2 random_mid_band_point();
  Vector2 random_upper_point_from_current();
  Vector2 random_lower_point_from_current();
  Vector2 random_low_band_point();
  std::optional<Vector2> draw_band(double from_share, double to_share, int tries);

  // Feeding, pair event and dead float.
  void count_down_timers(double dt);
  Vector2 feed_role_aim();
  double feed_role_speed();
  void retarget_feed();
  void update_feed_context(double dt);
  void clear_context();
  void update_pair_event(double dt);
  void finish_scripted_context();
  void enter_dead_surface_state();
  Vector2 resolve_dead_surface_point();
  void update_dead_surface_behavior(double dt);

  Node2D* visual_root_ = nullptr;
  Sprite* underlay_ = nullptr;
  Sprite* top_ = nullptr;

  std::string asset_dir_;
  std::string sex_ = "female";
  int fish_state_ = STATE_ADULT;
  views::Polygon2 swim_polygon_;
  Color tint_;
  std::string fish_uid_;
  double hunger_value_ = 100.0;
  int hunger_mode_ = HUNGER_MODE_NORMAL;
  SeededRandom rng_;

  int behavior_ = BEHAVIOR_IDLE_HOVER;
  double behavior_time_left_ = 0.0;
  Vector2 target_point_;
  double move_speed_ = 20.0;
  Vector2 velocity_;
  double hover_phase_ = 0.0;
  Vector2 base_visual_scale_{1.0, 1.0};
  Vector2 target_scale_{1.0, 1.0};
  bool paused_ = false;
  bool facing_right_ = false;

  int context_ = CONTEXT_NORMAL;
  Vector2 context_target_;
  std::vector<Vector2> feed_targets_;
  double interest_timer_ = 0.0;
  int feed_role_ = 0;
  double feed_retarget_timer_ = 0.0;
  double feed_pause_timer_ = 0.0;
  double feed_speed_ = 42.0;
  double scripted_timer_ = 0.0;
  Vector2 scripted_target_;
  double scripted_speed_ = 72.0;
  double pair_elapsed_ = 0.0;
  double pair_pulse_ = 1.0;
  bool pair_reached_ = false;
  double pair_hold_elapsed_ = 0.0;
  double pair_hold_duration_ = PAIR_HOLD_TIME;
  Vector2 dead_surface_point_;
};

}  // namespace aq
