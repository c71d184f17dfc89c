/*
 * Keeps a short list of one-colour textures, found by their packed pixel. A hit moves to the
 * front; a miss makes a texture, drops the last entry if the list is full and goes in front.
 */
#include "engine/draw/solid_tiles.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "base/log.hpp"

namespace aq {

namespace {

// The pixel the rasteriser writes for the colour into its ARGB8888 picture.
uint32_t argb(SDL_Color c) {
  // Alpha takes the top byte: a 255, r 16, g 32, b 48 gives 0xFF102030.
  return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
}

}  // namespace

const Texture* SolidTiles::tile(SDL_Renderer* renderer, SDL_Color color) {
  const uint32_t pixel = argb(color);
  auto known = std::find_if(tiles_.begin(), tiles_.end(), [&](const auto& kept) { return kept.first == pixel; });
  if (known != tiles_.end()) {
    // Relinks the node without moving the texture, so pointers returned earlier stay valid.
    tiles_.splice(tiles_.begin(), tiles_, known);
    return tiles_.front().second.get();
  }
  SDL_Texture* made = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, SIDE, SIDE);
  if (made == nullptr) {
    log::warn_once("SolidTiles", std::string("A tile for filling boxes could not be made: ") + SDL_GetError());
    return nullptr;
  }
  const std::vector<uint32_t> pixels(static_cast<size_t>(SIDE * SIDE), pixel);
  SDL_UpdateTexture(made, nullptr, pixels.data(), SIDE * static_cast<int>(sizeof(uint32_t)));
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  // Destroys the texture used longest ago, so a returned pointer must not be kept across later
  // calls.
  if (tiles_.size() >= KEPT_COLORS) tiles_.pop_back();
  tiles_.emplace_front(pixel, std::make_unique<Texture>(made));
  return tiles_.front().second.get();
}

}  // namespace aq
