#include "platform/mixer_sound_players.hpp"

#include <array>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_player.hpp"

namespace aq {

namespace {

constexpr std::array<std::string_view, AUDIO_BUS_COUNT> BUS_NAMES{"Master", "Music", "Effects"};

// One engine player on the master bus.
class MixerSoundPlayer final : public SoundPlayer {
public:
  MixerSoundPlayer(AudioMixer& mixer, const std::string& path) : player_(mixer, AudioBus::Master) { player_.load(path); }
  bool has_stream() const override { return player_.has_sound(); }
  void play_from_start() override {
    player_.play();
    started_ = true;
  }
  void stop() override {
    player_.stop();
    started_ = false;
  }
  // Playing, or paused after a start: a stream paused before it ever played is not playing.
  bool is_playing() const override { return started_ && (player_.is_playing() || player_.is_paused()); }
  void set_stream_paused(bool paused) override { player_.set_paused(paused); }
  void set_repeat(bool repeat) override { player_.set_loop(repeat); }
  void set_volume_db(double volume_db) override { player_.set_volume_db(volume_db); }

private:
  AudioPlayer player_;
  bool started_ = false;
};

bool valid(int bus) { return bus >= 0 && bus < AUDIO_BUS_COUNT; }

}  // namespace

std::unique_ptr<SoundPlayer> MixerSoundPlayers::make_player(const std::string&, const std::string& path) {
  return std::make_unique<MixerSoundPlayer>(mixer_, path);
}

int MixerBuses::find_bus(std::string_view name) const {
  for (size_t i = 0; i < BUS_NAMES.size(); ++i) {
    if (BUS_NAMES[i] == name) return static_cast<int>(i);
  }
  return -1;
}

int MixerBuses::add_bus(std::string_view name, std::string_view) { return find_bus(name); }

void MixerBuses::set_bus_volume_db(int bus, double volume_db) {
  if (valid(bus)) mixer_.set_bus_volume_db(static_cast<AudioBus>(bus), volume_db);
}

void MixerBuses::set_bus_mute(int bus, bool muted) {
  if (valid(bus)) mixer_.set_bus_muted(static_cast<AudioBus>(bus), muted);
}

}  // namespace aq
