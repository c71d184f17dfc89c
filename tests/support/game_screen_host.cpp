/*
 * Puts a game state and its services into a headless tree and takes them down again in an order
 * that keeps them alive while nodes still use them.
 */
#include "support/game_screen_host.hpp"

#include <cmath>

#include "base/paths.hpp"
#include "engine/tree/scene_tree.hpp"

namespace aq::test {

GameScreenHost::GameScreenHost(Translations translations, HeadlessRenderer renderer) : h(renderer) {
  h.tree().set_services(&services);
  // With translations off l10n stays null, so set_language must not be called.
  if (translations == Translations::Off) return;
  l10n = std::make_shared<AquariumLocalization>(resource_root());
  services.add("Aqua_L10n", l10n);
}

GameScreenHost::~GameScreenHost() { close(); }

void GameScreenHost::start_game(RandomSource* random, const StateRules* rules) {
  make_game(random, rules);
  state->load_or_create();
}

void GameScreenHost::make_game(RandomSource* random, const StateRules* rules) {
  GameState::Setup setup;
  setup.clock = &clock;
  setup.random = random;
  setup.data_folder = folder.path();
  setup.rules = rules;
  state = std::make_shared<GameState>(setup);
  services.add(GameState::SERVICE_NAME, state);
}

void GameScreenHost::close() {
  // The nodes go while their services can still be reached, and only then is the registry
  // detached. A derived host may have closed already, so this can run twice.
  h.tree().shutdown();
  h.tree().set_services(nullptr);
  screen = nullptr;
}

void GameScreenHost::wait_seconds(double seconds) {
  h.step(static_cast<int>(std::ceil(seconds / SceneTree::STEP_SECONDS)));
}

}  // namespace aq::test
