#pragma once
// The drawing of the one open aquarium: the type's back wall, water and front glass under one
// scaled pivot, the ground, the water tint, the equipment with the aerator's bubbles, the decor
// beside the glass, the swimming fish, visiting rare guests and plants, and the hearts of a
// breeding pair; it hands the cleaning tool its dirt state.
//
// A plain object owned by the aquarium screen, which hands it the screen's drawing objects once
// with setup() and calls it after every change of the current place. It keeps nothing
// persistent: only the fish and plant refreshes hand their list back to the game state, unsaved.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "aquarium/views/equipment_visual_table.hpp"
#include "aquarium/views/swim_geometry.hpp"
#include "base/random_source.hpp"
#include "base/record.hpp"
#include "engine/core/node_handle.hpp"
#include "engine/core/rect2.hpp"

namespace aq {

class AquariumCleaningOverlay;
class FishView;
class Line;
class Node;
class Node2D;
class PlantView;
class Sprite;
class Texture;
class Tween;

class AquariumSceneVisuals {
public:
  // Draw-order values (absolute) of the layers, in their child order under the pivot.
  static constexpr int BACK_LAYER_Z_INDEX = 0;
  static constexpr int GROUND_Z_INDEX = 10;
  static constexpr int EQUIPMENT_Z_INDEX = 20;
  static constexpr int PLANTS_Z_INDEX = 30;
  static constexpr int FISH_Z_INDEX = 40;
  static constexpr int EFFECTS_Z_INDEX = 50;
  static constexpr int WATER_Z_INDEX = 70;
  static constexpr int FRONT_Z_INDEX = 80;
  static constexpr int EQUIPMENT_OVERHEAD_Z_INDEX = 90;
  static constexpr int AQUARIUM_SIDE_DECOR_Z_INDEX = 95;
  static constexpr int CLEANING_Z_INDEX = 100;

  static constexpr const char* BUBBLE_TEXTURE_PATH = "assets/effects/bubbles/bubble_basic.png";
  static constexpr int BUBBLE_POOL_SIZE = 5;
  static constexpr int MAX_ACTIVE_BUBBLES = 3;

  static constexpr double FISH_SCREEN_SCALE_REFERENCE_AQUARIUM_SCALE = 0.72;
  static constexpr double PLANT_DEPTH_Y_STEPS = 1000.0;
  static constexpr double PLANT_CENTER_DEPTH_BONUS = 80.0;

  static constexpr Vector2 SCREEN_CENTER{640.0, 360.0};

  // One pooled bubble and the values it rises by.
  struct Bubble {
    Handle<Sprite> sprite;
    bool active = false;
    double elapsed = 0.0;
    double duration = 0.0;
    Vector2 start_pos, end_pos;
    double drift = 0.0;
    double start_scale = 0.0, end_scale = 0.0;
  };

  // Set by the screen before setup: the heart picture of the pair event (none: no hearts).
  std::shared_ptr<Texture> heart_texture;
  // Set by the screen after setup.
  std::function<void(const std::string& decor_id)> aquarium_side_decor_clicked;
  std::function<bool()> aquarium_side_decor_input_allowed;

  AquariumSceneVisuals();
  ~AquariumSceneVisuals();
  AquariumSceneVisuals(const AquariumSceneVisuals&) = delete;
  AquariumSceneVisuals& operator=(const AquariumSceneVisuals&) = delete;

  // Draws the renderer's own random values from this source (the shared one when not set).
  void set_random_source(RandomSource* random) { random_ = random != nullptr ? random : &own_random_; }

  // ---- skeleton ----
  void setup(Node2D* pivot, Sprite* back, Sprite* ground, Node2D* plants, Node2D* fish, Node2D* effects, Sprite* water,
             Sprite* front, Line* swim_outline, AquariumCleaningOverlay* cleaning);
  void apply_current_aquarium(const std::string& aquarium_id);
  void refresh_ground_view(const Record& slot_data, const std::string& aquarium_type);
  void apply_water_visual_state(const Record& slot_data);
  void sync_cleaning_overlay(const Record& slot_data, bool force_regenerate = false);
  void set_platform_visual_paused(bool paused);
  bool is_platform_visual_paused() const { return paused_; }
  const views::Polygon2& get_current_swim_polygon() const { return swim_polygon_; }

  // The water tint for a water value and the type's water alpha.
  static Color water_tint(double water_value, double water_alpha);

  // ---- equipment and bubbles ----
  void refresh_equipment_view(const Record& slot_data, const std::string& aquarium_type);
  void update_bubbles(double delta);

  // ---- side decor ----
  void refresh_aquarium_side_decor_view(const Record& slot_data, const std::string& aquarium_type);
  bool try_handle_aquarium_side_decor_screen_press(Vector2 screen_position);
  void clear_aquarium_side_decor_selection();

