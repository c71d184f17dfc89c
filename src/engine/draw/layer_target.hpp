#pragma once
// A texture that cached layers are drawn into. It stays see-through wherever nothing is drawn:
// before each drawing only the area the last drawing covered is cleared, not the whole texture
// (a screen-sized clear at every change of a small layer costs more than drawing the layer).

#include <cstdint>
#include <memory>
#include <optional>

#include <SDL.h>

#include "engine/draw/texture.hpp"

namespace aq {

class LayerTarget {
public:
  // Makes the texture when there is none of that size; false when the renderer cannot.
  bool ensure(SDL_Renderer* renderer, int width, int height);
  // With the renderer aimed at the texture: clears what the last drawing left (all of it when
  // the texture is new or its contents were lost, as a change of generation tells).
  void clear_for_drawing(SDL_Renderer* renderer, uint64_t generation);
  // The area, in the texture's pixels, that a drawing just covered.
  void note_drawn(const SDL_Rect& area);
  void release();

  Texture* texture() const { return texture_.get(); }
  SDL_Texture* sdl() const { return texture_ ? texture_->sdl() : nullptr; }

private:
  std::unique_ptr<Texture> texture_;
  std::optional<SDL_Rect> dirty_;
  bool cleared_once_ = false;
  uint64_t generation_ = 0;
};

}  // namespace aq
