#pragma once
// An owned SDL texture with its pixel size.

#include <memory>

#include <SDL.h>

namespace aq {

enum class TextureFilter { Linear, Nearest };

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
  // Expires when this texture is destroyed: a holder tells by it that a texture made later at the
  // same address is another one.
  std::weak_ptr<const void> lifetime() const { return lifetime_; }

private:
  SDL_Texture* texture_;
  std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
  int width_ = 0;
  int height_ = 0;
};

}  // namespace aq
