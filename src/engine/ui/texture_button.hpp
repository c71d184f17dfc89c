#pragma once
// A button drawn with pictures for its normal, hover, pressed and disabled states, aspect kept and centred.

#include <memory>

#include "engine/draw/texture.hpp"
#include "engine/ui/base_button.hpp"
#include "engine/ui/texture_fit.hpp"

namespace aq {

class TextureButton : public BaseButton {
public:
  using BaseButton::BaseButton;

  // A state without its own picture uses the normal one.
  void set_texture(ButtonState state, std::shared_ptr<Texture> texture) {
    assign_drawn(textures_[static_cast<int>(state)], std::move(texture));
  }
  const std::shared_ptr<Texture>& texture(ButtonState state) const { return textures_[static_cast<int>(state)]; }
  void set_stretch_mode(StretchMode mode) { assign_drawn(mode_, mode); }

  void draw(Renderer& renderer, const DrawState& state) override;

private:
  std::shared_ptr<Texture> textures_[4];
  StretchMode mode_ = StretchMode::Contain;
};

}  // namespace aq
