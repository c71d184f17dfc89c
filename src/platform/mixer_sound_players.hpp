#pragma once
// The desktop side of the sound service on the engine's mixer: players on the master bus, and
// the mixer's buses as the settings service reaches them by name.

#include "platform/sound_player.hpp"
#include "state/audio_bus_control.hpp"

namespace aq {

class AudioMixer;

class MixerSoundPlayers final : public SoundPlayerFactory {
public:
  explicit MixerSoundPlayers(AudioMixer& mixer) : mixer_(mixer) {}
  std::unique_ptr<SoundPlayer> make_player(const std::string& name, const std::string& path) override;

private:
  AudioMixer& mixer_;
};

// "Master", "Music" and "Effects" of the mixer; other names do not exist, and adding one of the
// three gives the existing bus.
class MixerBuses final : public AudioBusControl {
public:
  explicit MixerBuses(AudioMixer& mixer) : mixer_(mixer) {}
  int find_bus(std::string_view name) const override;
  int add_bus(std::string_view name, std::string_view send_to) override;
  void set_bus_volume_db(int bus, double volume_db) override;
  void set_bus_mute(int bus, bool muted) override;

private:
  AudioMixer& mixer_;
};

}  // namespace aq
