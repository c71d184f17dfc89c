// The web sound seam: the page plays the game's sounds, so the engine's players stay silent.
#ifdef __EMSCRIPTEN__

#include "engine/audio/mixer_backend.hpp"

namespace aq::mixer_backend {

struct Sound {};

OpenResult open() { return OpenResult::NoSoundSystem; }
void close() {}
void stop_unopened() {}
void end_unopened() {}
int allocate_channels(int) { return 0; }
Sound* load(const std::string&) { return nullptr; }
void free_sound(Sound*) {}
void play(int, Sound*, bool) {}
void halt(int) {}
void pause(int) {}
void resume(int) {}
bool is_playing(int) { return false; }
bool is_paused(int) { return false; }
void set_volume(int, double) {}

}  // namespace aq::mixer_backend

#endif
