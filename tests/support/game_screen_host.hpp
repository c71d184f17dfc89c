#pragma once
// A new game for a screen test or a benchmark: a temporary folder on a fixed clock, the
// translation service and the game state registered in a headless tree, and a screen as its
// scene. Hosts derive from it and add their windows, services and helpers.
//
// A host whose own members are reached by the game or its tree (rules, a random source, a page
// behind a service, a queue its windows ask for) calls close() first in its destructor, so that
// the tree is shut down while they still live.

#include <cstdint>
#include <memory>
#include <string>

#include "base/clock.hpp"
#include "base/random_source.hpp"
#include "base/service_registry.hpp"
#include "engine/core/screen.hpp"
#include "engine/headless/headless.hpp"
#include "platform/aquarium_localization.hpp"
#include "state/game_state.hpp"
#include "state/state_rules.hpp"
#include "support/temp_folder.hpp"

namespace aq::test {

struct GameScreenHost {
  static constexpr int64_t START_UNIX = 1798675200;  // 2027-01-01 00:00 UTC

  enum class Translations { On, Off };

  TempFolder folder;
  FakeClock clock{START_UNIX};
  ServiceRegistry services;
  std::shared_ptr<GameState> state;
  std::shared_ptr<AquariumLocalization> l10n;
  Headless h;
  Screen* screen = nullptr;

  // Gives the tree its registry and, unless told otherwise, the real translations; drawn by the
  // software renderer unless told otherwise.
  explicit GameScreenHost(Translations translations = Translations::On,
                          HeadlessRenderer renderer = HeadlessRenderer::Software);
  ~GameScreenHost();
  GameScreenHost(const GameScreenHost&) = delete;
  GameScreenHost& operator=(const GameScreenHost&) = delete;

  // Builds the game state over the folder and the clock (and the random source and rules when
  // given), registers it and loads the save the folder holds, or starts a new game.
  void start_game(RandomSource* random = nullptr, const StateRules* rules = nullptr);
  // The first half of start_game: the state built and registered, not loaded yet.
  void make_game(RandomSource* random = nullptr, const StateRules* rules = nullptr);
  // Sets the screen as the tree's scene; `screen` then points at it.
  template <typename T>
  T& show_screen(std::unique_ptr<T> shown, const std::string& scene_name) {
    T& kept = *shown;
    screen = &kept;
    h.tree().set_scene(std::move(shown), scene_name);
    return kept;
  }
  Screen& show_empty_screen(const std::string& name, const std::string& scene_name) {
    return show_screen(std::make_unique<Screen>(name), scene_name);
  }
  // Frees the tree's nodes and takes its registry away; the destructor does it too.
  void close();

  void set_language(const std::string& language_id) { l10n->set_language(language_id); }
  // Runs whole fixed steps until at least `seconds` have passed on the frame clock.
  void wait_seconds(double seconds);
};

}  // namespace aq::test
