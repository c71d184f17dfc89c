/*
 * Binds the screen's nodes into handles, stacks them under the pivot and fills them from the
 * catalog and the slot record. setup() comes first, since the other calls work through the handles
 * it stores and skip a null node. apply_current_aquarium() then loads the type's pictures and
 * keeps its water alpha and swim polygon. apply_water_visual_state() and sync_cleaning_overlay()
 * read those two values later, so both have to run again after a change of type.
 */
#include "aquarium/views/aquarium_scene_visuals.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>

#include "aquarium/views/aquarium_cleaning_overlay.hpp"
#include "aquarium/views/fish_view.hpp"
#include "aquarium/views/plant_view.hpp"
#include "aquarium/views/view_assets.hpp"
#include "engine/draw/line.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/tree/tween.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "rules/aquarium/aquarium_scene_rules.hpp"

namespace aq {

namespace {

// One step of the tint scale. The table must run from high to low min_water, because water_tint()
// stops at the first row that the value reaches; the final -1 row catches whatever is left.
struct TintRow {
  double min_water;
  double r, g, b;
};
// Clean water is a pale blue; the dirtier, the greener and darker.
constexpr TintRow WATER_TINTS[] = {
    {85.0, 0.86, 0.97, 1.0}, {65.0, 0.72, 0.91, 0.92}, {45.0, 0.62, 0.82, 0.68}, {25.0, 0.5, 0.68, 0.46},
    {-1.0, 0.34, 0.48, 0.28},
};

// Entries that are not vectors or not finite are dropped, so the result can be shorter than the
// list: four entries with one bad one give a triangle. A missing list gives an empty polygon,
// which callers must expect.
views::Polygon2 polygon_of(const Record& type) {
  std::vector<Vector2> points;
  if (const Record* list = rec::find(type, "swim_polygon"); list != nullptr && list->is_array()) {
    for (const Record& p : *list) {
      if (auto v = rec::as_vector2(p); v && views::is_finite(*v)) points.push_back(*v);
    }
  }
  return points;
}

void set_picture(Sprite* sprite, const std::string& path) {
  if (sprite != nullptr) sprite->set_texture(views::load_texture(*sprite, path));
}

}  // namespace

// The seed differs from run to run; set_random_source() replaces the source where repeatable
// values are needed.
AquariumSceneVisuals::AquariumSceneVisuals() : own_random_(static_cast<uint64_t>(std::random_device{}())) {}

// Dropping the shared pointer would only release this object's share of the tween, so the pulse is
// stopped explicitly.
AquariumSceneVisuals::~AquariumSceneVisuals() {
  if (decor_pulse_) decor_pulse_->kill();
}

void AquariumSceneVisuals::setup(Node2D* pivot, Sprite* back, Sprite* ground, Node2D* plants, Node2D* fish,
                                 Node2D* effects, Sprite* water, Sprite* front, Line* swim_outline,
                                 AquariumCleaningOverlay* cleaning) {
  // Turns a raw pointer into a handle of its own node type; a null pointer becomes an empty
  // handle, so a screen may leave nodes out.
  auto handle = [](auto* node) {
    using T = std::remove_pointer_t<decltype(node)>;
    return node != nullptr ? node->template handle<T>() : Handle<T>();
  };
  nodes_.pivot = handle(pivot);
  nodes_.back = handle(back);
  nodes_.ground = handle(ground);
  nodes_.plants = handle(plants);
  nodes_.fish = handle(fish);
  nodes_.effects = handle(effects);
  nodes_.water = handle(water);
  nodes_.front = handle(front);
  nodes_.swim_outline = handle(swim_outline);
  nodes_.cleaning = handle(cleaning);
  if (swim_outline != nullptr) swim_outline->set_visible(false);
  // Needs the pivot and water handles stored above, and must come before the ordering, which also
  // places the containers created here.
  provide_extra_layers();
  apply_visual_layer_order();
}

Node2D* AquariumSceneVisuals::pivot() const { return nodes_.pivot.alive() ? nodes_.pivot.get() : nullptr; }

// Looks in three places in turn: the held handle, a child of that name under the pivot, and at
// last a new node. Repeated calls therefore reuse one layer instead of stacking up copies. Without
// a live pivot the result is null, even if the held layer still exists.
Node2D* AquariumSceneVisuals::provide_layer(Handle<Node2D>& held, const char* name) {
  Node2D* root = pivot();
  if (root == nullptr) return nullptr;
  if (held.alive()) return held.get();
  auto* found = dynamic_cast<Node2D*>(root->find_child(name));
  if (found == nullptr) found = &root->add<Node2D>(name);
  held = found->handle<Node2D>();
  return found;
}

// Where the water is a cached layer, the lamp and the decor beside the glass are drawn into its
// picture: they are still. The equipment below stays live: the aerator's bubbles rise in it.
void AquariumSceneVisuals::provide_extra_layers() {
  provide_layer(nodes_.equipment, "EquipmentContainer");
  for (Node2D* over : {provide_layer(nodes_.equipment_overhead, "EquipmentOverheadContainer"),
                       provide_layer(nodes_.side_decor, "AquariumSideDecorContainer")}) {
    Sprite* water = nodes_.water.get();
    if (over != nullptr && water != nullptr && water->is_cached_layer()) over->share_cached_layer(*water);
  }
}

Node2D* AquariumSceneVisuals::layer(const char* name) const {
  Node2D* root = pivot();
  return root != nullptr ? dynamic_cast<Node2D*>(root->find_child(name)) : nullptr;
}

// Gives each layer an absolute z value and then arranges the pivot's children in the same
// sequence. A new layer needs its row at the right spot in this table, as the row number is also
// the child position.
void AquariumSceneVisuals::apply_visual_layer_order() {
  const std::pair<Node*, int> order[] = {
      {nodes_.back.get(), BACK_LAYER_Z_INDEX},
      {nodes_.ground.get(), GROUND_Z_INDEX},
      {nodes_.equipment.get(), EQUIPMENT_Z_INDEX},
      {nodes_.plants.get(), PLANTS_Z_INDEX},
      {nodes_.fish.get(), FISH_Z_INDEX},
      {nodes_.effects.get(), EFFECTS_Z_INDEX},
      {nodes_.water.get(), WATER_Z_INDEX},
      {nodes_.front.get(), FRONT_Z_INDEX},
      {nodes_.equipment_overhead.get(), EQUIPMENT_OVERHEAD_Z_INDEX},
      {nodes_.side_decor.get(), AQUARIUM_SIDE_DECOR_Z_INDEX},
      {static_cast<Node*>(nodes_.cleaning.get()), CLEANING_Z_INDEX},
  };
  for (const auto& [node, z] : order) {
    if (node == nullptr) continue;
    node->set_z_relative(false);
    node->set_z_index(z);
  }
  Node2D* root = pivot();
  if (root == nullptr) return;
  for (size_t position = 0; position < std::size(order); ++position) {
    Node* node = order[position].first;
    // Only direct children of the pivot can be moved within it; a layer parented elsewhere keeps
    // its place and has just its z value set.
    if (node == nullptr || node->parent() != root) continue;
    // There may be fewer children than table rows, so the position is capped at the last index.
    // The subtraction cannot wrap below zero, since this node is itself a child.
    root->move_child(*node, std::min(position, root->child_count() - 1));
  }
}

void AquariumSceneVisuals::apply_current_aquarium(const std::string& aquarium_id) {
  apply_visual_layer_order();
  const Record type = AquariumCatalog::has(aquarium_id) ? AquariumCatalog::get_data(aquarium_id) : Record::object();
  // An unknown id, or a type without data, blanks the pictures and resets alpha and polygon, so
  // nothing of the previous aquarium is carried into later tint or dirt calls. The pivot keeps its
  // position and scale.
  if (type.empty()) {
    for (Sprite* layer_picture : {nodes_.back.get(), nodes_.water.get(), nodes_.front.get()}) {
      if (layer_picture != nullptr) layer_picture->set_texture(nullptr);
    }
    water_alpha_ = 1.0;
    swim_polygon_.clear();
    if (Sprite* ground = nodes_.ground.get()) {
      ground->set_texture(nullptr);
      ground->set_visible(false);
    }
    return;
  }
  set_picture(nodes_.back.get(), rec::get_string(type, "back_path"));
  set_picture(nodes_.water.get(), rec::get_string(type, "water_path"));
  set_picture(nodes_.front.get(), rec::get_string(type, "front_path"));
  // Stored as read; water_tint() limits it to 0..1 when it is used.
  water_alpha_ = rec::get_real(type, "water_alpha", 1.0);
  swim_polygon_ = polygon_of(type);
  if (Line* outline = nodes_.swim_outline.get()) {
    std::vector<Vector2> closed = swim_polygon_;
    // The line needs its first corner repeated to close: four corners become five points. A single
    // corner stays below the limit of three points and clears the outline.
    if (closed.size() >= 2) closed.push_back(closed.front());
    outline->set_points(closed.size() >= 3 ? closed : std::vector<Vector2>{});
  }
  if (Node2D* root = pivot()) {
    const double scale = rec::get_real(type, "scene_scale", 1.0);
    // The offset is counted from the screen centre, so {0, -20} puts the pivot at {640, 340}.
    root->set_position(SCREEN_CENTER + rec::get_vector2(type, "scene_offset", {}));
    root->set_scale({scale, scale});
  }
}

// The ground depends on the slot as well as the type, so it is refreshed apart from
// apply_current_aquarium(). An empty ground id or a picture that fails to load hides the sprite.
void AquariumSceneVisuals::refresh_ground_view(const Record& slot_data, const std::string& aquarium_type) {
  Sprite* ground = nodes_.ground.get();
  if (ground == nullptr) return;
  views::ViewRules rules;
  const std::string ground_id = AquariumSceneRules(rules.context()).get_ground_id(slot_data);
  auto picture = ground_id.empty()
                     ? nullptr
                     : views::load_texture(*ground, AquariumCatalog::get_ground_texture_path(aquarium_type, ground_id));
  ground->set_texture(picture);
  ground->set_visible(picture != nullptr);
  if (!picture) return;
  ground->set_centered(true);
  ground->set_position({});
  ground->set_scale({1.0, 1.0});
}

Color AquariumSceneVisuals::water_tint(double water_value, double water_alpha) {
  // A value that is not finite counts as clean water, 100. Clamping to 0..100 ensures that the
  // last row matches at the latest; 70, for example, misses 85 and takes the 65 row.
  const double v = std::isfinite(water_value) ? std::clamp(water_value, 0.0, 100.0) : 100.0;
  const double a = std::isfinite(water_alpha) ? std::clamp(water_alpha, 0.0, 1.0) : 1.0;
  for (const TintRow& row : WATER_TINTS) {
    if (v >= row.min_water) return {row.r, row.g, row.b, a};
  }
  return {};
}

void AquariumSceneVisuals::apply_water_visual_state(const Record& slot_data) {
  if (Sprite* water = nodes_.water.get()) {
    water->set_modulate(water_tint(rec::get_real(slot_data, "water_state", 100.0), water_alpha_));
  }
}

// Leaves the dirt alone while a cleaning is in progress, so a refresh in the middle of it does not
// replace what is being cleaned. The polygon is the one kept by the last apply_current_aquarium().
void AquariumSceneVisuals::sync_cleaning_overlay(const Record& slot_data, bool force_regenerate) {
  AquariumCleaningOverlay* tool = nodes_.cleaning.get();
  if (tool == nullptr || tool->is_cleaning_active()) return;
  double water = rec::get_real(slot_data, "water_state", 100.0);
  water = std::isfinite(water) ? std::clamp(water, 0.0, 100.0) : 100.0;
  tool->sync_dirt(swim_polygon_, water, force_regenerate);
}

// The flag is kept besides being passed on, because the loop reaches only views that exist now;
// is_platform_visual_paused() reports it afterwards.
void AquariumSceneVisuals::set_platform_visual_paused(bool paused) {
  paused_ = paused;
  for (auto* views_map : {&fish_views_, &rare_fish_views_}) {
    for (auto& [uid, view] : *views_map) {
      if (view.alive()) view->set_platform_visual_paused(paused);
    }
  }
}

// Below three corners there is no area and the origin is returned. If draw_inside() finds no
// point, the centre of the bounding box stands in, so callers get a position in either case.
Vector2 AquariumSceneVisuals::random_point_in(const views::Polygon2& polygon) {
  if (polygon.size() < 3) return {};
  const views::Box box = views::bounding_box(polygon);
  return views::draw_inside(polygon, *random_, box.min_x, box.max_x, box.min_y, box.max_y, 32).value_or(box.center());
}

views::Polygon2 AquariumSceneVisuals::swim_polygon_of(const std::string& aquarium_type) {
  return AquariumCatalog::has(aquarium_type) ? polygon_of(AquariumCatalog::get_data(aquarium_type))
                                             : views::Polygon2{};
}

// The lower bound matters to callers that divide by this scale, as the side decor does to keep its
// size on screen.
double AquariumSceneVisuals::scene_scale_of(const std::string& aquarium_type) {
  const Record type = AquariumCatalog::has(aquarium_type) ? AquariumCatalog::get_data(aquarium_type) : Record();
  return std::max(rec::get_real(type, "scene_scale", 1.0), 0.01);
}

}  // namespace aq
