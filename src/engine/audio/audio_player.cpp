#include "engine/audio/audio_player.hpp"

#include <SDL_mixer.h>

#include <cmath>
#include <filesystem>

#include "base/paths.hpp"
#include "engine/audio/audio_mixer.hpp"

namespace aq {

AudioPlayer::AudioPlayer(AudioMixer& mixer, AudioBus bus) : mixer_(&mixer), bus_(bus) {
  channel_ = mixer.claim_channel();
  mixer.attach(this);
}

AudioPlayer::~AudioPlayer() {
  if (mixer_ != nullptr) mixer_->detach(this);
  release();
}

void AudioPlayer::release() {
  if (chunk_ != nullptr) {
    if (channel_ >= 0) Mix_HaltChannel(channel_);
    Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
  }
  channel_ = -1;
  mixer_ = nullptr;
}

bool AudioPlayer::load(std::string_view path) {
  if (mixer_ == nullptr || !mixer_->available()) return false;
  stop();
  if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
  path_ = std::string(path);
  const std::string full = !path.empty() && path.front() == '/' ? path_ : resource_path(path);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(full, ec)) return false;
  chunk_ = Mix_LoadWAV(full.c_str());
  refresh_volume();
  return chunk_ != nullptr;
}

void AudioPlayer::set_volume_db(double db) {
  volume_db_ = db;
  refresh_volume();
}

void AudioPlayer::refresh_volume() {
  if (mixer_ == nullptr || channel_ < 0) return;
  Mix_Volume(channel_, static_cast<int>(std::lround(mixer_->gain(bus_, volume_db_) * MIX_MAX_VOLUME)));
}

void AudioPlayer::play() {
  if (chunk_ == nullptr || channel_ < 0) return;
  paused_ = false;
  refresh_volume();
  Mix_PlayChannel(channel_, chunk_, loop_ ? -1 : 0);
}

void AudioPlayer::stop() {
  paused_ = false;
  if (chunk_ != nullptr && channel_ >= 0) Mix_HaltChannel(channel_);
}

void AudioPlayer::set_paused(bool paused) {
  if (channel_ < 0 || paused == paused_) return;
  paused_ = paused;
  if (paused) {
    Mix_Pause(channel_);
  } else {
    Mix_Resume(channel_);
  }
}

bool AudioPlayer::is_playing() const {
  return chunk_ != nullptr && channel_ >= 0 && Mix_Playing(channel_) != 0 && Mix_Paused(channel_) == 0;
}

}  // namespace aq
