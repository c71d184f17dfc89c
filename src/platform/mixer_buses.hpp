#pragma once
// The engine mixer's buses as the settings service reaches them by name: "Master", "Music" and
// "Effects"; other names do not exist, and adding one of the three gives the existing bus.

#include "state/audio_bus_control.hpp"

namespace aq {

class AudioMixer;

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
