/*
 * Keeps one target texture and decides when it is made, wiped or given up. ensure() comes first
 * and leaves a texture of the asked size; aim() then directs the renderer at it,
 * clear_for_drawing() wipes what the previous drawing left, and note_drawn() grows the area that
 * the next wipe covers. Injected faults enter through meets(), so they take the same failure paths
 * as real ones.
 */
#include "engine/draw/layer_target.hpp"

#include <algorithm>
#include <string>

#include "base/log.hpp"
#include "engine/draw/renderer.hpp"

namespace aq {

bool LayerTarget::ensure(const LayerAttempt& attempt) {
  if (texture_ && texture_->width() == attempt.width && texture_->height() == attempt.height) return true;
  // The old texture goes before the retry is judged, so a refused attempt leaves none rather than
  // one of the wrong size.
  release();
  if (!retry_.may_try(attempt)) return false;
  if (!make(attempt.renderer, attempt.width, attempt.height)) {
    retry_.note_failure(attempt);
    return false;
  }
  retry_.forget_failure();
  return true;
}

bool LayerTarget::make(SDL_Renderer* renderer, int width, int height) {
  // Either answer, yes or no, is kept for good; only a probe that got no texture leaves it open,
  // to be asked again at the next attempt.
  if (!premultiplied_) premultiplied_ = probe_premultiplied_blend(renderer);
  SDL_Texture* made = premultiplied_.has_value() ? create(renderer, width, height) : nullptr;
  if (made == nullptr) {
    log::warn_once("CachedLayer", std::string("no texture to draw a layer into, drawing it directly: ") + SDL_GetError());
    return false;
  }
  texture_ = std::make_unique<Texture>(made);
  texture_->set_filter(TextureFilter::Nearest);
  return true;
}

SDL_Texture* LayerTarget::create(SDL_Renderer* renderer, int width, int height) {
  if (meets(LayerFault::NoTargetTextures)) return nullptr;
  return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
}

std::optional<bool> LayerTarget::probe_premultiplied_blend(SDL_Renderer* renderer) {
  SDL_Texture* probe = create(renderer, 1, 1);
  if (probe == nullptr) return std::nullopt;
  const bool blends = SDL_SetTextureBlendMode(probe, premultiplied_blend()) == 0;
  SDL_DestroyTexture(probe);
  return blends;
}

SDL_BlendMode LayerTarget::premultiplied_blend() {
  // Gives source + destination * (1 - source alpha), for colour and alpha alike: 128 at alpha 128
  // over 100 comes to about 178.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

bool LayerTarget::aim(Renderer& renderer, Vector2 scale) {
  return !meets(LayerFault::TargetRefused) && renderer.set_target(sdl(), scale);
}

bool LayerTarget::read_back(SDL_Renderer* renderer, const SDL_Rect& area, uint32_t* pixels) {
  // Rows are packed at four bytes a pixel, so the buffer needs area.w * area.h entries.
  return !meets(LayerFault::ReadBackFails) &&
         SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, pixels, area.w * 4) == 0;
}

bool LayerTarget::meets(LayerFault fault) {
  if (fault_ != fault) return false;
  ++faults_met_;
  SDL_SetError("the renderer was made to fail here");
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
    // Without blending off, a fill of alpha 0 would change nothing.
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
