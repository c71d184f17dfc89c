#include "platform/mixer_sound_players.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_player.hpp"

namespace aq {

namespace {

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

}  // namespace

std::unique_ptr<SoundPlayer> MixerSoundPlayers::make_player(const std::string&, const std::string& path) {
  return std::make_unique<MixerSoundPlayer>(mixer_, path);
}

bool MixerSoundPlayers::has_device() const { return mixer_.available(); }

}  // namespace aq
