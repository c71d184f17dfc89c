#pragma once
// One sound (WAV or MP3) on its own voice: plays from the start, loops, pauses and resumes
// keeping its position, with its own volume in decibels on a bus of the mixer.

#include <string>
#include <string_view>

#include "engine/audio/audio_bus.hpp"

namespace aq {

namespace mixer_backend {
struct Sound;
}

class AudioMixer;

class AudioPlayer {
public:
  explicit AudioPlayer(AudioMixer& mixer, AudioBus bus = AudioBus::Effects);
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  // Loads a file relative to the resource root; false (silently) when missing or unreadable.
  bool load(std::string_view path);
  bool has_sound() const { return chunk_ != nullptr; }
  const std::string& path() const { return path_; }

  void set_volume_db(double db);
  double volume_db() const { return volume_db_; }
  void set_loop(bool loop) { loop_ = loop; }
  bool loops() const { return loop_; }

  // Starts from the beginning, cutting off the previous play of this player.
  void play();
  void stop();
  void set_paused(bool paused);
  bool is_paused() const { return paused_; }
  bool is_playing() const;

  void refresh_volume();

private:
  friend class AudioMixer;
  void release();

  AudioMixer* mixer_;
  AudioBus bus_;
  int channel_ = -1;
  mixer_backend::Sound* chunk_ = nullptr;
  std::string path_;
  double volume_db_ = 0.0;
  bool loop_ = false;
  bool paused_ = false;
};

}  // namespace aq
