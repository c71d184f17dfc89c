#include "engine/draw/texture.hpp"

namespace aq {

Texture::Texture(SDL_Texture* texture) : texture_(texture) {
  if (texture_ != nullptr) SDL_QueryTexture(texture_, nullptr, nullptr, &width_, &height_);
}

Texture::~Texture() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

void Texture::set_filter(TextureFilter filter) {
  if (texture_ != nullptr) {
    SDL_SetTextureScaleMode(texture_, filter == TextureFilter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  }
}

}  // namespace aq
