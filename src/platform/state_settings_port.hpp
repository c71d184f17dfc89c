#pragma once
// The settings port of the running game: the settings service's rules, and the stored record
// and saving of the game state.

#include <functional>

#include "platform/settings_port.hpp"

namespace aq {

class StateSettingsPort final : public SettingsPort {
public:
  struct GameStateLinks {
    std::function<Record()> get_app_settings;  // empty: the defaults
    std::function<void()> save_now;            // empty: nothing to save
  };
  explicit StateSettingsPort(GameStateLinks game = {}) : game_(std::move(game)) {}

  Record normalize_settings(const Record& value) const override;
  Record get_app_settings() const override;
  std::string get_effective_language_id(const Record& settings) const override;
  Record get_language_options() const override;
  void apply_audio_settings(const Record& settings) override;
  void save_now() override;

private:
  GameStateLinks game_;
};

}  // namespace aq
