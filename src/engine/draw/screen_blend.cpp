#include "engine/draw/screen_blend.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// SDL's blend of one pixel of a picture with its own alpha: a clear one leaves the pixel below,
// an opaque one replaces it, any other makes each byte (the top one with 255 for the source's)
// (s * a >> 8) + (d * (255 - a) >> 8), saturated.
uint32_t blend_pixel(uint32_t source, uint32_t below) {
  const uint32_t a = source >> 24;
  if (a == 0) return below;
  if (a == 255) return source;
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t s = shift == 24 ? 255u : (source >> shift) & 0xFF, d = (below >> shift) & 0xFF;
    out |= std::min(255u, (s * a >> 8) + (d * (255 - a) >> 8)) << shift;
  }
  return out;
}

void blend_row(uint32_t* below, const uint32_t* source, int count) {
  int i = 0;
#if defined(__SSE2__)
  // Four pixels at a time, each byte widened to 16 bits as SDL's own routine does.
  const __m128i zero = _mm_setzero_si128();
  const __m128i alpha_mask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i all_255 = _mm_set1_epi16(0xFF);
  const __m128i alpha_lanes = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(below + i));
    const __m128i a = _mm_and_si128(s, alpha_mask);
    const __m128i clear = _mm_cmpeq_epi32(a, zero), opaque = _mm_cmpeq_epi32(a, alpha_mask);
    if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
    if (_mm_movemask_epi8(opaque) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(below + i), s);
      continue;
    }
    __m128i halves[2];
    for (int h = 0; h < 2; ++h) {
      const __m128i s16 = h == 0 ? _mm_unpacklo_epi8(s, zero) : _mm_unpackhi_epi8(s, zero);
      const __m128i d16 = h == 0 ? _mm_unpacklo_epi8(d, zero) : _mm_unpackhi_epi8(d, zero);
      const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF);
      const __m128i source_factor = _mm_or_si128(_mm_andnot_si128(alpha_lanes, alpha), alpha_lanes);
      const __m128i below_factor = _mm_xor_si128(alpha, all_255);
      halves[h] = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, source_factor), 8),
                                _mm_srli_epi16(_mm_mullo_epi16(d16, below_factor), 8));
    }
    __m128i out = _mm_packus_epi16(halves[0], halves[1]);
    out = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
    out = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, out));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(below + i), out);
  }
#endif
  for (; i < count; ++i) below[i] = blend_pixel(source[i], below[i]);
}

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

void copy_picture(SDL_Surface& surface, SDL_Point at, const Picture& picture, const SDL_Rect& area) {
  const SDL_Rect placed{at.x, at.y, picture.width(), picture.height()};
  SDL_Rect r{0, 0, 0, 0};
  if (!SDL_IntersectRect(&placed, &area, &r)) return;
  r = within(surface, r);
  if (r.w <= 0 || r.h <= 0) return;
  const bool locked = SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) == 0;
  if (SDL_MUSTLOCK(&surface) && !locked) return;
  for (int y = r.y; y < r.y + r.h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) + y * surface.pitch) + r.x;
    const uint32_t* source = picture.pixels().data() + static_cast<size_t>(y - at.y) * picture.width() + (r.x - at.x);
    if (picture.opaque() && has_alpha(surface)) {
      std::memcpy(row, source, static_cast<size_t>(r.w) * sizeof(uint32_t));
    } else if (picture.opaque()) {
      // Copied unblended into a surface without alpha, SDL leaves the top byte clear.
      for (int x = 0; x < r.w; ++x) row[x] = source[x] & 0x00FFFFFFu;
    } else {
      blend_row(row, source, r.w);
    }
  }
  if (locked) SDL_UnlockSurface(&surface);
}

bool copies_match_sdl() {
#if defined(__MMX__)
  return SDL_HasMMX() == SDL_TRUE;
#else
  return false;
#endif
}

}  // namespace aq::screen_blend
