#pragma once
// Desktop sound players for platform tests: each keeps its state and counts its starts.

#include <map>
#include <memory>
#include <string>

#include "platform/sound_player.hpp"

namespace aq::test {

// A desktop player that keeps its state and counts its starts.
class FakePlayer final : public SoundPlayer {
public:
  explicit FakePlayer(bool stream) : stream_(stream) {}
  bool has_stream() const override { return stream_; }
  void play_from_start() override {
    playing = true;
    paused = false;
    ++starts;
  }
  void stop() override { playing = false; }
  bool is_playing() const override { return playing; }
  void set_stream_paused(bool value) override { paused = value; }
  void set_repeat(bool value) override { repeat = value; }
  void set_volume_db(double value) override { volume_db = value; }

  bool stream_;
  bool playing = false;
  bool paused = false;
  bool repeat = false;
  int starts = 0;
  double volume_db = 0.0;
};

// Makes fake players; the one for tap.mp3 has no stream, as for a file that is no sound.
class FakePlayers final : public SoundPlayerFactory {
public:
  std::unique_ptr<SoundPlayer> make_player(const std::string& name, const std::string& path) override {
    auto player = std::make_unique<FakePlayer>(path.find("tap.mp3") == std::string::npos);
    made[name] = player.get();
    return player;
  }
  bool has_device() const override { return device; }
  std::map<std::string, FakePlayer*> made;
  bool device = true;
};

}  // namespace aq::test