  // ---- fish, rare guests, plants and the pair event ----
  void refresh_plant_views(const Record& slot_data, int64_t slot_id, const std::string& aquarium_type,
                           double time_scale = 1.0, bool animate_new = false);
  void refresh_fish_views(const Record& slot_data, int64_t slot_id, const std::string& aquarium_type);
  void refresh_rare_fish_views(const std::vector<Record>& rare_fish_list, const std::string& aquarium_type);
  void play_pair_breed_event(const std::string& male_uid, const std::string& female_uid,
                             double pair_event_duration = 5.0, double pair_event_speed = 19.0,
                             double pair_event_half_spacing = 18.0);

  // ---- read-outs ----
  FishView* fish_view(const std::string& fish_uid) const;
  FishView* rare_fish_view(const std::string& fish_uid) const;
  PlantView* plant_view(const std::string& plant_uid) const;
  Node2D* equipment_view(const std::string& id) const;
  Node2D* side_decor_view(const std::string& decor_id) const;
  Node2D* selected_side_decor() const { return selected_decor_.get(); }
  const std::vector<Bubble>& bubbles() const { return bubble_pool_; }
  bool bubbles_enabled() const { return bubbles_enabled_; }
  Vector2 bubble_origin() const { return bubble_origin_; }
  double bubble_top_y() const { return bubble_top_y_; }
  double current_water_alpha() const { return water_alpha_; }
  Node2D* pivot() const;
  Node2D* layer(const char* name) const;
  // Every fish view and rare guest view in the fish layer's child order (feeding hands them food).
  std::vector<FishView*> all_fish_views() const;

  // ---- geometry of the current swim area ----
  Vector2 point_from_norm(Vector2 norm) const { return views::point_from_norm(swim_polygon_, norm); }
  Vector2 point_from_norm_unclamped(Vector2 norm) const {
    return views::point_from_norm_unclamped(swim_polygon_, norm);
  }
  Vector2 random_point_in_polygon() { return random_point_in(swim_polygon_); }
  Vector2 random_point_in(const views::Polygon2& polygon);
  Vector2 resolve_fish_position(const Record& fish, const views::Polygon2& polygon);
  static Vector2 resolve_dead_fish_surface_position(const Record& fish, const views::Polygon2& polygon);
  Vector2 resolve_rare_fish_position(const std::string& fish_uid, const views::Polygon2& polygon);
  static Vector2 resolve_plant_position(const Record& plant, const views::Polygon2& polygon);
  // The type's swim area from the catalog; empty for a type it does not hold.
  static views::Polygon2 swim_polygon_of(const std::string& aquarium_type);
  static int plant_depth_score(const Record& plant);
  static double fish_local_scale(const std::string& stage, const std::string& species_id,
                                 const std::string& aquarium_type);
  static double rare_fish_local_scale(double visual_scale, const std::string& aquarium_type);
  static int view_state_of(const std::string& stage);
  // The type's scene scale, at least 0.01; 1 for a type the catalog does not hold.
  static double scene_scale_of(const std::string& aquarium_type);

private:
  void provide_extra_layers();
  Node2D* provide_layer(Handle<Node2D>& held, const char* name);
  void apply_visual_layer_order();

  Node2D* show_equipment(const std::string& id, views::EquipmentKind kind, Node2D& layer, int created_z,
                         const std::string& texture_path, const std::string& aquarium_type);
  void enable_bubbles(const Node2D& aerator);
  void disable_bubbles();
  void ensure_bubble_pool();
  void spawn_bubble();

  Node2D* get_or_create_side_decor_view(const std::string& decor_id, Node2D& layer);
  void update_side_decor_press_area(Node2D& view, const std::string& decor_id);
  void select_side_decor(Node2D& view);
  bool side_decor_input_allowed() const;

  void write_back_list(int64_t slot_id, const char* key, const Record& list) const;
  void spawn_pair_heart_sequence(Vector2 point, double duration);
  void spawn_heart_wave(Vector2 point, int hearts);

  struct LayerHandles {
    Handle<Node2D> pivot;
    Handle<Sprite> back, ground, water, front;
    Handle<Node2D> plants, fish, effects;
    Handle<Line> swim_outline;
    Handle<AquariumCleaningOverlay> cleaning;
    Handle<Node2D> equipment, equipment_overhead, side_decor;
  } nodes_;

  SeededRandom own_random_;
  RandomSource* random_ = &own_random_;
  double water_alpha_ = 1.0;
  views::Polygon2 swim_polygon_;
  bool paused_ = false;

  std::map<std::string, Handle<FishView>> fish_views_;
  std::map<std::string, Handle<FishView>> rare_fish_views_;
  std::map<std::string, Handle<PlantView>> plant_views_;

  std::map<std::string, Handle<Node2D>> equipment_views_;
  std::vector<Bubble> bubble_pool_;
  bool bubbles_enabled_ = false;
  double bubble_spawn_timer_ = 0.0;
  Vector2 bubble_origin_;
  double bubble_top_y_ = 0.0;

  std::map<std::string, Handle<Node2D>> side_decor_views_;
  std::vector<std::pair<std::string, Rect2>> side_decor_rects_;
  Handle<Node2D> selected_decor_;
  std::shared_ptr<Tween> decor_pulse_;
  // Lets waiting heart waves tell that the renderer has gone.
  std::shared_ptr<bool> lifetime_ = std::make_shared<bool>(true);
};

}  // namespace aq
