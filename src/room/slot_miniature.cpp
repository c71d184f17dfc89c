/*
 * Draws a small still picture of an aquarium from its type record and its saved slot record.
 * ensure_content_preview() builds or repairs a clipped frame with six named layers, render() fills
 * them from the back wall to the front glass, and clear() empties them while keeping the frame.
 * The frame must be prepared before render(), because the plant, fish and ordering steps look
 * layers up by name and expect to find them. Plants and fish are worked out on copies, so drawing
 * leaves the saved records unchanged.
 */
#include "room/slot_miniature.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/clock.hpp"
#include "base/random_source.hpp"
#include "engine/core/node2d.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/ui/texture_rect.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "rules/assets/file_asset_lookup.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "rules/plants/plant_catalog.hpp"
#include "room/room_services.hpp"
#include "room/slot_miniature_tables.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

// `image` chooses the kind of node: true makes a TextureRect holding one picture, false a Node2D
// that holds sprites. `z` is the layer's drawing index.
struct LayerRow {
  const char* name;
  bool image;
  int z;
};
// Rows run from back to front. apply_layer_order() uses the row position as child index and `z` as
// drawing index, so a new layer must be put in the right place for both.
constexpr LayerRow LAYERS[] = {{"BackPreview", true, 0},    {"GroundPreview", true, 10}, {"PlantsPreview", false, 20},
                                {"FishPreview", false, 30}, {"WaterPreview", true, 40},  {"FrontPreview", true, 50}};

const Color DEAD_UNDERLAY{0.66, 0.66, 0.66, 1};
const Color DEAD_TOP{0.86, 0.86, 0.86, 1};

// The clock and random source the rules read while drawing: the game's clock when it runs.
struct DrawContext {
  SystemClock system_clock;
  SeededRandom random;
  const Clock& clock;
  // `clock` may refer to the struct's own system_clock, which therefore has to be declared before
  // it. A copy of this struct would still refer to the first one's clock, so keep it as a local
  // for the length of a draw.
  DrawContext() : clock(room::game_state() != nullptr ? room::game_state()->clock() : system_clock) {}
  RuleContext rules() { return {clock, random}; }
};

// Deletion is queued and not done on the spot, so the child list does not change while it is being
// walked.
void remove_children(Node& node) {
  for (const auto& c : node.children()) c->queue_free();
}

// The found node is dereferenced unchecked: use it only on a frame that ensure_content_preview()
// has completed.
Node& layer(Control& frame, const char* name) { return *frame.find_child(name); }

}  // namespace

// Can be called repeatedly: fitting nodes are kept and missing ones added. Each call also hides
// the image layers again, so a render() has to follow before the back, ground, water and front
// show.
Control& SlotMiniature::ensure_content_preview(Node& view) {
  Node* given = view.find_child("ContentPreview");
  auto* frame = dynamic_cast<Control*>(given);
  // A node of this name that is not a Control is taken out first, which frees the name for the
  // real frame.
  if (given != nullptr && frame == nullptr) view.remove_child(*given);
  if (frame == nullptr) frame = &view.add<Control>("ContentPreview");
  frame->set_z_index(6);
  frame->set_mouse_filter(MouseFilter::Ignore);
  frame->set_clip_contents(true);
  for (const LayerRow& row : LAYERS) {
    Node* existing = frame->find_child(row.name);
    // A container must be a Node2D and not a Control. A node of the wrong kind is removed and
    // replaced below, since the drawing code would otherwise skip it or place sprites under it
    // wrongly.
    const bool fits = row.image ? dynamic_cast<TextureRect*>(existing) != nullptr
                                 : existing != nullptr && dynamic_cast<Node2D*>(existing) != nullptr &&
                                       dynamic_cast<Control*>(existing) == nullptr;
    if (existing != nullptr && !fits) {
      frame->remove_child(*existing);
      existing = nullptr;
    }
    if (existing != nullptr) continue;
    if (row.image) {
      frame->add<TextureRect>(row.name);
    } else {
      frame->add<Node2D>(row.name);
    }
  }
  // Image layers, the layout's own included, are fitted, hidden until drawn and never take a
  // press meant for the place.
  for (const LayerRow& row : LAYERS) {
    auto* image = row.image ? dynamic_cast<TextureRect*>(frame->find_child(row.name)) : nullptr;
    if (image == nullptr) continue;
    image->set_mouse_filter(MouseFilter::Ignore);
    image->set_stretch_mode(StretchMode::Contain);
    image->set_visible(false);
  }
  for (const char* container : {"PlantsPreview", "FishPreview"}) {
    Node& node = layer(*frame, container);
    node.set_visible(true);
    node.set_modulate(miniature::WATER_OBJECT_MODULATE);
  }
  fill_frame(*frame);
  apply_layer_order(*frame);
  return *frame;
}

