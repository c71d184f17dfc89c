/*
 * Opens the sound device, hands each player a channel and turns bus volumes and mutes into gains.
 * Players attach themselves, and a bus change makes each attached player fetch its gain again.
 * Without a device, no channels are given out.
 */
#include "engine/audio/audio_mixer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_player.hpp"
#include "engine/audio/mixer_backend.hpp"

namespace aq {

AudioMixer::AudioMixer() {
  const mixer_backend::OpenResult result = mixer_backend::open();
  open_ = result == mixer_backend::OpenResult::Opened;
  unopened_ = result == mixer_backend::OpenResult::NoDevice;
  if (!unopened_) return;
  stopping_ = SDL_CreateThread(
      [](void*) {
        mixer_backend::stop_unopened();
        return 0;
      },
      "AudioStop", nullptr);
  // Without a thread the stop runs here, and the constructor waits for it.
  if (stopping_ == nullptr) mixer_backend::stop_unopened();  // no threads here: stop it now
}

AudioMixer::~AudioMixer() {
  // Players must let go of their sounds while the device is open. release() also clears their
  // mixer pointer, so a player that outlives the mixer does not call back into it.
  for (AudioPlayer* p : players_) p->release();
  if (open_) mixer_backend::close();
  // Joined first, so that end_unopened() does not run alongside the stop.
  if (stopping_ != nullptr) SDL_WaitThread(stopping_, nullptr);
  if (unopened_) mixer_backend::end_unopened();
}

double AudioMixer::db_to_linear(double db) { return db <= SILENT_DB ? 0.0 : std::pow(10.0, db / 20.0); }

void AudioMixer::set_bus_volume_db(AudioBus bus, double db) {
  volume_db_[static_cast<int>(bus)] = db;
  refresh_players();
}

void AudioMixer::set_bus_muted(AudioBus bus, bool muted) {
  muted_[static_cast<int>(bus)] = muted;
  refresh_players();
}

double AudioMixer::gain(AudioBus bus, double player_db) const {
  if (is_bus_muted(AudioBus::Master) || is_bus_muted(bus)) return 0.0;
  // Master's own volume is already a factor below; 0 dB keeps it from counting twice. Master at
  // -20 dB and music at -20 dB give 0.1 * 0.1 = 0.01.
  const double bus_db = bus == AudioBus::Master ? 0.0 : bus_volume_db(bus);
  return std::clamp(db_to_linear(bus_volume_db(AudioBus::Master)) * db_to_linear(bus_db) * db_to_linear(player_db), 0.0, 1.0);
}

int AudioMixer::claim_channel() {
  if (!open_) return -1;
  // Adds one channel and returns its index, the last one; channels are not reused.
  channels_ = mixer_backend::allocate_channels(channels_ + 1);
  return channels_ - 1;
}

void AudioMixer::detach(AudioPlayer* player) {
  players_.erase(std::remove(players_.begin(), players_.end(), player), players_.end());
}

void AudioMixer::refresh_players() {
  for (AudioPlayer* p : players_) p->refresh_volume();
}

void AudioMixer::pause_all() {
  if (open_) mixer_backend::pause(-1);
}

void AudioMixer::resume_all() {
  if (open_) mixer_backend::resume(-1);
}

}  // namespace aq
