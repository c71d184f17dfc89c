// The renderer's equipment pictures and the aerator's bubbles.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "aquarium/views/aquarium_scene_visuals.hpp"
#include "aquarium/views/view_assets.hpp"
#include "base/log.hpp"
#include "engine/draw/polygon.hpp"
#include "engine/draw/sprite.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "rules/equipment/equipment_catalog.hpp"
#include "rules/equipment/equipment_effects_service.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

using views::EquipmentKind;

constexpr double BUBBLE_ORIGIN_LIFT = 18.0;
// Measured down from the top of the swim polygon's box. In a box from y 100 to y 600 the bubbles
// end at 100 + 0.16 * 500 = 180.
constexpr double BUBBLE_TOP_SHARE = 0.16;
constexpr double BUBBLE_FALLBACK_RISE = 130.0;
constexpr double BUBBLE_FADE_FROM = 0.78;

bool holds(const std::vector<std::string>& ids, const char* id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// Brings the views in line with the slot's equipment list. Each item that is owned and visible for
// this aquarium type goes into "shown" and is created or updated; the sweep at the end removes the
// rest. Calling it again with the same data reuses the living nodes.
void AquariumSceneVisuals::refresh_equipment_view(const Record& slot_data, const std::string& aquarium_type) {
  provide_extra_layers();
  Node2D* equipment = nodes_.equipment.get();
  Node2D* overhead = nodes_.equipment_overhead.get();
  // With either layer missing, the views and the bubbles stay as they were.
  if (equipment == nullptr || overhead == nullptr) return;
  const Record* value = rec::find(slot_data, "equipment");
  const std::vector<std::string> ids = EquipmentEffectsService::normalize_equipment(value != nullptr ? *value : Record());
  for (const std::string& id : ids) {
    if (!EquipmentCatalog::has(id)) log::warn_once("AquariumVisuals", "Unknown equipment id kept, not drawn: " + id);
  }
  std::set<std::string> shown;
  // One filter at most is drawn, and FILTER_SMALL_02_ID wins when both are owned. The losing id
  // does not reach "shown", so a view it had from an earlier refresh is removed below.
  const char* filter = holds(ids, EquipmentCatalog::FILTER_SMALL_02_ID) ? EquipmentCatalog::FILTER_SMALL_02_ID
                       : holds(ids, EquipmentCatalog::FILTER_SMALL_ID) ? EquipmentCatalog::FILTER_SMALL_ID
                                                                        : nullptr;
  if (filter != nullptr && views::equipment_visual(EquipmentKind::Filter, aquarium_type).visible) {
    shown.insert(filter);
    show_equipment(filter, EquipmentKind::Filter, *equipment, 0, EquipmentCatalog::get_preview_texture_path(filter),
                   aquarium_type);
  }
  if (holds(ids, EquipmentCatalog::LAMP_BASIC_ID) && views::equipment_visual(EquipmentKind::Lamp, aquarium_type).visible) {
    shown.insert(EquipmentCatalog::LAMP_BASIC_ID);
    show_equipment(EquipmentCatalog::LAMP_BASIC_ID, EquipmentKind::Lamp, *overhead, 0,
                   EquipmentCatalog::get_texture_path(EquipmentCatalog::LAMP_BASIC_ID), aquarium_type);
  }
  if (holds(ids, EquipmentCatalog::AERATOR_BASIC_ID) &&
      views::equipment_visual(EquipmentKind::Aerator, aquarium_type).visible) {
    shown.insert(EquipmentCatalog::AERATOR_BASIC_ID);
    Node2D* aerator = show_equipment(EquipmentCatalog::AERATOR_BASIC_ID, EquipmentKind::Aerator, *equipment, 1,
                                     EquipmentCatalog::get_texture_path(EquipmentCatalog::AERATOR_BASIC_ID),
                                     aquarium_type);
    // The aerator has to be placed first, because the bubble origin is taken from its position.
    enable_bubbles(*aerator);
  } else {
    // Also reached when the aerator is owned but not visible in this aquarium type.
    disable_bubbles();
  }
  // Erasing yields the next iterator, so the loop advances by itself only for entries it keeps.
  for (auto it = equipment_views_.begin(); it != equipment_views_.end();) {
    if (shown.count(it->first) != 0) {
      ++it;
      continue;
    }
    if (it->second.alive()) it->second->queue_free();
    it = equipment_views_.erase(it);
  }
}

// The picture is chosen once, when the node is created. Position, scale, depth and flip are set on
// every call, so a change of aquarium type moves the same node instead of building a new one.
Node2D* AquariumSceneVisuals::show_equipment(const std::string& id, views::EquipmentKind kind, Node2D& layer,
                                             int created_z, const std::string& texture_path,
                                             const std::string& aquarium_type) {
  // A new id gets an empty entry here, so it takes the same path as an item whose node has gone.
  Handle<Node2D>& held = equipment_views_[id];
  if (!held.alive()) {
    auto& view = layer.add<Node2D>("Equipment_" + id);
    view.set_z_index(created_z);
    if (auto picture = views::load_texture(layer, texture_path)) {
      view.add<Sprite>("Sprite").set_texture(picture);
    } else {
      // Without a texture the item is built from coloured polygons, so it still shows in its
      // place.
      for (const views::PlaceholderShape& shape : views::equipment_placeholder(kind)) {
        auto& polygon = view.add<Polygon>("Placeholder");
        polygon.set_points(shape.points);
        polygon.set_color(shape.color);
      }
    }
    held = view.handle<Node2D>();
  }
  Node2D& view = *held.get();
  const views::EquipmentVisualRecord row = views::equipment_visual(kind, aquarium_type);
  view.set_position(row.allow_outside ? point_from_norm_unclamped(row.position) : point_from_norm(row.position));
  // Dividing by the scene scale cancels the enlargement the scene applies later. A row scale of
  // 0.3 in a scene scaled by 0.5 gives a local scale of 0.6, which is 0.3 again on screen.
  const double scale = row.scale / scene_scale_of(aquarium_type);
  view.set_scale({scale, scale});
  view.set_z_index(row.z_index);
  // The flip reaches sprites alone; placeholder polygons are left as they are.
  for (const auto& child : view.children()) {
    if (auto* picture = dynamic_cast<Sprite*>(child.get())) picture->set_flip_h(row.flip_h);
  }
  view.set_visible(true);
  return &view;
}

// Runs on every refresh with a visible aerator, so the origin follows it. Bubbles already rising
// keep the start and end points stored when they were spawned.
void AquariumSceneVisuals::enable_bubbles(const Node2D& aerator) {
  bubbles_enabled_ = true;
  bubble_origin_ = aerator.position() + Vector2{0.0, -BUBBLE_ORIGIN_LIFT};
  // A polygon needs three points to enclose water; below that the bubbles rise a fixed distance
  // from the origin.
  if (swim_polygon_.size() >= 3) {
    const views::Box box = views::bounding_box(swim_polygon_);
    bubble_top_y_ = box.min_y + BUBBLE_TOP_SHARE * box.height();
  } else {
    bubble_top_y_ = bubble_origin_.y - BUBBLE_FALLBACK_RISE;
  }
  ensure_bubble_pool();
}

// The pool and its sprites are kept for reuse. The zeroed timer lets the first update after
// switching on spawn a bubble at once.
void AquariumSceneVisuals::disable_bubbles() {
  bubbles_enabled_ = false;
  bubble_spawn_timer_ = 0.0;
  for (Bubble& bubble : bubble_pool_) {
    bubble.active = false;
    if (bubble.sprite.alive()) bubble.sprite->set_visible(false);
  }
}

// Adds just the sprites still lacking, so calling it every frame costs little once the pool is
// full. The pool holds handles, not owning pointers: the equipment layer owns the sprites, and
// users check that they are alive.
void AquariumSceneVisuals::ensure_bubble_pool() {
  Node2D* equipment = nodes_.equipment.get();
  if (equipment == nullptr) return;
  while (static_cast<int>(bubble_pool_.size()) < BUBBLE_POOL_SIZE) {
    auto& sprite = equipment->add<Sprite>("Bubble_" + std::to_string(bubble_pool_.size()));
    sprite.set_texture(views::load_texture(*equipment, BUBBLE_TEXTURE_PATH));
    sprite.set_centered(true);
    sprite.set_visible(false);
    sprite.set_z_index(2);
    Bubble bubble;
    bubble.sprite = sprite.handle<Sprite>();
    bubble_pool_.push_back(bubble);
  }
}

// While paused neither the bubbles nor the spawn timer age, so they go on from the same point
// afterwards.
void AquariumSceneVisuals::update_bubbles(double delta) {
  if (paused_ || !bubbles_enabled_) return;
  ensure_bubble_pool();
  int active = 0;
  for (Bubble& bubble : bubble_pool_) {
    if (!bubble.active) continue;
    bubble.elapsed += delta;
    // The floor of 0.01 prevents a division by zero, and the clamp stops a long last frame from
    // carrying the bubble past its end.
    const double t = std::clamp(bubble.elapsed / std::max(bubble.duration, 0.01), 0.0, 1.0);
    // Smooth start and stop for the path: t = 0.25 gives 0.0625 * 2.5 = 0.156. Size and fade use
    // the plain t.
    const double e = t * t * (3.0 - 2.0 * t);
    if (Sprite* sprite = bubble.sprite.get()) {
      const Vector2 along = bubble.start_pos + (bubble.end_pos - bubble.start_pos) * e;
      // One full sine wave over the flight. The sway is zero at both ends, so it does not shift
      // the start or end point; with a drift of 9 it is +9 at t = 0.25 and -9 at t = 0.75.
      sprite->set_position(along + Vector2{std::sin(2.0 * std::numbers::pi * t) * bubble.drift, 0.0});
      const double scale = bubble.start_scale + (bubble.end_scale - bubble.start_scale) * t;
      sprite->set_scale({scale, scale});
      // Fully opaque up to t = 0.78, then a straight fade to zero at t = 1. At t = 0.89 the alpha
      // is 1 - 0.11 / 0.22 = 0.5.
      sprite->set_modulate({1.0, 1.0, 1.0, 1.0 - std::max(0.0, t - BUBBLE_FADE_FROM) / (1.0 - BUBBLE_FADE_FROM)});
    }
    // A bubble that ends in this frame is not counted, so its slot is free for the spawn below.
    if (bubble.elapsed >= bubble.duration) {
      bubble.active = false;
      if (bubble.sprite.alive()) bubble.sprite->set_visible(false);
    } else {
      ++active;
    }
  }
  bubble_spawn_timer_ -= delta;
  // The timer keeps falling while the limit is reached, so a waiting bubble appears as soon as
  // another one ends.
  if (bubble_spawn_timer_ > 0.0 || active >= MAX_ACTIVE_BUBBLES) return;
  spawn_bubble();
  bubble_spawn_timer_ = random_->randf_range(0.5, 1.4);
}

void AquariumSceneVisuals::spawn_bubble() {
  auto free_bubble = std::find_if(bubble_pool_.begin(), bubble_pool_.end(), [](const Bubble& b) { return !b.active; });
  if (free_bubble == bubble_pool_.end()) return;
  GameState* state = views::game_state();
  const double k = scene_scale_of(state != nullptr ? state->current_aquarium_type : std::string());
  Bubble& bubble = *free_bubble;
  bubble.start_pos = bubble_origin_ + Vector2{random_->randf_range(-12, 12), random_->randf_range(-4, 8)};
  bubble.end_pos = {bubble.start_pos.x + random_->randf_range(-16, 16), bubble_top_y_};
  // The sizes are drawn as screen sizes and divided by the scene scale, so bubbles look alike in
  // every aquarium type.
  const double start_screen = random_->randf_range(0.048, 0.08);
  bubble.start_scale = start_screen / k;
  // The end size is at least 0.024 above the start size: a start of 0.048 gives a lower bound of
  // 0.08, a start of 0.08 gives 0.104. Bubbles therefore always grow.
  bubble.end_scale = random_->randf_range(std::max(start_screen + 0.024, 0.08), 0.128) / k;
  bubble.elapsed = 0.0;
  bubble.duration = random_->randf_range(2.0, 3.5);
  bubble.drift = random_->randf_range(-9, 9);
  bubble.active = true;
  if (Sprite* sprite = bubble.sprite.get()) {
    sprite->set_position(bubble.start_pos);
    sprite->set_scale({bubble.start_scale, bubble.start_scale});
    // Replaces the faded colour left from the slot's previous flight.
    sprite->set_modulate({});
    sprite->set_visible(true);
  }
}

}  // namespace aq
