#pragma once
// Web builds have no SDL_mixer: the hosting page plays every sound. This header answers the
// engine's mixer calls the way a machine without an audio device does (opening fails), so the
// mixer stays closed and its players silent. Only the web build's include path has it.

#include <SDL.h>

typedef struct Mix_Chunk Mix_Chunk;

#define MIX_INIT_MP3 0x00000008
#define MIX_DEFAULT_FORMAT AUDIO_S16SYS
#define MIX_MAX_VOLUME 128

static inline int Mix_Init(int) { return 0; }
static inline void Mix_Quit(void) {}
static inline int Mix_OpenAudio(int, Uint16, int, int) { return -1; }
static inline void Mix_CloseAudio(void) {}
static inline const char* Mix_GetError(void) { return "sound is played by the page"; }
static inline int Mix_AllocateChannels(int) { return 0; }
static inline Mix_Chunk* Mix_LoadWAV(const char*) { return nullptr; }
static inline void Mix_FreeChunk(Mix_Chunk*) {}
static inline int Mix_PlayChannel(int, Mix_Chunk*, int) { return -1; }
static inline int Mix_HaltChannel(int) { return 0; }
static inline void Mix_Pause(int) {}
static inline void Mix_Resume(int) {}
static inline int Mix_Volume(int, int) { return 0; }
static inline int Mix_Playing(int) { return 0; }
static inline int Mix_Paused(int) { return 0; }
