#include "platform/state_settings_port.hpp"

#include "state/aquarium_settings_service.hpp"

namespace aq {

Record StateSettingsPort::normalize_settings(const Record& value) const {
  return AquariumSettingsService::normalize_settings(value);
}

Record StateSettingsPort::get_app_settings() const {
  return game_.get_app_settings ? normalize_settings(game_.get_app_settings())
                                : AquariumSettingsService::get_default_settings();
}

std::string StateSettingsPort::get_effective_language_id(const Record& settings) const {
  return AquariumSettingsService::get_effective_language_id(settings);
}

Record StateSettingsPort::get_language_options() const { return AquariumSettingsService::get_language_options(); }

void StateSettingsPort::apply_audio_settings(const Record& settings) {
  AquariumSettingsService::apply_audio_settings(settings);
}

void StateSettingsPort::save_now() {
  if (game_.save_now) game_.save_now();
}

}  // namespace aq
