#pragma once
// What the platform services need of the game state and its settings service: the stored
// settings record, its normalizing and language resolution, the audio buses, and saving.
// main hands the services one implementation; tests hand them a fake.

#include <string>

#include "base/record.hpp"

namespace aq {

class SettingsPort {
public:
  virtual ~SettingsPort() = default;
  // A normalized copy of `value` (defaults for anything that is not a settings map).
  virtual Record normalize_settings(const Record& value) const = 0;
  // The stored settings record of the game state, or the defaults when there is none.
  virtual Record get_app_settings() const = 0;
  // The language a record means: its own id, or for "auto" the platform's or the system's.
  virtual std::string get_effective_language_id(const Record& settings) const = 0;
  // The five language options {id, title}, "auto" first.
  virtual Record get_language_options() const = 0;
  // Master mute and the music and effects bus volumes.
  virtual void apply_audio_settings(const Record& settings) = 0;
  // Writes the whole game to its save file.
  virtual void save_now() = 0;
};

}  // namespace aq
