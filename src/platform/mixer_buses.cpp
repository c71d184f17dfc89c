/*
 * Maps bus names to indices and passes volume and mute on to the engine mixer under the matching
 * AudioBus.
 */
#include "platform/mixer_buses.hpp"

#include <array>

#include "engine/audio/audio_mixer.hpp"

namespace aq {

namespace {

// A name's position is cast to AudioBus, so this order must follow the enum's.
constexpr std::array<std::string_view, AUDIO_BUS_COUNT> BUS_NAMES{"Master", "Music", "Effects"};

bool valid(int bus) { return bus >= 0 && bus < AUDIO_BUS_COUNT; }

}  // namespace

int MixerBuses::find_bus(std::string_view name) const {
  for (size_t i = 0; i < BUS_NAMES.size(); ++i) {
    if (BUS_NAMES[i] == name) return static_cast<int>(i);
  }
  return -1;
}

// Creates nothing: an unknown name gives -1, which the setters below ignore.
int MixerBuses::add_bus(std::string_view name, std::string_view) { return find_bus(name); }

void MixerBuses::set_bus_volume_db(int bus, double volume_db) {
  if (valid(bus)) mixer_.set_bus_volume_db(static_cast<AudioBus>(bus), volume_db);
}

void MixerBuses::set_bus_mute(int bus, bool muted) {
  if (valid(bus)) mixer_.set_bus_muted(static_cast<AudioBus>(bus), muted);
}

}  // namespace aq
