/*
 * Draws an item's icon into a fixed square box from one or two texture layers, or a text
 * placeholder when no picture loads. add_icon_box sizes the box and picks the fish or the plain
 * path; both fetch textures through load and place them using the box's size. A layer that fails
 * beside one that loaded is reported through MissingLayerWarnings, while a wholly absent picture
 * just gets the placeholder.
 */
#include "notices/goal_icon_box.hpp"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "base/log.hpp"
#include "base/paths.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/texture_rect.hpp"
#include "notices/goal_item_texts.hpp"
#include "notices/notice_style.hpp"
#include "rules/fish/fish_color_catalog.hpp"

namespace aq {

void MissingLayerWarnings::warn(const std::string& path) {
  // insert reports false for a path already in the set, so each path is logged once per collector
  // however often cards are rebuilt.
  if (!paths_.insert(path).second) return;
  std::error_code ec;
  const std::string full = !path.empty() && path.front() == '/' ? path : resource_path(path);
  // This overload puts a file system error into ec instead of throwing. A file that exists here
  // has already failed to load as a texture, hence the two different messages.
  if (std::filesystem::exists(full, ec)) {
    log::warn("AchievementsPopup", "Achievement overlay path exists but is not an image: " + path);
  } else {
    log::warn("AchievementsPopup", "Achievement overlay path is set but missing: " + path);
  }
}

namespace goal_icon {

namespace {

constexpr double FISH_INSET = 16.0;
constexpr double SMALL_BOX = 32.0;

// Alpha is forced to 1 so that a tint changes the colour of a layer and not its opacity.
Color tint_of(const std::string& color_id) {
  Color tint = FishColorCatalog::get_tint(color_id);
  tint.a = 1.0;
  return tint;
}

// The rect comes from the box's current size, so the box must be sized first. Layers are added in
// drawing order, later ones on top.
TextureRect& add_layer(Control& box, const std::string& name, std::shared_ptr<Texture> texture, StretchMode mode) {
  auto& layer = box.add<TextureRect>(name);
  layer.set_texture(std::move(texture));
  layer.set_stretch_mode(mode);
  layer.set_rect({{0, 0}, box.size()});
  return layer;
}

void add_placeholder(Control& box, const Record& item, const std::string& fallback) {
  // A box of 32 or less gets size 9 text: a reward icon of 28 does, while a card icon of 72 gets
  // 14.
  const bool small = std::min(box.size().x, box.size().y) <= SMALL_BOX;
  Label& text = notice_style::add_label(box, "Placeholder", FontFace::SemiBold, small ? 9 : 14, notice_style::MUTED_INK);
  text.set_text(goal_texts::placeholder(item, fallback));
  text.set_align(HAlign::Center, VAlign::Center);
  text.set_clip_text(true);
  text.set_rect({{2, 2}, box.size() - Vector2{4, 4}});
}

// Both layers centred and scaled by one factor, the largest side filling the box less an inset.
void add_fish_layers(Control& box, const Record& item, MissingLayerWarnings& warnings, const std::string& fallback) {
  std::string folder = rec::get_string(item, "icon_asset_dir", DEFAULT_FISH_DIR);
  if (folder.empty()) folder = DEFAULT_FISH_DIR;
  // The file names are appended directly, so the folder must end in a slash; the empty case is
  // replaced above, which makes back() valid.
  if (folder.back() != '/') folder += '/';
  const std::string stage = rec::get_string(item, "icon_state", "fry");
  const std::string colour_path = folder + colour_layer_file(stage);
  const std::string line_path = folder + line_layer_file(stage);
  auto colour = load(box, colour_path);
  auto line = load(box, line_path);
  // With neither layer there may simply be no renderer, so nothing is reported. Once one has
  // loaded, loading is known to work and the other's absence is worth a warning.
  if (!colour && !line) {
    add_placeholder(box, item, fallback);
    return;
  }
  if (!colour) warnings.warn(colour_path);
  if (!line) warnings.warn(line_path);
  // Starting from 1 keeps the division below from meeting zero.
  double largest = 1.0;
  for (const auto& texture : {colour, line}) {
    if (texture) largest = std::max({largest, double(texture->width()), double(texture->height())});
  }
  const double target = std::max(1.0, std::min(box.size().x, box.size().y) - FISH_INSET);
  // One factor for both layers keeps them in proportion. In a box of 72 the target is 72 - 16 =
  // 56; if the largest side is 280, the factor is 0.2, and a 280 by 200 layer becomes 56 by 40,
  // placed at (8, 16).
  const double factor = target / largest;
  const std::string tint_id = rec::get_string(item, "icon_tint_color_id", FishColorCatalog::DEFAULT_COLOR_ID);
  auto place = [&](const std::shared_ptr<Texture>& texture, const char* name) -> TextureRect* {
    if (!texture) return nullptr;
    const Vector2 size{texture->width() * factor, texture->height() * factor};
    TextureRect& layer = add_layer(box, name, texture, StretchMode::Scale);
    layer.set_rect({(box.size() - size) * 0.5, size});
    return &layer;
  };
  // Colour goes in first and takes the tint; the line layer follows untinted on top of it.
  if (TextureRect* layer = place(colour, "ColourLayer")) layer->set_self_modulate(tint_of(tint_id));
  place(line, "LineLayer");
}

void add_plain_layers(Control& box, const Record& item, MissingLayerWarnings& warnings, const std::string& fallback) {
  const std::string icon_path = rec::get_string(item, "icon_path");
  const std::string reward_path = rec::get_string(item, "reward_icon_path");
  const std::string image_path = icon_path.empty() ? reward_path : icon_path;
  // Overlay and tint must come from the same set of fields as the image. Equal paths count as the
  // reward's, including when icon_path is empty.
  const bool from_reward = image_path == reward_path;
  const std::string overlay_path = rec::get_string(item, from_reward ? "reward_icon_overlay_path" : "icon_overlay_path");
  const std::string tint_id = rec::get_string(item, from_reward ? "reward_icon_tint_color_id" : "icon_tint_color_id");
  // An explicit icon_cover decides; without it, the mere presence of decor_category, even empty,
  // selects Cover.
  const bool cover = item.contains("icon_cover") ? rec::get_bool(item, "icon_cover") : item.contains("decor_category");
  const StretchMode mode = cover ? StretchMode::Cover : StretchMode::Contain;
  auto image = load(box, image_path);
  if (!image) {
    add_placeholder(box, item, fallback);
    return;
  }
  TextureRect& base = add_layer(box, "Image", image, mode);
  if (!tint_id.empty()) base.set_self_modulate(tint_of(tint_id));
  if (overlay_path.empty()) return;
  if (auto overlay = load(box, overlay_path)) {
    add_layer(box, "Overlay", overlay, mode);
  } else {
    // The base image has loaded by now, so a null overlay points to its own file; the base stays
    // visible without it.
    warnings.warn(overlay_path);
  }
}

}  // namespace

// Returns null for an empty path and for a node outside a tree that has a renderer, so callers
// must expect null before anything is drawn.
std::shared_ptr<Texture> load(const Node& node, const std::string& path) {
  SceneTree* tree = node.tree();
  if (path.empty() || tree == nullptr || tree->renderer() == nullptr) return nullptr;
  return tree->renderer()->textures().get(path);
}

// An unknown stage falls back to the adult file: "fry" gives "fry_overlay.png", "egg" gives
// "adult_overlay.png".
std::string colour_layer_file(const std::string& stage) {
  static const std::vector<std::string> STAGES = {"fry", "adult", "weak", "dead"};
  const bool known = std::find(STAGES.begin(), STAGES.end(), stage) != STAGES.end();
  return (known ? stage : "adult") + "_overlay.png";
}

// Cuts the suffix from the colour file's name, so both layers share the same fallback:
// "fry_overlay.png" becomes "fry.png".
std::string line_layer_file(const std::string& stage) {
  const std::string overlay = colour_layer_file(stage);
  return overlay.substr(0, overlay.size() - std::string("_overlay.png").size()) + ".png";
}

Control& add_icon_box(Node& parent, const Record& item, double size, const std::string& fallback,
                      MissingLayerWarnings& warnings) {
  const bool locked = rec::get_string(item, "status") == "locked";
  auto& box = parent.add<Panel>("Icon", StyleBox::flat(locked ? notice_style::ICON_BACK_LOCKED : notice_style::ICON_BACK, 10));
  box.set_custom_minimum_size({size, size});
  // The minimum size serves the layout, which may run later; the size itself is set now because
  // the layers below read it at once.
  box.set_size({size, size});
  box.set_clip_contents(true);
  box.set_mouse_filter(MouseFilter::Ignore);
  box.set_v_size_flags(SIZE_SHRINK_CENTER);
  const std::string icon_path = rec::get_string(item, "icon_path");
  // rfind from position 0 is a prefix test. A fish item whose icon_path lies outside assets/fish/
  // is drawn as a plain picture from that path.
  const bool fish = rec::get_string(item, "icon_kind") == "fish" && (icon_path.empty() || icon_path.rfind("assets/fish/", 0) == 0);
  if (fish) {
    add_fish_layers(box, item, warnings, fallback);
  } else {
    add_plain_layers(box, item, warnings, fallback);
  }
  return box;
}

}  // namespace goal_icon
}  // namespace aq
