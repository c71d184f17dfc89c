// The desktop sound seam: SDL_mixer chunks, one channel per player.
#ifndef __EMSCRIPTEN__

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "base/log.hpp"
#include "engine/audio/mixer_backend.hpp"

namespace aq::mixer_backend {

namespace {
constexpr int SAMPLE_RATE = 44100;
constexpr int CHUNK_FRAMES = 1024;
}  // namespace

// A Sound is an SDL_mixer chunk seen through the opaque type.
Mix_Chunk* chunk_of(Sound* sound) { return reinterpret_cast<Mix_Chunk*>(sound); }

OpenResult open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::info("AudioMixer", "no audio: the game stays silent");
    return OpenResult::NoSoundSystem;
  }
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, CHUNK_FRAMES) != 0) {
    log::info("AudioMixer", std::string("no audio device, the game stays silent: ") + Mix_GetError());
    Mix_Quit();
    return OpenResult::NoDevice;
  }
  Mix_AllocateChannels(0);
  return OpenResult::Opened;
}

// Stops the audio drivers (the slow part, waiting for their threads) without touching the
// subsystem counts the main thread keeps; a second stop by end_unopened finds nothing to do.
void stop_unopened() { SDL_AudioQuit(); }
void end_unopened() { SDL_QuitSubSystem(SDL_INIT_AUDIO); }

void close() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int allocate_channels(int n) { return Mix_AllocateChannels(n); }

Sound* load(const std::string& path) { return reinterpret_cast<Sound*>(Mix_LoadWAV(path.c_str())); }

void free_sound(Sound* sound) {
  if (sound != nullptr) Mix_FreeChunk(chunk_of(sound));
}

void play(int channel, Sound* sound, bool loop) { Mix_PlayChannel(channel, chunk_of(sound), loop ? -1 : 0); }
void halt(int channel) { Mix_HaltChannel(channel); }
void pause(int channel) { Mix_Pause(channel); }
void resume(int channel) { Mix_Resume(channel); }
bool is_playing(int channel) { return Mix_Playing(channel) != 0; }
bool is_paused(int channel) { return Mix_Paused(channel) != 0; }
void set_volume(int channel, double volume) { Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME))); }

}  // namespace aq::mixer_backend

#endif
