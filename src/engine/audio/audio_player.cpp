/*
 * Plays one sound on the channel claimed from the mixer at construction. load() brings in the
 * chunk, play() starts it, and volume changes pass through the mixer's gain. Channel -1 means
 * silent: settings are still stored, but playback calls do nothing.
 */
#include "engine/audio/audio_player.hpp"

#include <cmath>
#include <filesystem>

#include "base/paths.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/mixer_backend.hpp"

namespace aq {

AudioPlayer::AudioPlayer(AudioMixer& mixer, AudioBus bus) : mixer_(&mixer), bus_(bus) {
  channel_ = mixer.claim_channel();
  mixer.attach(this);
}

AudioPlayer::~AudioPlayer() {
  // Detaching comes first because release() clears mixer_, which is already null if the mixer went
  // first.
  if (mixer_ != nullptr) mixer_->detach(this);
  release();
}

// Runs from either destructor, whichever comes first; a second call finds no chunk and frees
// nothing.
void AudioPlayer::release() {
  if (chunk_ != nullptr) {
    if (channel_ >= 0) mixer_backend::halt(channel_);
    mixer_backend::free_sound(chunk_);
    chunk_ = nullptr;
  }
  channel_ = -1;
  mixer_ = nullptr;
}

bool AudioPlayer::load(std::string_view path) {
  if (mixer_ == nullptr || !mixer_->available()) return false;
  // The channel must stop before its chunk is freed. From here the old sound is gone, even if
  // loading the new one fails.
  stop();
  mixer_backend::free_sound(chunk_);
  chunk_ = nullptr;
  path_ = std::string(path);
  const std::string full = !path.empty() && path.front() == '/' ? path_ : resource_path(path);
  std::error_code ec;
  // The error_code form reports a file system error as false and does not throw.
  if (!std::filesystem::is_regular_file(full, ec)) return false;
  chunk_ = mixer_backend::load(full);
  refresh_volume();
  return chunk_ != nullptr;
}

void AudioPlayer::set_volume_db(double db) {
  volume_db_ = db;
  refresh_volume();
}

void AudioPlayer::refresh_volume() {
  if (mixer_ == nullptr || channel_ < 0) return;
  mixer_backend::set_volume(channel_, mixer_->gain(bus_, volume_db_));
}

void AudioPlayer::play() {
  if (chunk_ == nullptr || channel_ < 0) return;
  paused_ = false;
  refresh_volume();
  mixer_backend::play(channel_, chunk_, loop_);
}

void AudioPlayer::stop() {
  paused_ = false;
  if (chunk_ != nullptr && channel_ >= 0) mixer_backend::halt(channel_);
}

void AudioPlayer::set_paused(bool paused) {
  if (channel_ < 0 || paused == paused_) return;
  paused_ = paused;
  if (paused) {
    mixer_backend::pause(channel_);
  } else {
    mixer_backend::resume(channel_);
  }
}

bool AudioPlayer::is_playing() const {
  // SDL_mixer counts a paused channel as playing, hence the second question.
  return chunk_ != nullptr && channel_ >= 0 && mixer_backend::is_playing(channel_) && !mixer_backend::is_paused(channel_);
}

}  // namespace aq
