#pragma once
// The room's short ways to the long-lived services: texts with their Russian fallbacks, the
// button and tap sounds, the services it asks by name, and pictures by path. Every call
// degrades when the service is missing: the fallback text, no sound, null.

#include <memory>
#include <string>
#include <string_view>

#include "base/record.hpp"

namespace aq {

class AdService;
class AquariumAudioService;
class AquariumLocalization;
class GameState;
class Node;
class RoomProgress;
class SceneTransition;
class Texture;

namespace room {

// The key's text in the current language; the fallback (placeholders filled) without the service.
std::string t(std::string_view key, std::string_view fallback);
std::string tf(std::string_view key, const Record& values, std::string_view fallback);

GameState* game_state();
RoomProgress* progress();
AdService* ads();
AquariumAudioService* audio();
AquariumLocalization* l10n();
SceneTransition* scene_transition();

// The click of a button: audio unlocked for the gesture, then the button sound.
void play_button_click();
// The tap of a room place: audio unlocked with the reason "tap", then the tap sound.
void play_tap();
void play_coin_spend();
void play_coin_gain();

// The picture at a resource path through the node's renderer; null outside a drawn tree or
// when the file is missing or no picture.
std::shared_ptr<Texture> texture(const Node& node, std::string_view path);
// Gives every sprite and picture under `root` that carries the marker "texture_path" its
// picture: layouts name their pictures, the screen loads them once it is in the tree.
void load_marked_textures(Node& root);

}  // namespace room
}  // namespace aq
