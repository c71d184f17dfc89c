#pragma once
// What one drawing call puts on the screen, kept small enough to compare frame to frame: the
// pixels it may touch, a hash of everything else it was given, and the contents it copies (a
// texture's or a picture's, which expire when those pixels change or go: so that new pixels,
// even at the same address, are never taken for the old).

#include <cstddef>
#include <cstdint>
#include <memory>

#include <SDL.h>

namespace aq {

struct DrawPrint {
  SDL_Rect bounds{};   // screen pixels, widened by a pixel; empty when clipped away
  uint64_t hash = 0;
  std::weak_ptr<const void> contents;
  // A scaled, mirrored or textured-shape copy resamples only what a clip leaves of it, so a
  // redrawn area that touches it must hold all of it to give the same pixels.
  bool drawn_whole = false;

  bool same_as(const DrawPrint& o) const {
    return hash == o.hash && drawn_whole == o.drawn_whole && SDL_RectEquals(&bounds, &o.bounds) &&
           !contents.owner_before(o.contents) && !o.contents.owner_before(contents);
  }
};

// FNV-1a over raw bytes, chained from a seed.
inline uint64_t hash_bytes(uint64_t seed, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  uint64_t h = seed ^ 0xcbf29ce484222325ull;
  for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 0x100000001b3ull;
  return h;
}

template <typename T>
uint64_t hash_value(uint64_t seed, const T& value) {
  return hash_bytes(seed, &value, sizeof(T));
}

}  // namespace aq
