/*
 * Answers from the number of touch devices SDL reports.
 */
#include "engine/input/touch_screen.hpp"

#include <SDL.h>

namespace aq::os {

bool has_touchscreen() { return SDL_GetNumTouchDevices() > 0; }

}  // namespace aq::os