void SlotMiniature::apply_layer_order(Control& frame) {
  size_t index = 0;
  for (const LayerRow& row : LAYERS) {
    Node& node = layer(frame, row.name);
    // With relative z off, the rows' values are used as they stand and are not added to the
    // frame's own 6.
    node.set_z_relative(false);
    node.set_z_index(row.z);
    frame.move_child(node, index++);
  }
}

void SlotMiniature::fill_frame(Control& frame) {
  for (const LayerRow& row : LAYERS) {
    // The cast skips the two sprite containers, which have no rectangle; their contents are placed
    // from the frame size when drawn.
    if (auto* image = dynamic_cast<TextureRect*>(frame.find_child(row.name))) image->set_rect({{0, 0}, frame.size()});
  }
}

void SlotMiniature::clear(Control& frame) {
  for (const char* name : {"BackPreview", "WaterPreview", "FrontPreview", "GroundPreview"}) {
    if (auto* image = dynamic_cast<TextureRect*>(frame.find_child(name))) {
      image->set_visible(false);
      image->set_texture(nullptr);
      // The tint is reset as well, so a murky water or ground colour does not carry over to the
      // next aquarium shown here.
      image->set_modulate({});
    }
  }
  for (const char* name : {"PlantsPreview", "FishPreview"}) {
    if (Node* node = frame.find_child(name)) remove_children(*node);
  }
}

bool SlotMiniature::has_any_art(const Node& view, const Record& type) {
  for (const char* key : {"back_path", "water_path", "front_path"}) {
    // One loadable picture is enough. The ground is not asked for, and a view outside a drawn tree
    // gives false because no texture can be loaded there.
    if (room::texture(view, rec::get_string(type, key))) return true;
  }
  return false;
}

// The nested record wins over the flat field: "ground": {"id": "a"} beside "ground_id": "b" gives
// "a". A nested record with both names empty falls through to the flat field.
std::string SlotMiniature::ground_id_of(const Record& slot_data) {
  if (const Record* ground = rec::find(slot_data, "ground"); ground != nullptr && ground->is_object()) {
    std::string id = rec::get_string(*ground, "ground_id");
    if (id.empty()) id = rec::get_string(*ground, "id");
    if (!id.empty()) return id;
  }
  return rec::get_string(slot_data, "ground_id");
}

// Image layers take their size from the frame, while plants and fish are placed by `frame_size`,
// so the two must agree for the sprites to line up with the pictures. Plant and fish scales are
// divided by `m`: at 0.25 they are drawn four times as large within the frame.
void SlotMiniature::render(Control& frame, const std::string& aquarium_id, const Record& type, const Record& slot_data,
                           double m, Vector2 frame_size) {
  const double water = rec::get_real(slot_data, "water_state", 100.0);
  const double alpha = rec::get_real(type, "water_alpha", miniature::WATER_ALPHA_FALLBACK);
  render_layer(frame, "BackPreview", rec::get_string(type, "back_path"), {});
  render_ground(frame, aquarium_id, slot_data);
  render_plants(frame, aquarium_id, slot_data, m, frame_size);
  render_fish(frame, aquarium_id, slot_data, m, frame_size);
  render_layer(frame, "WaterPreview", rec::get_string(type, "water_path"), miniature::water_tint(water, alpha));
  render_layer(frame, "FrontPreview", rec::get_string(type, "front_path"), {});
  apply_layer_order(frame);
}

void SlotMiniature::render_layer(Control& frame, const char* name, const std::string& path, Color tint) {
  auto* image = dynamic_cast<TextureRect*>(frame.find_child(name));
  if (image == nullptr) return;
  auto picture = room::texture(frame, path);
  image->set_texture(picture);
  // A path without a picture hides the layer, so an earlier aquarium's picture does not stay
  // visible.
  image->set_visible(picture != nullptr);
  image->set_modulate(tint);
  image->set_rect({{0, 0}, frame.size()});
}

void SlotMiniature::render_ground(Control& frame, const std::string& aquarium_id, const Record& slot_data) {
  auto* image = dynamic_cast<TextureRect*>(frame.find_child("GroundPreview"));
  if (image == nullptr) return;
  const std::string id = ground_id_of(slot_data);
  auto picture = id.empty() ? nullptr : room::texture(frame, AquariumCatalog::get_ground_texture_path(aquarium_id, id));
  image->set_texture(picture);
  image->set_visible(picture != nullptr);
  image->set_rect({{0, 0}, frame.size()});
  image->set_modulate(miniature::ground_tint(rec::get_real(slot_data, "water_state", 100.0)));
}

