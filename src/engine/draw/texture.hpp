#pragma once
// An owned SDL texture with its pixel size. Its pixels and filter are changed through it, so that
// whatever keeps a note of the texture (the screen's prints, the resampled pictures) knows that
// what it draws changed.

#include <memory>

#include <SDL.h>

namespace aq {

enum class TextureFilter { Linear, Nearest };

// How SDL samples and blends a texture now, read from SDL itself: a change made straight through
// SDL is seen too.
struct TextureModes {
  SDL_ScaleMode scale = SDL_ScaleModeLinear;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;

  bool operator==(const TextureModes&) const = default;
};

class Texture {
public:
  explicit Texture(SDL_Texture* texture);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  SDL_Texture* sdl() const { return texture_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void set_filter(TextureFilter filter);
  // New pixels for the area (the whole texture when null), in the texture's format.
  bool update(const SDL_Rect* area, const void* pixels, int pitch);
  TextureModes modes() const;
  // Expires when this texture is destroyed or its pixels or filter change: a holder tells by it
  // that a texture made later at the same address, or this one changed, is another picture.
  std::weak_ptr<const void> contents() const { return contents_; }

private:
  void contents_changed() { contents_ = std::make_shared<const int>(0); }

  SDL_Texture* texture_;
  std::shared_ptr<const int> contents_ = std::make_shared<const int>(0);
  int width_ = 0;
  int height_ = 0;
};

}  // namespace aq
