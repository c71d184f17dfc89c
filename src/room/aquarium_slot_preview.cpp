/*
 * Draws a small still picture of one room slot out of layered child nodes: aquarium images,
 * ground, plants and fish. render_slot looks up the aquarium type, scales and places this whole
 * node to fit the slot, then refills the plant and fish layers from the slot's saved data. Those
 * layers work in the coordinates of the type's swim polygon and its bounding box, so the node's
 * single scale shrinks everything together. An unknown aquarium id leaves the preview hidden and
 * empty.
 */
#include "room/aquarium_slot_preview.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "base/clock.hpp"
#include "base/random_source.hpp"
#include "engine/draw/line.hpp"
#include "engine/draw/sprite.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "rules/assets/file_asset_lookup.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/fish/fish_factory.hpp"
#include "room/room_services.hpp"
#include "room/slot_miniature.hpp"
#include "room/slot_miniature_tables.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

constexpr const char* IMAGE_CHILDREN[] = {"Back", "Ground", "Water", "Front"};
const Color STICK_GREEN{0.1, 0.36, 0.16, 0.92};
const Color DEAD_TINT{0.82, 0.82, 0.82, 0.82};

// Entries that do not read as a vector are skipped, so the result may have fewer points than the
// record, or none.
std::vector<Vector2> polygon_of(const Record& type) {
  std::vector<Vector2> points;
  const Record* list = rec::find(type, "swim_polygon");
  if (list == nullptr || !list->is_array()) return points;
  for (const Record& p : *list) {
    if (auto v = rec::as_vector2(p)) points.push_back(*v);
  }
  return points;
}

void clear_children(Node& node) {
  for (const auto& c : node.children()) c->queue_free();
}

}  // namespace

AquariumSlotPreview::AquariumSlotPreview(std::string name) : Node2D(std::move(name)) {}

void AquariumSlotPreview::ready() {
  ensure_children();
  set_empty();
}

void AquariumSlotPreview::ensure_children() {
  // The children are made together, so finding one proves that all are there. This lets every
  // entry point call the method without creating doubles.
  if (find_child("Back") != nullptr) return;
  // The position in this list becomes the z index, 0 to 5. Fish therefore lie in front of the
  // plants and behind the tinted water, with the front glass over everything.
  const char* order[] = {"Back", "Ground", "Plants", "Fish", "Water", "Front"};
  int z = 0;
  for (const char* name : order) {
    const bool container = std::string_view(name) == "Plants" || std::string_view(name) == "Fish";
    Node& child = container ? static_cast<Node&>(add<Node2D>(name)) : static_cast<Node&>(add<Sprite>(name));
    child.set_z_index(z++);
  }
}

void AquariumSlotPreview::set_empty() {
  ensure_children();
  set_visible(false);
  for (const char* name : IMAGE_CHILDREN) get_node_as<Sprite>(name)->set_texture(nullptr);
  clear_children(*find_child("Plants"));
  clear_children(*find_child("Fish"));
}

void AquariumSlotPreview::set_platform_visual_paused(bool paused) {
  // Only these two layers are switched. Before the children exist the lookup gives null and the
  // call does nothing.
  for (const char* name : {"Plants", "Fish"}) {
    if (Node* node = find_child(name)) node->set_process(!paused);
  }
}

void AquariumSlotPreview::set_image(const char* name, const std::string& path) {
  auto* sprite = get_node_as<Sprite>(name);
  auto picture = room::texture(*this, path);
  sprite->set_texture(picture);
  // A picture that cannot be found hides its sprite, so an image from an earlier render does not
  // stay on screen.
  sprite->set_visible(picture != nullptr);
}

