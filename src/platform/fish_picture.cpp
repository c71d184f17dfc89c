/*
 * Turns a fish record and a stage into two tinted texture layers. Both setters end in
 * load_pictures(), which looks up the file pair, loads the textures and picks the tints. Entering
 * the tree runs it again, since textures come from the tree's renderer and a fish set earlier
 * could not load them.
 */
#include "platform/fish_picture.hpp"

#include "engine/draw/renderer.hpp"
#include "engine/draw/texture_cache.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/ui/texture_rect.hpp"
#include "rules/assets/file_asset_lookup.hpp"
#include "rules/fish/fish_color_catalog.hpp"

namespace aq {
namespace {

// Dead fish lose their colour: both layers are drawn in greys.
const Color DEAD_COLOUR_LAYER{0.66, 0.66, 0.66, 1};
const Color DEAD_LINE_LAYER{0.86, 0.86, 0.86, 1};

// Gives null when the path is absent or the node has no tree or renderer yet; the layer then holds
// no texture.
std::shared_ptr<Texture> load(const Node& node, const std::optional<std::string>& path) {
  SceneTree* tree = node.tree();
  if (!path || tree == nullptr || tree->renderer() == nullptr) return nullptr;
  return tree->renderer()->textures().get(*path);
}

}  // namespace

FishPicture::FishPicture(std::string name) : Control(std::move(name)) {
  set_mouse_filter(MouseFilter::Ignore);
  colour_ = &add<TextureRect>("ColourLayer");
  line_ = &add<TextureRect>("LineLayer");
}

void FishPicture::set_fish(const Record& fish, const std::string& stage) {
  // A record that is not an object becomes an empty one, so the later lookups by key fall back to
  // their defaults.
  fish_ = fish.is_object() ? fish : Record::object();
  stage_ = stage;
  load_pictures();
}

void FishPicture::set_species(const std::string& species_id, const std::string& color_id, const std::string& stage) {
  Record fish = Record::object();
  fish["species_id"] = species_id;
  fish["color_id"] = color_id;
  set_fish(fish, stage);
}

void FishPicture::set_facing_right(bool right) {
  colour_->set_flip_h(right);
  line_->set_flip_h(right);
}

void FishPicture::on_enter_tree() { load_pictures(); }

void FishPicture::layout_children() {
  for (TextureRect* layer : {colour_, line_}) layer->set_rect({{0, 0}, size()});
}

void FishPicture::load_pictures() {
  // An explicit stage wins over the record's own: with stage "dead" and state "fry" the fish shows
  // as dead.
  const std::string stage = stage_.empty() ? rec::get_string(fish_, "state", "adult") : stage_;
  files_ = FishFactory::get_fish_texture_pair(fish_, FileAssetLookup{}, stage);
  // Tells whether a file was found, not whether its texture loaded, so it can be true outside a
  // tree.
  has_picture_ = files_.base.has_value();
  line_->set_texture(load(*this, files_.base));
  colour_->set_texture(load(*this, files_.overlay));
  const bool dead = stage == "dead";
  Color tint = FishColorCatalog::get_tint(rec::get_string(fish_, "color_id", FishColorCatalog::DEFAULT_COLOR_ID));
  // The layer stays opaque whatever alpha the catalog's tint carries.
  tint.a = 1.0;
  colour_->set_modulate(dead ? DEAD_COLOUR_LAYER : tint);
  line_->set_modulate(dead ? DEAD_LINE_LAYER : Color{1, 1, 1, 1});
  layout_children();
}

}  // namespace aq
