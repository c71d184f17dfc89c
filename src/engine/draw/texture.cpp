/*
 * Owns an SDL texture until destruction and renews the contents token after each successful pixel
 * update or real filter change, so weak pointers to the earlier token expire.
 */
#include "engine/draw/texture.hpp"

namespace aq {

Texture::Texture(SDL_Texture* texture) : texture_(texture) {
  if (texture_ != nullptr) SDL_QueryTexture(texture_, nullptr, nullptr, &width_, &height_);
}

Texture::~Texture() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

void Texture::set_filter(TextureFilter filter) {
  if (texture_ == nullptr) return;
  const SDL_ScaleMode mode = filter == TextureFilter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  // Setting the filter already in use keeps the token, so holders' notes stay valid.
  if (modes().scale == mode) return;
  SDL_SetTextureScaleMode(texture_, mode);
  contents_changed();
}

bool Texture::update(const SDL_Rect* area, const void* pixels, int pitch) {
  if (texture_ == nullptr || SDL_UpdateTexture(texture_, area, pixels, pitch) != 0) return false;
  contents_changed();
  return true;
}

TextureModes Texture::modes() const {
  TextureModes modes;
  if (texture_ != nullptr) {
    SDL_GetTextureScaleMode(texture_, &modes.scale);
    SDL_GetTextureBlendMode(texture_, &modes.blend);
  }
  return modes;
}

}  // namespace aq
