#pragma once
// Pictures loaded once per path and filter; a missing or unreadable file gives null, silently.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <SDL.h>

#include "engine/draw/texture.hpp"

namespace aq {

class TextureCache {
public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // A path relative to the resource root ("assets/ui/coin.png") or absolute.
  std::shared_ptr<Texture> get(std::string_view path, TextureFilter filter = TextureFilter::Linear);
  // A texture made from a surface (text, generated pictures); the surface is not freed.
  std::shared_ptr<Texture> from_surface(SDL_Surface* surface) const;
  void clear() { textures_.clear(); }

private:
  SDL_Renderer* renderer_;
  std::map<std::pair<std::string, int>, std::shared_ptr<Texture>> textures_;
};

}  // namespace aq