void AquariumSlotPreview::render_slot(const std::string& aquarium_id, const Record& slot_data, Vector2 slot_size,
                                      double preview_scale, double preview_offset_y, double preview_margin) {
  ensure_children();
  const Record type = AquariumCatalog::get_data(aquarium_id);
  if (type.empty()) {
    set_empty();
    return;
  }
  set_visible(true);
  set_image("Back", rec::get_string(type, "back_path"));
  set_image("Water", rec::get_string(type, "water_path"));
  set_image("Front", rec::get_string(type, "front_path"));
  // A slot without a saved water state is drawn as if it were at 100.
  const double water = rec::get_real(slot_data, "water_state", 100.0);
  get_node_as<Sprite>("Water")->set_modulate(
      miniature::water_tint(water, rec::get_real(type, "water_alpha", PREVIEW_WATER_ALPHA_FALLBACK)));

  // A slot that has no real size yet, 1 or less on either axis, is treated as 256x256, so the
  // scale does not collapse.
  const Vector2 s = (slot_size.x <= 1 || slot_size.y <= 1) ? Vector2{256, 256} : slot_size;
  // The front picture sets the size to fit, the back one stands in for it, and with neither the
  // size is taken as 256x256.
  const Sprite* base = get_node_as<Sprite>("Front")->texture() ? get_node_as<Sprite>("Front")
                                                                 : get_node_as<Sprite>("Back");
  const Vector2 b = base->texture() ? Vector2{static_cast<double>(base->texture()->width()),
                                               static_cast<double>(base->texture()->height())}
                                     : Vector2{256, 256};
  const Vector2 a{std::max(1.0, s.x - 2 * preview_margin), std::max(1.0, s.y - 2 * preview_margin)};
  // The smaller ratio keeps the whole picture inside the slot without distortion. A 256x256 slot
  // with margin 8 leaves 240x240; a 480x320 picture gives ratios 0.5 and 0.75, so fit is 0.5.
  const double fit = std::min(a.x / std::max(b.x, 1.0), a.y / std::max(b.y, 1.0));
  const Vector2 o = rec::get_vector2(type, "slot_offset", {0, 0});
  // The offsets are added to the position after the fit is known, so they count in slot units and
  // are not scaled with the picture.
  set_position({s.x / 2 + o.x, s.y / 2 + preview_offset_y + o.y});
  const double scale = fit * preview_scale * rec::get_real(type, "slot_scale_mult", 1.0);
  set_scale({scale, scale});

  const std::string ground = SlotMiniature::ground_id_of(slot_data);
  auto* ground_sprite = get_node_as<Sprite>("Ground");
  if (ground.empty()) {
    // Cleared explicitly, because the node is reused and may still show the ground of an earlier
    // render.
    ground_sprite->set_texture(nullptr);
    ground_sprite->set_visible(false);
  } else {
    set_image("Ground", AquariumCatalog::get_ground_texture_path(aquarium_id, ground));
  }
  const std::vector<Vector2> polygon = polygon_of(type);
  const Rect2 box = bounding_box(polygon);
  draw_plants(slot_data, box);
  draw_fish(slot_data, type, polygon, box);
}

Rect2 AquariumSlotPreview::bounding_box(const std::vector<Vector2>& polygon) {
  // An empty polygon gives a unit box, and each side below is at least 1, so later code gets a box
  // with a real size.
  if (polygon.empty()) return {{0, 0}, {1, 1}};
  double l = polygon[0].x, t = polygon[0].y, r = l, btm = t;
  for (const Vector2& p : polygon) {
    l = std::min(l, p.x);
    r = std::max(r, p.x);
    t = std::min(t, p.y);
    btm = std::max(btm, p.y);
  }
  return {{l, t}, {std::max(1.0, r - l), std::max(1.0, btm - t)}};
}

// Spreads n plants evenly between 22% and 78% of the width, at 87% of the height. One plant stands
// at 0.50; three stand at 0.36, 0.50 and 0.64.
Vector2 AquariumSlotPreview::plant_position(const Rect2& box, int i, int n) {
  return {box.left() + box.size.x * (0.22 + 0.56 * (i + 1) / (n + 1.0)), box.top() + 0.87 * box.size.y};
}

std::vector<int> AquariumSlotPreview::visible_fish_indices(int n) {
  std::vector<int> out;
  if (n <= MAX_VISIBLE_FISH) {
    for (int i = 0; i < n; ++i) out.push_back(i);
    return out;
  }
  // Samples the whole list evenly instead of taking its first entries: with twice as many fish as
  // the limit it picks 0, 2, 4 and so on. As n exceeds the limit here, the indices do not repeat.
  for (int i = 0; i < MAX_VISIBLE_FISH; ++i) out.push_back(std::clamp(i * n / MAX_VISIBLE_FISH, 0, n - 1));
  return out;
}

double AquariumSlotPreview::fish_stage_scale(const std::string& stage) {
  static const std::map<std::string, double> scales = {{"fry", 0.26}, {"adult", 0.42}, {"weak", 0.4}, {"dead", 0.38}};
  const auto it = scales.find(stage);
  // An unknown stage is drawn at the adult size.
  return it != scales.end() ? it->second : 0.42;
}

// Counts the edges crossed by a ray going right from the point; an odd count means inside. For a
// square from 0 to 10, the point (5, 5) crosses only the right edge and is inside, while (15, 5)
// crosses none.
bool AquariumSlotPreview::polygon_has_point(const std::vector<Vector2>& polygon, Vector2 p) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vector2 a = polygon[i], b = polygon[j];
    // The first test also rules out horizontal edges, so the division cannot be by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

