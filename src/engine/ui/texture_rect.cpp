/*
 * Draws the texture, if one is set, fitted to the control's own rectangle by the stretch mode and
 * mirrored on request.
 */
#include "engine/ui/texture_rect.hpp"

#include "engine/draw/renderer.hpp"

namespace aq {

void TextureRect::draw(Renderer& renderer, const DrawState& state) {
  if (!texture_) return;
  const TextureFit fit = fit_texture({double(texture_->width()), double(texture_->height())}, {{0, 0}, size()}, mode_);
  renderer.draw_texture(*texture_, state.transform, fit.dest, fit.source, state.modulate, flip_h_);
}

}  // namespace aq
