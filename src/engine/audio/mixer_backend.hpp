#pragma once
// The few SDL_mixer calls the players make, behind one seam: the desktop build plays through
// SDL_mixer, the web build (which plays sound through its page) answers silently.

#include <string>

namespace aq::mixer_backend {

// An opaque loaded sound.
struct Sound;

// How opening the device went. NoDevice leaves the sound system started: stopping it makes SDL
// wait up to a tenth of a second for its device watcher, so the mixer hands that part to a
// thread of its own (stop_unopened, any thread) and ends the rest later (end_unopened).
enum class OpenResult { Opened, NoSoundSystem, NoDevice };

// Opens the device; anything but Opened is logged with its reason.
OpenResult open();
void close();
void stop_unopened();
void end_unopened();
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
