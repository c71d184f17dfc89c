#pragma once
// The settings port of the running game: the settings service's rules, and the stored record
// and saving of the game state reached by its name "Game_State" (defaults and no saving
// while it is missing).

#include "platform/settings_port.hpp"

namespace aq {

class StateSettingsPort final : public SettingsPort {
public:
  Record normalize_settings(const Record& value) const override;
  Record get_app_settings() const override;
  std::string get_effective_language_id(const Record& settings) const override;
  Record get_language_options() const override;
  void apply_audio_settings(const Record& settings) override;
  void save_now() override;
};

}  // namespace aq
