/*
 * Draws the picture of the button's current state, or the one in slot 0 if that state has none,
 * fitted by the stretch mode; with neither it draws nothing.
 */
#include "engine/ui/texture_button.hpp"

#include "engine/draw/renderer.hpp"

namespace aq {

void TextureButton::draw(Renderer& renderer, const DrawState& state) {
  const auto& own = textures_[static_cast<int>(this->state())];
  const auto& texture = own ? own : textures_[0];
  if (!texture) return;
  const TextureFit fit = fit_texture({double(texture->width()), double(texture->height())}, {{0, 0}, size()}, mode_);
  renderer.draw_texture(*texture, state.transform, fit.dest, fit.source, state.modulate);
}

}  // namespace aq
