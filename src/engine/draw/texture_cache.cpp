#include "engine/draw/texture_cache.hpp"

#include <SDL_image.h>

#include <filesystem>

#include "base/log.hpp"
#include "base/paths.hpp"

namespace aq {

namespace {

std::string resolve(std::string_view path) {
  if (!path.empty() && path.front() == '/') return std::string(path);
  return resource_path(path);
}

}  // namespace

std::shared_ptr<Texture> TextureCache::get(std::string_view path, TextureFilter filter) {
  const auto key = std::make_pair(std::string(path), static_cast<int>(filter));
  auto it = textures_.find(key);
  if (it != textures_.end()) return it->second;
  std::shared_ptr<Texture> texture;
  const std::string full = resolve(path);
  std::error_code ec;
  // A missing file is the caller's answer to give (many pictures are optional); a file that is
  // there but does not load is a fault, warned once since the miss is remembered.
  if (renderer_ != nullptr && std::filesystem::is_regular_file(full, ec)) {
    if (SDL_Surface* surface = IMG_Load(full.c_str())) {
      texture = from_surface(surface);
      SDL_FreeSurface(surface);
      if (texture) texture->set_filter(filter);
    }
    if (!texture) log::warn("TextureCache", "cannot load picture " + std::string(path) + ": " + SDL_GetError());
  }
  textures_[key] = texture;  // a miss is remembered too, so a missing file is looked for once
  return texture;
}

std::shared_ptr<Texture> TextureCache::from_surface(SDL_Surface* surface) const {
  if (renderer_ == nullptr || surface == nullptr) return nullptr;
  SDL_Texture* raw = SDL_CreateTextureFromSurface(renderer_, surface);
  if (raw == nullptr) return nullptr;
  SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
  return std::make_shared<Texture>(raw);
}

}  // namespace aq