void SlotMiniature::render_plants(Control& frame, const std::string& aquarium_id, const Record& slot_data, double m,
                                  Vector2 s) {
  Node& plants_layer = layer(frame, "PlantsPreview");
  remove_children(plants_layer);
  const Record* plants = rec::find(slot_data, "plants");
  if (plants == nullptr || !plants->is_array() || plants->empty()) return;
  // The birth limit also caps the drawing: 7 plants with a limit of 5 give 5. A limit of zero or
  // less means no cap, so all 7 are drawn. Entries that are skipped below still use up a place.
  int n = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(plants->size()),
                                             AquariumCatalog::get_plant_birth_limit(aquarium_id)));
  if (n <= 0) n = static_cast<int>(plants->size());
  DrawContext context;
  const RuleContext rules = context.rules();
  const Rect2 area = miniature::plant_area(aquarium_id);
  struct Placed {
    Sprite* sprite;
    int score;
  };
  std::vector<Placed> placed;
  for (int i = 0; i < n; ++i) {
    const Record& entry = (*plants)[static_cast<size_t>(i)];
    if (!entry.is_object()) continue;
    // Growth is brought up to the present on a copy, so the stage drawn matches the clock and not
    // the last save.
    const Record grown = AquariumPlantRuntime::update_growth_fields_with_context(entry, slot_data, rules, 1.0,
                                                                                rules.now());
    const std::string plant_id = rec::get_string(grown, "plant_id", PlantCatalog::BASIC_BUSH_ID);
    const int stage = static_cast<int>(rec::get_int(grown, "stage_index"));
    auto picture = room::texture(frame, PlantCatalog::get_stage_texture_path(plant_id, stage));
    if (!picture) continue;
    const miniature::PlantAdjustment adjust = miniature::plant_adjustment(plant_id, stage);
    const double progress = std::clamp(rec::get_real(grown, "stage_progress"), 0.0, 1.0);
    // Within a stage the plant swells from 0.94 to 1.04 of the stage's scale; at progress 0.5 the
    // factor is 0.99. The floor of 0.01 keeps a zero `m` from dividing by zero.
    const double scale = miniature::plant_stage_scale(aquarium_id, stage) * (0.94 + 0.1 * progress) * adjust.scale /
                         std::max(m, 0.01);
    Vector2 norm = rec::get_vector2(grown, "position_norm", {0.5, 0.88});
    norm = {std::clamp(norm.x, 0.0, 1.0), std::clamp(norm.y, 0.0, 1.0)};
    // Moves the plant towards the middle by a share of its distance: x 0.2 with a pull of 0.5
    // becomes 0.35, and a pull of 0 leaves it alone.
    norm.x += (0.5 - norm.x) * adjust.centre_pull;
    auto& sprite = plants_layer.add<Sprite>("Plant" + std::to_string(i));
    sprite.set_texture(picture);
    sprite.set_centered(false);
    // Puts the sprite's origin at the middle of the picture's bottom edge, so scaling grows the
    // plant upwards from its root. A 64 by 100 picture gets the offset -32, -100.
    sprite.set_offset({-picture->width() * 0.5, -static_cast<double>(picture->height())});
    sprite.set_flip_h(rec::get_bool(grown, "flip_h"));
    sprite.set_scale({scale, scale});
    // The area is given in fractions of the frame. With a width of 200, a left edge of 0.1 and an
    // area width of 0.8, x 0.5 lands at 200 * (0.1 + 0.4) = 100, before the plant's own offset.
    sprite.set_position({s.x * (area.left() + norm.x * area.size.x) + adjust.offset.x,
                         s.y * (area.top() + norm.y * area.size.y) + adjust.offset.y});
    // Is 1 in the middle and falls to 0 at either side; x 0.25 gives 0.5. It uses the x after the
    // pull.
    const double centre = 1.0 - std::min(1.0, std::abs(norm.x - 0.5) * 2.0);
    placed.push_back({&sprite, static_cast<int>(std::lround(norm.y * miniature::PLANT_DEPTH_Y_STEPS +
                                                            centre * miniature::PLANT_CENTER_DEPTH_BONUS))});
  }
  // Higher scores end up later among the children and so in front; the stable sort leaves equal
  // scores in saved order, which keeps the picture the same from draw to draw.
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.score < b.score; });
  size_t index = 0;
  for (const Placed& p : placed) {
    plants_layer.move_child(*p.sprite, index++);
  }
}

