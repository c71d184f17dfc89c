#pragma once
// The game's start once the platform services are registered: the game state read from its
// save, the room progress and the scene transition, the platform runtime under the root (every
// press unlocks the sound, the window-mode and focus services run), every screen's layout, and
// the splash as the first screen. The game's main and its start-up tests take this one path.

#include "engine/core/scene_change_result.hpp"
#include "state/game_state.hpp"

namespace aq {

class SceneTree;
class ServiceRegistry;

// The tree must already have `services` as its registry.
SceneChangeResult start_game(SceneTree& tree, ServiceRegistry& services, const GameState::Setup& setup = {});

}  // namespace aq
