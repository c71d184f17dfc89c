/*
 * Works out the sprite's rectangle in local units, empty without a texture; drawing and hit
 * testing both use it, so they agree.
 */
#include "engine/draw/sprite.hpp"

#include "engine/draw/renderer.hpp"

namespace aq {

Rect2 Sprite::local_rect() const {
  if (!texture_) return {};
  const Vector2 size = region_ ? region_->size : Vector2{double(texture_->width()), double(texture_->height())};
  // A centred 64 by 32 picture starts at (-32, -16), before the offset.
  const Vector2 corner = centered_ ? Vector2{-size.x * 0.5, -size.y * 0.5} : Vector2{};
  return {corner + offset_, size};
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
  if (!texture_) return;
  renderer.draw_texture(*texture_, state.transform, local_rect(), region_, state.modulate, flip_h_, flip_v_);
}

}  // namespace aq
