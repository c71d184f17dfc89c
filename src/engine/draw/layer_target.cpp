#include "engine/draw/layer_target.hpp"

#include <algorithm>
#include <string>

#include "base/log.hpp"

namespace aq {

bool LayerTarget::ensure(SDL_Renderer* renderer, int width, int height) {
  if (texture_ && texture_->width() == width && texture_->height() == height) return true;
  release();
  SDL_Texture* made = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (made == nullptr) {
    log::warn_once("CachedLayer", std::string("no texture to draw a layer into, drawing it directly: ") + SDL_GetError());
    return false;
  }
  texture_ = std::make_unique<Texture>(made);
  texture_->set_filter(TextureFilter::Nearest);
  return true;
}

void LayerTarget::clear_for_drawing(SDL_Renderer* renderer, uint64_t generation) {
  if (!cleared_once_ || generation != generation_) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    cleared_once_ = true;
    generation_ = generation;
  } else if (dirty_) {
    // In the texture's own pixels, whatever scale the drawing is given.
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(renderer, &sx, &sy);
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer, &*dirty_);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderSetScale(renderer, sx, sy);
  }
  dirty_.reset();
}

void LayerTarget::note_drawn(const SDL_Rect& area) {
  if (!dirty_) {
    dirty_ = area;
    return;
  }
  SDL_Rect both;
  SDL_UnionRect(&*dirty_, &area, &both);
  dirty_ = both;
}

void LayerTarget::release() {
  texture_.reset();
  dirty_.reset();
  cleared_once_ = false;
}

}  // namespace aq
