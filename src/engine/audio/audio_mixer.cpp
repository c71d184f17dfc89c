#include "engine/audio/audio_mixer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "base/log.hpp"
#include "engine/audio/audio_player.hpp"

namespace aq {

namespace {
constexpr int SAMPLE_RATE = 44100;
constexpr int CHUNK_FRAMES = 1024;
}  // namespace

AudioMixer::AudioMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::info("AudioMixer", "no audio: the game stays silent");
    return;
  }
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, CHUNK_FRAMES) != 0) {
    log::info("AudioMixer", std::string("no audio device, the game stays silent: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  Mix_AllocateChannels(0);
}

AudioMixer::~AudioMixer() {
  for (AudioPlayer* p : players_) p->release();
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
  const double bus_db = bus == AudioBus::Master ? 0.0 : bus_volume_db(bus);
  return std::clamp(db_to_linear(bus_volume_db(AudioBus::Master)) * db_to_linear(bus_db) * db_to_linear(player_db), 0.0, 1.0);
}

int AudioMixer::claim_channel() {
  if (!open_) return -1;
  channels_ = Mix_AllocateChannels(channels_ + 1);
  return channels_ - 1;
}

void AudioMixer::detach(AudioPlayer* player) {
  players_.erase(std::remove(players_.begin(), players_.end(), player), players_.end());
}

void AudioMixer::refresh_players() {
  for (AudioPlayer* p : players_) p->refresh_volume();
}

void AudioMixer::pause_all() {
  if (open_) Mix_Pause(-1);
}

void AudioMixer::resume_all() {
  if (open_) Mix_Resume(-1);
}

}  // namespace aq
