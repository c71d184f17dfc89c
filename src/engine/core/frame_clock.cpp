/*
 * Divides SDL's performance counter by its frequency as doubles, keeping fractions of seconds.
 */
#include "engine/core/frame_clock.hpp"

#include <SDL.h>

namespace aq {

double SdlFrameClock::now_seconds() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace aq
