#include "engine/draw/screen_blend.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace aq::screen_blend {

namespace {

// For each byte of a pixel (blue, green, red, then the top one), its value after the blend, by
// its value before.
using ByteTables = std::array<std::array<uint8_t, 256>, 4>;

// SDL's product of two channels, rounded down: (a * b) / 255.
unsigned times(unsigned a, unsigned b) { return a * b / 255; }

bool has_alpha(const SDL_Surface& surface) { return surface.format->Amask != 0; }

// The area within the surface, or an empty one. (The surface's own clip is the renderer's last,
// not this blend's: the caller clips.)
SDL_Rect within(const SDL_Surface& surface, const SDL_Rect& area) {
  const SDL_Rect whole{0, 0, surface.w, surface.h};
  SDL_Rect clipped{0, 0, 0, 0};
  if (!SDL_IntersectRect(&area, &whole, &clipped)) return {0, 0, 0, 0};
  return clipped;
}

void apply(SDL_Surface& surface, const SDL_Rect& area, const ByteTables& to) {
  const SDL_Rect r = within(surface, area);
  if (r.w <= 0 || r.h <= 0) return;
  const bool locked = SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) == 0;
  if (SDL_MUSTLOCK(&surface) && !locked) return;
  for (int y = r.y; y < r.y + r.h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) + y * surface.pitch) + r.x;
    for (int x = 0; x < r.w; ++x) {
      const uint32_t p = row[x];
      row[x] = uint32_t(to[3][p >> 24]) << 24 | uint32_t(to[2][(p >> 16) & 0xFF]) << 16 |
               uint32_t(to[1][(p >> 8) & 0xFF]) << 8 | to[0][p & 0xFF];
    }
  }
  if (locked) SDL_UnlockSurface(&surface);
}

void fill_with(SDL_Surface& surface, const SDL_Rect& area, uint32_t pixel) {
  SDL_Rect r = within(surface, area);
  if (r.w <= 0 || r.h <= 0) return;
  // SDL_FillRect keeps to the surface's clip: it is opened for the call.
  const SDL_Rect kept = surface.clip_rect;
  SDL_SetClipRect(&surface, nullptr);
  SDL_FillRect(&surface, &r, pixel);
  SDL_SetClipRect(&surface, &kept);
}

uint32_t xrgb(SDL_Color c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b); }

}  // namespace

bool fits(const SDL_Surface& surface) {
  const SDL_PixelFormat& f = *surface.format;
  return f.BytesPerPixel == 4 && f.Rmask == 0x00FF0000 && f.Gmask == 0x0000FF00 && f.Bmask == 0x000000FF &&
         (f.Amask == 0 || f.Amask == 0xFF000000);
}

void fill(SDL_Surface& surface, const SDL_Rect& area, SDL_Color color) {
  if (color.a == 255) {
    // Blending an opaque colour leaves the colour; a surface without alpha keeps its top byte clear.
    fill_with(surface, area, (has_alpha(surface) ? 0xFF000000u : 0u) | xrgb(color));
    return;
  }
  // SDL premultiplies the colour, then keeps (255 - a) of what is below, each product rounded down;
  // without alpha it writes the top byte clear.
  const unsigned keep = 255u - color.a;
  const unsigned added[4] = {times(color.b, color.a), times(color.g, color.a), times(color.r, color.a),
                             has_alpha(surface) ? color.a : 0u};
  ByteTables to{};
  for (int byte = 0; byte < 4; ++byte) {
    for (unsigned v = 0; v < 256; ++v) {
      to[byte][v] = static_cast<uint8_t>(byte == 3 && !has_alpha(surface) ? 0u : times(keep, v) + added[byte]);
    }
  }
  apply(surface, area, to);
}

void copy_solid(SDL_Surface& surface, const SDL_Rect& area, SDL_Color color) {
  if (color.a == 0) return;
  if (color.a == 255) {
    // An opaque source pixel is copied whole, its alpha byte with it.
    fill_with(surface, area, 0xFF000000u | xrgb(color));
    return;
  }
  // Each byte, the top one too, becomes (s * a >> 8) + (d * (255 - a) >> 8), saturated, where the
  // top byte of the source is 255.
  const unsigned a = color.a, keep = 255u - color.a;
  const unsigned source[4] = {color.b, color.g, color.r, 255u};
  ByteTables to{};
  for (int byte = 0; byte < 4; ++byte) {
    for (unsigned v = 0; v < 256; ++v) to[byte][v] = static_cast<uint8_t>(std::min(255u, (source[byte] * a >> 8) + (v * keep >> 8)));
  }
  apply(surface, area, to);
}

bool copies_match_sdl() {
#if defined(__MMX__)
  return SDL_HasMMX() == SDL_TRUE;
#else
  return false;
#endif
}

}  // namespace aq::screen_blend
