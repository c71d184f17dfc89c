/*
 * Forwards each settings request to the settings service, and goes to the game state only for the
 * stored record and for saving.
 */
#include "platform/state_settings_port.hpp"

#include "base/service_registry.hpp"
#include "state/aquarium_settings_service.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {
// Looked up at each call and not kept, so a game state registered or removed later is noticed.
GameState* game_state() { return find_service<GameState>("Game_State"); }
}  // namespace

Record StateSettingsPort::normalize_settings(const Record& value) const {
  return AquariumSettingsService::normalize_settings(value);
}

Record StateSettingsPort::get_app_settings() const {
  const GameState* game = game_state();
  // The stored record is normalized on every read, so callers get it by the service's rules
  // whatever was saved.
  return game != nullptr ? normalize_settings(game->get_app_settings()) : AquariumSettingsService::get_default_settings();
}

std::string StateSettingsPort::get_effective_language_id(const Record& settings) const {
  return AquariumSettingsService::get_effective_language_id(settings);
}

Record StateSettingsPort::get_language_options() const { return AquariumSettingsService::get_language_options(); }

void StateSettingsPort::apply_audio_settings(const Record& settings) {
  AquariumSettingsService::apply_audio_settings(settings);
}

void StateSettingsPort::save_now() {
  if (GameState* game = game_state()) game->save_now();
}

}  // namespace aq
