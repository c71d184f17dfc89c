#pragma once
// A textured 2D node: centred or offset, flipped, tinted through modulate, optionally a region.

#include <memory>
#include <optional>

#include "engine/core/node2d.hpp"
#include "engine/core/rect2.hpp"
#include "engine/draw/texture.hpp"

namespace aq {

class Sprite : public Node2D {
public:
  using Node2D::Node2D;

  void set_texture(std::shared_ptr<Texture> texture) { assign_drawn(texture_, std::move(texture)); }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void set_centered(bool centered) { assign_drawn(centered_, centered); }
  void set_offset(Vector2 offset) { assign_drawn(offset_, offset); }
  void set_flip_h(bool flip) { assign_drawn(flip_h_, flip); }
  void set_flip_v(bool flip) { assign_drawn(flip_v_, flip); }
  bool flip_h() const { return flip_h_; }
  // Draws only this part of the texture.
  void set_region(std::optional<Rect2> region) { assign_drawn(region_, region); }
  // The drawn rectangle in local units.
  Rect2 local_rect() const;
  // True when a screen point falls on the drawn rectangle (the hit area of the sprite).
  bool has_screen_point(Vector2 screen) const { return local_rect().has_point(to_local(screen)); }

  void draw(Renderer& renderer, const DrawState& state) override;

private:
  std::shared_ptr<Texture> texture_;
  std::optional<Rect2> region_;
  Vector2 offset_;
  bool centered_ = true;
  bool flip_h_ = false;
  bool flip_v_ = false;
};

}  // namespace aq
