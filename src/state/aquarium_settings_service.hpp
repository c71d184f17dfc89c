#pragma once
// The player's settings record: its defaults and normalizer, the language choices, the
// resolution of "auto" to a real language, and the sound settings applied to the mixer.

#include <string>
#include <string_view>

#include "base/record.hpp"
#include "state/audio_bus_control.hpp"

namespace aq {

class AquariumSettingsService {
public:
  static constexpr const char* LANGUAGE_AUTO = "auto";
  static constexpr const char* LANGUAGE_RU = "ru";
  static constexpr const char* LANGUAGE_EN = "en";
  static constexpr const char* LANGUAGE_ES = "es";
  static constexpr const char* LANGUAGE_TR = "tr";

  static constexpr const char* DEFAULT_LANGUAGE_ID = LANGUAGE_AUTO;
  static constexpr bool DEFAULT_SOUND_MUTED = false;
  static constexpr double DEFAULT_MUSIC_VOLUME = 0.8;
  static constexpr double DEFAULT_EFFECTS_VOLUME = 0.85;
  static constexpr bool DEFAULT_FULLSCREEN_ENABLED = false;
  static constexpr double SILENT_DB = -80.0;

  static Record get_default_settings();
  static Record get_language_options();
  static bool is_language_supported(std::string_view language_id);
  static std::string get_language_title(std::string_view language_id);
  static Record normalize_settings(const Record& value);

  // Never "auto": the chosen language, else the platform's.
  static std::string get_effective_language_id(const Record& settings);
  // Asks the ad service registered as "AdService" and the system locale.
  static std::string detect_platform_language_id();
  // The first of the portal's answer and the locale that names a supported language, else "ru".
  static std::string choose_platform_language(const std::string& platform_answer, const std::string& locale_name);

  static void apply_audio_settings(const Record& settings, AudioBusControl& mixer);
  // The same on the mixer the service registry offers; nothing happens without one.
  static void apply_audio_settings(const Record& settings);
  // Linear 0..1 to decibels, with everything at or below 0.001 silent.
  static double linear_to_db(double linear);

private:
  static int find_or_add_bus(AudioBusControl& mixer, std::initializer_list<const char*> names, const char* fallback);
};

}  // namespace aq