void AquariumSlotPreview::draw_plants(const Record& slot_data, const Rect2& box) {
  Node& plants = *find_child("Plants");
  // Cleared before the checks, so a slot that has lost its plants does not keep the old ones.
  clear_children(plants);
  const Record* list = rec::find(slot_data, "plants");
  if (list == nullptr || !list->is_array() || list->empty()) return;
  const int n = std::min<int>(static_cast<int>(list->size()), MAX_VISIBLE_PLANTS);
  // One stem and two side twigs, measured from the plant's foot; y grows downwards, so negative
  // values point up.
  const std::vector<std::vector<Vector2>> strokes = {{{0, 0}, {0, -34}}, {{0, -18}, {-13, -28}}, {{0, -14}, {13, -24}}};
  for (int i = 0; i < n; ++i) {
    auto& plant = plants.add<Node2D>("Plant" + std::to_string(i));
    plant.set_position(plant_position(box, i, n));
    for (size_t k = 0; k < strokes.size(); ++k) {
      auto& line = plant.add<Line>("Stroke" + std::to_string(k));
      line.set_points(strokes[k]);
      line.set_width(3);
      line.set_color(STICK_GREEN);
    }
  }
}

void AquariumSlotPreview::draw_fish(const Record& slot_data, const Record& type, const std::vector<Vector2>& polygon,
                                    const Rect2& box) {
  Node& layer = *find_child("Fish");
  clear_children(layer);
  const Record* list = rec::find(slot_data, "fish");
  // Fewer than three points enclose no area, so there is nowhere to place a fish.
  if (list == nullptr || !list->is_array() || list->empty() || polygon.size() < 3) return;
  SystemClock system_clock;
  SeededRandom random;
  const GameState* state = room::game_state();
  // The game's own clock is preferred, so the stages agree with the game's time; the system clock
  // serves when there is no state.
  const RuleContext rules{state != nullptr ? state->clock() : system_clock, random};
  const FileAssetLookup assets;
  // A larger scene scale makes the fish smaller: with a multiplier of 1, a scene scale of 2 halves
  // them. The 0.01 floors prevent a division by zero and fish of no size.
  const double type_factor = FISH_SCREEN_SCALE_REFERENCE_AQUARIUM_SCALE *
                             std::max(rec::get_real(type, "fish_screen_scale_mult", 1.0), 0.01) /
                             std::max(rec::get_real(type, "scene_scale", 1.0), 0.01);
  for (int index : visible_fish_indices(static_cast<int>(list->size()))) {
    const Record& entry = (*list)[static_cast<size_t>(index)];
    if (!entry.is_object()) continue;
    Record copy = FishFactory::normalize_fish_dict(entry, rules);
    const std::string stage = FishEconomy::get_state(copy, rules.now());
    // Written back before the texture lookup, which receives this copy, so that it sees the stage
    // as of now and not the saved one.
    copy["state"] = stage;
    const FishTexturePair pair = FishFactory::get_fish_texture_pair(copy, assets);
    auto top = pair.base ? room::texture(*this, *pair.base) : nullptr;
    if (!top) continue;
    const bool dead = stage == "dead";
    auto& fish = layer.add<Node2D>("Fish" + std::to_string(index));
    // Only the overlay takes the colour tint. It is added first, so the base picture lies over it.
    if (pair.overlay) {
      auto& under = fish.add<Sprite>("Overlay");
      under.set_texture(room::texture(*this, *pair.overlay));
      under.set_modulate(FishColorCatalog::get_tint(rec::get_string(copy, "color_id", FishColorCatalog::DEFAULT_COLOR_ID)));
    }
    fish.add<Sprite>("Base").set_texture(top);
    const double scale = fish_stage_scale(stage) *
                         FishFactory::get_species_world_scale(rec::get_string(copy, "species_id")) * type_factor;
    const bool mirrored = rec::get_real(copy, "direction_x", 1.0) < 0;
    // A negative x scale mirrors the fish when it faces left; the height keeps its sign.
    fish.set_scale({mirrored ? -scale : scale, scale});
    Vector2 norm = rec::get_vector2(copy, "position_norm", {0.5, 0.5});
    // Keeps fish off the edges of the box, since a position at 0 or 1 would put half the body
    // outside.
    norm = {std::clamp(norm.x, 0.08, 0.92), std::clamp(norm.y, 0.12, 0.88)};
    if (dead) {
      fish.set_rotation(std::numbers::pi);
      fish.set_modulate(DEAD_TINT);
      const double x = box.left() + std::clamp(norm.x, 0.12, 0.88) * box.size.x;
      double y = box.top() + 0.12 * box.size.y;
      // A dead fish ignores its saved height and floats belly up near the surface. The search goes
      // down from 5% to 36.5% of the box height in steps of 3.5% and takes the first point inside
      // the polygon; if none fits, 12% stays.
      for (int t = 0; t <= 9; ++t) {
        const double candidate = box.top() + box.size.y * (0.05 + 0.035 * t);
        if (polygon_has_point(polygon, {x, candidate})) {
          y = candidate;
          break;
        }
      }
      fish.set_position({x, y});
    } else {
      const Vector2 p{box.left() + norm.x * box.size.x, box.top() + norm.y * box.size.y};
      // The box is wider than a slanted or curved tank, so a point in it can miss the polygon; the
      // fish then goes to the middle of the box.
      fish.set_position(polygon_has_point(polygon, p) ? p : box.center());
    }
  }
}

}  // namespace aq
