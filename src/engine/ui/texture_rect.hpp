#pragma once
// A picture in a control's rectangle, fitted by a stretch mode (contain and cover keep its aspect).

#include <memory>

#include "engine/draw/texture.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/texture_fit.hpp"

namespace aq {

class TextureRect : public Control {
public:
  explicit TextureRect(std::string name = {}) : Control(std::move(name)) { set_mouse_filter(MouseFilter::Ignore); }

  void set_texture(std::shared_ptr<Texture> texture) { assign_drawn(texture_, std::move(texture)); }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void set_stretch_mode(StretchMode mode) { assign_drawn(mode_, mode); }
  void set_flip_h(bool flip) { assign_drawn(flip_h_, flip); }

  void draw(Renderer& renderer, const DrawState& state) override;

private:
  std::shared_ptr<Texture> texture_;
  StretchMode mode_ = StretchMode::Contain;
  bool flip_h_ = false;
};

}  // namespace aq
