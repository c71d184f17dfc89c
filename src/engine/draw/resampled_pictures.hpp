#pragma once
// Kept pictures of textures drawn scaled or mirrored, made at their output size. SDL's software
// renderer resamples a smoothed texture into a scratch surface made for each such copy (and
// mirrors through another), several times the cost of a plain copy; a picture drawn alike frame
// after frame (a swimming fish, a pump) is resampled once and then copied at its size, tinted as
// the copy asks: the very steps SDL takes after its own resampling, so the pixels are the same.
// A picture is made at the second request alike, so one drawn at a new size at every frame (a
// fish growing) makes none.

#include <cstdint>
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/draw/texture.hpp"

namespace aq {

// A copy as SDL is given it: the texture's source part, the output size in pixels and the
// mirroring (the tint is applied when the picture is copied).
struct ResampledCopy {
  SDL_Rect source{};
  int width = 0, height = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;

  bool operator==(const ResampledCopy& o) const;
  bool is_scaled() const { return width != source.w || height != source.h; }
};

class ResampledPictures {
public:
  // Pictures kept (the least recently drawn go first), and the largest one, in pixels.
  static constexpr size_t CAPACITY = 64;
  static constexpr int LARGEST_AREA = 256 * 256;

  // The kept picture of that copy of the texture, or null: a copy SDL makes at full speed (or
  // whose pixels a picture would not match: a texture scaled unsmoothed), none asked for alike
  // before, too large, a blending it cannot keep, or the renderer is drawing into a texture
  // (pictures are made only while it draws to the screen, whose state SDL restores after).
  const Texture* picture_for(SDL_Renderer* renderer, const Texture& texture, const ResampledCopy& copy);
  // Pictures made so far, and held now (tests tell reuse and release by them).
  uint64_t made() const { return made_; }
  size_t kept() const;

private:
  struct Entry {
    // The texture by its contents: one made later at the same address, or this one given new
    // pixels or another filter, is never taken for it; nor is it once SDL samples or blends it
    // otherwise.
    std::weak_ptr<const void> texture;
    TextureModes modes;
    ResampledCopy copy;
    std::unique_ptr<Texture> picture;
    uint64_t last_use = 0;
    bool unkeepable = false;  // making its picture failed once: drawn directly from then on
  };
  Entry* find(const Texture& texture, const ResampledCopy& copy);
  Entry& add(const Texture& texture, const ResampledCopy& copy);
  std::unique_ptr<Texture> make(SDL_Renderer* renderer, const Texture& texture, const ResampledCopy& copy);

  std::vector<Entry> entries_;
  uint64_t clock_ = 0;
  uint64_t made_ = 0;
};

}  // namespace aq
