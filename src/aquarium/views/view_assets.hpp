#pragma once
// What the views reach outside themselves: pictures by path through the node's renderer, the
// game state and the sound service by their service names. Each degrades to nothing.

#include <memory>
#include <string_view>

#include "base/clock.hpp"
#include "base/random_source.hpp"
#include "rules/rule_context.hpp"

namespace aq {

class AquariumAudioService;
class GameState;
class Node;
class Texture;

namespace views {

// The picture at a resource path; null for an empty path, outside a drawn tree, or when the
// file is missing or is no picture.
std::shared_ptr<Texture> load_texture(const Node& node, std::string_view path);
GameState* game_state();
AquariumAudioService* audio();
// The sound service for a node that is part of the running scene; none otherwise.
AquariumAudioService* audio_for(const Node& node);

// The clock and random source the life rules read while the views draw: the game's when it
// runs, else the system clock and a generator of its own.
class ViewRules {
public:
  RuleContext context();

private:
  SystemClock system_clock_;
  SeededRandom random_;
};

}  // namespace views
}  // namespace aq
