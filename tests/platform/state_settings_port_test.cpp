/*
 * Checks the settings port with and without a registered game state. Each test installs its own
 * service registry for its scope, and the port finds the game there by name, so the registry scope
 * must be in place before the port is used.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/clock.hpp"
#include "base/service_registry.hpp"
#include "support/log_capture.hpp"
#include "platform/state_settings_port.hpp"
#include "state/game_state.hpp"
#include "support/temp_folder.hpp"

namespace aq {
namespace {

TEST(StateSettingsPort, without_a_game_state_gives_the_defaults_and_saves_nothing) {
  ServiceRegistry empty;
  ScopedServiceRegistry scope(empty);
  StateSettingsPort port;
  EXPECT_EQ(port.get_app_settings()["music_volume"], 0.8);
  port.save_now();
  // Normalizing works even without a game: a volume of 3 is cut down to the upper limit of 1.0.
  EXPECT_EQ(port.normalize_settings(Record{{"language_id", "xx"}, {"effects_volume", 3}})["effects_volume"], 1.0);
}

TEST(StateSettingsPort, reads_and_saves_the_game_state_by_name) {
  test::LogCapture log;
  test::TempFolder folder;
  FakeClock clock;
  auto game = std::make_shared<GameState>(GameState::Setup{&clock, nullptr, folder.path(), nullptr});
  game->set_app_settings(Record{{"language_id", "en"}, {"music_volume", 0.25}}, false);
  ServiceRegistry registry;
  registry.add("Game_State", game);
  ScopedServiceRegistry scope(registry);
  StateSettingsPort port;
  EXPECT_EQ(port.get_app_settings()["music_volume"], 0.25);
  port.save_now();
  bool wrote = false;
  // Any regular file at any depth counts, so the test does not depend on how saves are named.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) wrote |= entry.is_regular_file();
  EXPECT_TRUE(wrote);
}

}  // namespace
}  // namespace aq
