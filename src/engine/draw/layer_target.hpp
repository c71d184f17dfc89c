#pragma once
// A texture that cached layers are drawn into. It stays see-through wherever nothing is drawn:
// before each drawing only the area the last drawing covered is cleared, not the whole texture
// (a screen-sized clear at every change of a small layer costs more than drawing the layer).
// A renderer that cannot make it is remembered here, once for every layer.

#include <cstdint>
#include <memory>
#include <optional>

#include <SDL.h>

#include "base/vector2.hpp"
#include "engine/draw/layer_retry.hpp"
#include "engine/draw/texture.hpp"

namespace aq {

class Renderer;

// A way the renderer can fail a layer, made to happen on purpose (tests, benchmarks) where the
// machine's renderer never fails: it makes no target texture, will not draw into one, or cannot
// read one back.
enum class LayerFault { None, NoTargetTextures, TargetRefused, ReadBackFails };

class LayerTarget {
public:
  // Layers asked for the texture, after the renderer could not make it, before it is asked again
  // with nothing changed. Every layer out of date asks once a drawn frame, so with the few layers
  // of a screen this is some seconds of animation: a failure that passes (memory short for a
  // moment) is soon over, and a renderer that has no target textures at all costs one failed
  // one-pixel texture that often.
  static constexpr int ASKS_BEFORE_RETRY = 600;

  // Makes the texture when there is none of that size; false when the renderer cannot, and then
  // at once, without asking the renderer, until the attempt differs (another renderer, size or
  // generation) or ASKS_BEFORE_RETRY asks have passed.
  bool ensure(const LayerAttempt& attempt);
  // Whether the renderer blends the texture's picture premultiplied (known once ensure() succeeded).
  bool blends_premultiplied() const { return premultiplied_.value_or(false); }
  // Aims the renderer's drawing at the texture, at the scale; false when it will not.
  bool aim(Renderer& renderer, Vector2 scale);
  // Reads an area of the texture (the renderer aimed at it) back as rows of ARGB8888 pixels.
  bool read_back(SDL_Renderer* renderer, const SDL_Rect& area, uint32_t* pixels);
  // With the renderer aimed at the texture: clears what the last drawing left (all of it when
  // the texture is new or its contents were lost, as a change of generation tells).
  void clear_for_drawing(SDL_Renderer* renderer, uint64_t generation);
  // The area, in the texture's pixels, that a drawing just covered.
  void note_drawn(const SDL_Rect& area);
  void release();

  Texture* texture() const { return texture_.get(); }
  SDL_Texture* sdl() const { return texture_ ? texture_->sdl() : nullptr; }

  // The blending of a picture whose colours are already multiplied by their alpha, as the
  // texture holds them after drawing into it.
  static SDL_BlendMode premultiplied_blend();

  // From now on the renderer fails as told (None: as it does); how many times it failed so.
  void inject_fault(LayerFault fault) { fault_ = fault; }
  uint64_t faults_met() const { return faults_met_; }

private:
  bool make(SDL_Renderer* renderer, int width, int height);
  // Whether the renderer blends a target texture's picture premultiplied, asked of a texture of
  // one pixel (one of the target's size would be made only to be let go where the answer is no);
  // none when it makes no target texture.
  std::optional<bool> probe_premultiplied_blend(SDL_Renderer* renderer);
  SDL_Texture* create(SDL_Renderer* renderer, int width, int height);
  // True (with SDL's error set) when the injected fault is this one.
  bool meets(LayerFault fault);

  std::unique_ptr<Texture> texture_;
  std::optional<SDL_Rect> dirty_;
  bool cleared_once_ = false;
  uint64_t generation_ = 0;
  std::optional<bool> premultiplied_;
  LayerRetry retry_{ASKS_BEFORE_RETRY};
  LayerFault fault_ = LayerFault::None;
  uint64_t faults_met_ = 0;
};

}  // namespace aq
