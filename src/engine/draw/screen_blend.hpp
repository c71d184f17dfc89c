#pragma once
// Blends of one colour written straight into the pixels of the software renderer's screen, with
// SDL's own arithmetic, so they give exactly the pixels SDL would. SDL blends such areas a pixel
// at a time through its general routines, about 5 ns a pixel: a dimmer over the whole screen cost
// 5 ms of every frame it was shown. Here the colour is fixed, so each channel of the result
// depends on that channel of the pixel below alone, and is looked up in a table made per blend.

#include <SDL.h>

namespace aq::screen_blend {

// Whether the surface's pixels are laid out as these blends know: 32 bits, red in the third byte
// (ARGB8888, or XRGB8888 without alpha, as window surfaces are).
bool fits(const SDL_Surface& surface);

// What SDL_RenderFillRect blends there in the colour (straight alpha), within the area.
void fill(SDL_Surface& surface, const SDL_Rect& area, SDL_Color color);

// What copying, unscaled and blended, a picture of the colour (ARGB8888, every pixel the colour)
// gives within the area.
void copy_solid(SDL_Surface& surface, const SDL_Rect& area, SDL_Color color);
// Whether copy_solid() gives SDL's pixels on this machine: SDL has a routine of its own for such
// copies on x86 (and others on ARM), rounding differently, and only the x86 one is followed here.
bool copies_match_sdl();

}  // namespace aq::screen_blend
