#pragma once
// The few SDL_mixer calls the players make, behind one seam: the desktop build plays through
// SDL_mixer, the web build (which plays sound through its page) answers silently.

#include <string>

namespace aq::mixer_backend {

// An opaque loaded sound.
struct Sound;

// Opens the device; false (with the reason logged) when there is none.
bool open();
void close();
// Grows the channel count to at least n and returns the count in use.
int allocate_channels(int n);
Sound* load(const std::string& path);
void free_sound(Sound* sound);
void play(int channel, Sound* sound, bool loop);
void halt(int channel);
void pause(int channel);
void resume(int channel);
bool is_playing(int channel);
bool is_paused(int channel);
// Linear volume 0..1.
void set_volume(int channel, double volume);

}  // namespace aq::mixer_backend
