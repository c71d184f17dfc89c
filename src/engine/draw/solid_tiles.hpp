#pragma once
// Square pictures of one colour each, with which the software renderer fills large rectangles:
// it draws a triangle of a colour into a picture of that colour and blends the picture over the
// target, so copying a tile of the same pixels unscaled blends the very same pixels, without
// drawing a picture first. The least recently used colours are let go.

#include <cstdint>
#include <list>
#include <memory>
#include <utility>

#include <SDL.h>

#include "engine/draw/texture.hpp"

namespace aq {

class SolidTiles {
public:
  static constexpr int SIDE = 128;
  static constexpr size_t KEPT_COLORS = 16;

  // The tile of the colour, made at its first use (blended, in the format the rasteriser's pictures
  // have); null when the renderer cannot make it.
  const Texture* tile(SDL_Renderer* renderer, SDL_Color color);

private:
  std::list<std::pair<uint32_t, std::unique_ptr<Texture>>> tiles_;  // most recently used first
};

}  // namespace aq
