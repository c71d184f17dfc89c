#pragma once
// The sound device and its master, music and effects buses with volumes in decibels and mute.
// Without an audio device it stays silent: players keep their state and make no sound, and the
// sound system the attempt started is stopped on a thread of its own (it can take a tenth of a
// second), joined when the mixer goes.

#include <vector>

#include "engine/audio/audio_bus.hpp"

struct SDL_Thread;

namespace aq {

class AudioPlayer;

class AudioMixer {
public:
  // The quietest level kept apart from silence; anything at or below is silent.
  static constexpr double SILENT_DB = -80.0;

  AudioMixer();
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  bool available() const { return open_; }

  void set_bus_volume_db(AudioBus bus, double db);
  double bus_volume_db(AudioBus bus) const { return volume_db_[static_cast<int>(bus)]; }
  void set_bus_muted(AudioBus bus, bool muted);
  bool is_bus_muted(AudioBus bus) const { return muted_[static_cast<int>(bus)]; }

  // The linear gain 0..1 that a player on the bus at its own volume sounds with.
  double gain(AudioBus bus, double player_db) const;
  static double db_to_linear(double db);

  // Pauses and resumes every player, keeping positions (the platform's pause).
  void pause_all();
  void resume_all();

private:
  friend class AudioPlayer;
  int claim_channel();
  void attach(AudioPlayer* player) { players_.push_back(player); }
  void detach(AudioPlayer* player);
  void refresh_players();

  double volume_db_[AUDIO_BUS_COUNT] = {0.0, 0.0, 0.0};
  bool muted_[AUDIO_BUS_COUNT] = {false, false, false};
  bool open_ = false;
  bool unopened_ = false;
  SDL_Thread* stopping_ = nullptr;
  int channels_ = 0;
  std::vector<AudioPlayer*> players_;
};

}  // namespace aq
