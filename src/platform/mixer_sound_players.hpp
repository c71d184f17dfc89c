#pragma once
// The desktop side of the sound service on the engine's mixer: one player per sound, on the
// master bus.

#include "platform/sound_player.hpp"

namespace aq {

class AudioMixer;

class MixerSoundPlayers final : public SoundPlayerFactory {
public:
  explicit MixerSoundPlayers(AudioMixer& mixer) : mixer_(mixer) {}
  std::unique_ptr<SoundPlayer> make_player(const std::string& name, const std::string& path) override;
  bool has_device() const override;

private:
  AudioMixer& mixer_;
};

}  // namespace aq
