#pragma once
// An owned SDL texture with its pixel size.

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

private:
  SDL_Texture* texture_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace aq
