#pragma once
// Remembers that a layer's picture could not be made, and with what, so that it is not tried
// again at every frame: only once what it depends on from the renderer may have changed (the
// renderer, the texture's size, the generation of its textures' contents), or after a bounded
// number of asks.

#include <cstdint>
#include <optional>

#include <SDL.h>

namespace aq {

// What an attempt to draw a layer's picture depends on from the renderer.
struct LayerAttempt {
  SDL_Renderer* renderer = nullptr;
  int width = 0;   // the texture drawn into, in pixels
  int height = 0;
  uint64_t generation = 0;

  friend bool operator==(const LayerAttempt&, const LayerAttempt&) = default;
};

class LayerRetry {
public:
  explicit LayerRetry(int asks_to_wait) : asks_to_wait_(asks_to_wait) {}

  // Whether to try now: yes, unless the last attempt failed under the same conditions and it has
  // been asked fewer than asks_to_wait times since (each ask while it waits counts).
  bool may_try(const LayerAttempt& attempt);
  void note_failure(const LayerAttempt& attempt);
  // It succeeded, or what it was tried with is gone: the next attempt is made at once.
  void forget_failure() { failed_.reset(); }

private:
  int asks_to_wait_;
  std::optional<LayerAttempt> failed_;
  int asked_since_ = 0;
};

}  // namespace aq
