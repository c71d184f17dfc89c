/*
 * Puts one short function in front of each long-lived service the room uses. Each call looks its
 * service up by name in the registry and keeps no pointer, so a service registered or removed
 * later is picked up by the next call. Texts fall back to the caller's own words, sounds to
 * silence. Pictures take another path: they come from the texture store of the renderer that draws
 * the node's tree, so the node must already be in that tree.
 */
#include "room/room_services.hpp"

#include "base/service_registry.hpp"
#include "base/text_lookup.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/ui/texture_rect.hpp"
#include "platform/ad_service.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "platform/aquarium_localization.hpp"
#include "room/room_progress.hpp"
#include "room/scene_transition.hpp"
#include "state/game_state.hpp"

namespace aq::room {

// With no service and an empty fallback the key itself is returned, so a gap shows as text such as
// "room.title" and not as a blank label.
std::string t(std::string_view key, std::string_view fallback) {
  if (const auto* lookup = find_service<TextLookup>("Aqua_L10n")) return lookup->t(key, fallback);
  return fallback.empty() ? std::string(key) : std::string(fallback);
}

std::string tf(std::string_view key, const Record& values, std::string_view fallback) {
  if (const auto* lookup = find_service<TextLookup>("Aqua_L10n")) return lookup->tf(key, values, fallback);
  // The fallback passes through the same placeholder values, so callers hand over one record
  // whether or not the service exists.
  return fill_placeholders(fallback.empty() ? std::string(key) : std::string(fallback), values);
}

GameState* game_state() { return find_service<GameState>(GameState::SERVICE_NAME); }
RoomProgress* progress() { return find_service<RoomProgress>(RoomProgress::SERVICE_NAME); }
AdService* ads() { return find_service<AdService>("AdService"); }
AquariumAudioService* audio() { return find_service<AquariumAudioService>("Aqua_Audio"); }
AquariumLocalization* l10n() { return find_service<AquariumLocalization>("Aqua_L10n"); }
SceneTransition* scene_transition() { return find_service<SceneTransition>(SceneTransition::SERVICE_NAME); }

void play_button_click() {
  if (auto* sound = audio()) {
    // The unlock request comes before the sound, because browsers and similar platforms hold audio
    // back until a user gesture.
    sound->unlock_audio_from_user_gesture("button_click");
    sound->play_button_click();
  }
}

void play_tap() {
  if (auto* sound = audio()) {
    sound->unlock_audio_from_user_gesture("tap");
    sound->play_tap();
  }
}

void play_coin_spend() {
  if (auto* sound = audio()) sound->play_coin_spend();
}

void play_coin_gain() {
  if (auto* sound = audio()) sound->play_coin_gain();
}

std::shared_ptr<Texture> texture(const Node& node, std::string_view path) {
  SceneTree* tree = node.tree();
  if (tree == nullptr || tree->renderer() == nullptr || path.empty()) return nullptr;
  return tree->renderer()->textures().get(path);
}

// Walks depth first through the descendants; a marker on `root` itself is not read. Call it only
// once the tree has a renderer: before that texture() gives null, and that null is set on the
// node, replacing a picture it already had.
void load_marked_textures(Node& root) {
  for (const auto& child : root.children()) {
    if (const Record* path = child->marker("texture_path"); path != nullptr && path->is_string()) {
      auto picture = texture(*child, path->get_ref<const std::string&>());
      if (auto* sprite = dynamic_cast<Sprite*>(child.get())) sprite->set_texture(picture);
      if (auto* rect = dynamic_cast<TextureRect*>(child.get())) rect->set_texture(picture);
    }
    // The descent happens for unmarked children too, so a marked picture is found under plain
    // grouping nodes.
    load_marked_textures(*child);
  }
}

}  // namespace aq::room
