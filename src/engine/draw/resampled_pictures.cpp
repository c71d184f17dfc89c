#include "engine/draw/resampled_pictures.hpp"

#include <algorithm>

#include "base/log.hpp"

namespace aq {

namespace {

bool same_rect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Mirrored copies go through the same steps whatever the smoothing; an unsmoothed texture is
// scaled and blended in one step, whose rounding a picture would not match.
bool worth_a_picture(const Texture& texture, const ResampledCopy& copy) {
  if (copy.width <= 0 || copy.height <= 0 || copy.width * copy.height > ResampledPictures::LARGEST_AREA) return false;
  if (copy.flip != SDL_FLIP_NONE) return true;
  SDL_ScaleMode smoothing = SDL_ScaleModeNearest;
  SDL_GetTextureScaleMode(texture.sdl(), &smoothing);
  return copy.is_scaled() && smoothing != SDL_ScaleModeNearest;
}

// The pixel format SDL holds its own resampled copy in, so that the picture is blended onto the
// screen with the very steps SDL takes: a scaled copy is resampled in the texture's format when
// it has 8-bit channels; a mirrored one is mirrored in that format only when it is of the whole
// texture at its size and the format also has alpha. Anything else goes through ARGB8888.
Uint32 picture_format(const Texture& texture, const ResampledCopy& copy) {
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  SDL_QueryTexture(texture.sdl(), &format, nullptr, nullptr, nullptr);
  const bool eight_bit_channels = SDL_BITSPERPIXEL(format) == 32 && SDL_PIXELLAYOUT(format) == SDL_PACKEDLAYOUT_8888;
  if (copy.flip == SDL_FLIP_NONE) return eight_bit_channels ? format : SDL_PIXELFORMAT_ARGB8888;
  const bool whole = copy.source.x == 0 && copy.source.y == 0 && copy.source.w == texture.width() &&
                     copy.source.h == texture.height() && !copy.is_scaled();
  return whole && eight_bit_channels && SDL_ISPIXELFORMAT_ALPHA(format) ? format : SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

bool ResampledCopy::operator==(const ResampledCopy& o) const {
  return same_rect(source, o.source) && width == o.width && height == o.height && flip == o.flip;
}

const Texture* ResampledPictures::picture_for(SDL_Renderer* renderer, const Texture& texture, const ResampledCopy& copy) {
  if (!worth_a_picture(texture, copy)) return nullptr;
  ++clock_;
  Entry* entry = find(texture, copy);
  if (entry == nullptr) {
    add(texture, copy);
    return nullptr;
  }
  entry->last_use = clock_;
  if (entry->picture == nullptr && !entry->unkeepable && SDL_GetRenderTarget(renderer) == nullptr) {
    entry->picture = make(renderer, texture, copy);
    entry->unkeepable = entry->picture == nullptr;
  }
  return entry->picture.get();
}

ResampledPictures::Entry* ResampledPictures::find(const Texture& texture, const ResampledCopy& copy) {
  const std::weak_ptr<const void> contents = texture.contents();
  const TextureModes modes = texture.modes();
  for (Entry& entry : entries_) {
    const bool same_texture = !entry.texture.owner_before(contents) && !contents.owner_before(entry.texture);
    if (same_texture && entry.modes == modes && entry.copy == copy) return &entry;
  }
  return nullptr;
}

ResampledPictures::Entry& ResampledPictures::add(const Texture& texture, const ResampledCopy& copy) {
  std::erase_if(entries_, [](const Entry& e) { return e.texture.expired(); });
  if (entries_.size() >= CAPACITY) {
    entries_.erase(std::min_element(entries_.begin(), entries_.end(),
                                    [](const Entry& a, const Entry& b) { return a.last_use < b.last_use; }));
  }
  return entries_.emplace_back(Entry{texture.contents(), texture.modes(), copy, nullptr, clock_, false});
}

size_t ResampledPictures::kept() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.picture != nullptr; }));
}

// Draws the copy, untinted, into a texture of its output size with the blending off: the picture
// holds what SDL's resampling of the copy gives; it blends as the texture does.
std::unique_ptr<Texture> ResampledPictures::make(SDL_Renderer* renderer, const Texture& texture,
                                                 const ResampledCopy& copy) {
  SDL_BlendMode blending = SDL_BLENDMODE_INVALID;
  SDL_GetTextureBlendMode(texture.sdl(), &blending);
  if (blending != SDL_BLENDMODE_BLEND && blending != SDL_BLENDMODE_NONE) return nullptr;
  auto picture = std::make_unique<Texture>(
      SDL_CreateTexture(renderer, picture_format(texture, copy), SDL_TEXTUREACCESS_TARGET, copy.width, copy.height));
  if (picture->sdl() == nullptr || SDL_SetRenderTarget(renderer, picture->sdl()) != 0) {
    log::warn_once("ResampledPictures", std::string("A scaled picture could not be kept: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.sdl(), SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture.sdl(), 255, 255, 255);
  SDL_SetTextureAlphaMod(texture.sdl(), 255);
  const SDL_FRect whole{0, 0, static_cast<float>(copy.width), static_cast<float>(copy.height)};
  const bool drawn = SDL_RenderCopyExF(renderer, texture.sdl(), &copy.source, &whole, 0.0, nullptr, copy.flip) == 0;
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_SetTextureBlendMode(texture.sdl(), blending);
  SDL_SetTextureBlendMode(picture->sdl(), blending);
  if (!drawn) return nullptr;
  ++made_;
  return picture;
}

}  // namespace aq