void SlotMiniature::render_fish(Control& frame, const std::string& aquarium_id, const Record& slot_data, double m,
                                Vector2 s) {
  Node& fish_layer = layer(frame, "FishPreview");
  remove_children(fish_layer);
  const Record* fish = rec::find(slot_data, "fish");
  if (fish == nullptr || !fish->is_array() || fish->empty()) return;
  std::vector<std::string> species_names;
  std::vector<bool> is_record;
  // Both lists get one element per entry, even for entries that are not records, so the chosen
  // indices can be used directly on the fish array.
  for (const Record& entry : *fish) {
    is_record.push_back(entry.is_object());
    std::string species = entry.is_object() ? rec::get_string(entry, "species_id") : "";
    if (species.empty() && entry.is_object()) species = rec::get_string(entry, "fish_id");
    species_names.push_back(species.empty() ? FishFactory::DEFAULT_SPECIES_ID : species);
  }
  // The views point into species_names, so they are made only after that list is complete; a later
  // push_back could move the strings and leave the views dangling.
  std::vector<std::string_view> species_views(species_names.begin(), species_names.end());
  const std::vector<int> chosen =
      miniature::build_preview_indices(species_views, is_record, miniature::fish_limit(aquarium_id));
  const std::vector<Vector2> points = miniature::fish_layout_points(aquarium_id, static_cast<int>(chosen.size()));
  const Rect2 area = miniature::fish_area(aquarium_id);
  DrawContext context;
  const RuleContext rules = context.rules();
  const FileAssetLookup assets;
  std::vector<Node2D*> drawn;
  for (size_t j = 0; j < chosen.size() && j < points.size(); ++j) {
    const Record& entry = (*fish)[static_cast<size_t>(chosen[j])];
    if (!entry.is_object()) continue;
    Record copy = FishFactory::normalize_fish_dict(entry, rules);
    const std::string stage = FishEconomy::get_state(copy, rules.now());
    // The state worked out for this moment replaces the saved one in the copy, so pictures, scale
    // and the dead look all follow the same stage.
    copy["state"] = stage;
    const FishTexturePair pair = FishFactory::get_fish_texture_pair(copy, assets, stage);
    auto top_picture = pair.base ? room::texture(frame, *pair.base) : nullptr;
    if (!top_picture) continue;
    const bool dead = stage == "dead";
    Vector2 point = points[j];
    // A dead fish floats near the top of the fish area whatever its layout point: with a top of
    // 0.2 and a height of 0.5 it sits at 0.22 of the frame.
    if (dead) point.y = 0.04;
    auto& holder = fish_layer.add<Node2D>("Fish" + std::to_string(j));
    holder.set_position({s.x * (area.left() + point.x * area.size.x), s.y * (area.top() + point.y * area.size.y)});
    const double scale = miniature::fish_stage_scale(stage) / std::max(m, 0.01);
    const bool mirrored = rec::get_real(copy, "direction_x", 1.0) > 0;
    // A negative x scale mirrors the fish for a positive direction_x, which is also the default;
    // zero or less shows the picture as drawn.
    holder.set_scale({mirrored ? -scale : scale, scale});
    if (dead) holder.set_rotation(std::numbers::pi);
    // The pair's overlay picture goes in first and so lies beneath the base picture. It alone
    // carries the fish's colour, forced opaque; a dead fish gets grey there instead.
    if (pair.overlay) {
      auto& under = holder.add<Sprite>("Underlay");
      under.set_texture(room::texture(frame, *pair.overlay));
      Color tint = FishColorCatalog::get_tint(rec::get_string(copy, "color_id", FishColorCatalog::DEFAULT_COLOR_ID));
      tint.a = 1.0;
      under.set_modulate(dead ? DEAD_UNDERLAY : tint);
    }
    auto& top = holder.add<Sprite>("Top");
    top.set_texture(top_picture);
    if (dead) top.set_modulate(DEAD_TOP);
    drawn.push_back(&holder);
  }
  std::stable_sort(drawn.begin(), drawn.end(), [](Node2D* a, Node2D* b) { return a->position().y < b->position().y; });
  // Fish lower in the frame get the higher index and are drawn in front.
  for (size_t rank = 0; rank < drawn.size(); ++rank) drawn[rank]->set_z_index(static_cast<int>(rank));
}

}  // namespace aq
