/*
 * Looks up textures, services and the rule context anew at each call and stores none of them, so
 * callers must be ready for null.
 */
#include "aquarium/views/view_assets.hpp"

#include "base/service_registry.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/tree/scene_tree.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "state/game_state.hpp"

namespace aq::views {

std::shared_ptr<Texture> load_texture(const Node& node, std::string_view path) {
  SceneTree* tree = node.tree();
  if (path.empty() || tree == nullptr || tree->renderer() == nullptr) return nullptr;
  return tree->renderer()->textures().get(path);
}

GameState* game_state() { return find_service<GameState>(GameState::SERVICE_NAME); }

AquariumAudioService* audio() { return find_service<AquariumAudioService>("Aqua_Audio"); }

AquariumAudioService* audio_for(const Node& node) { return node.is_inside_tree() ? audio() : nullptr; }

RuleContext ViewRules::context() {
  // One object can hand out the fallback first and the game's context later. The fallback
  // generator has the default seed, so fresh objects begin the same sequence.
  if (GameState* state = game_state()) return state->rule_context();
  return {system_clock_, random_};
}

}  // namespace aq::views
