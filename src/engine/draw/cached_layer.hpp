#pragma once
// The kept picture of a cached layer (the subtrees of the nodes drawn into it): drawn into a
// texture of its own when something inside changed (or where and how its nodes are placed
// changed), and otherwise put on the screen as one copy of the area it covers. A layer that
// changes at every drawn frame is drawn directly instead, until it rests again; so is one whose
// picture could not be made, until it may be made again.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/color.hpp"
#include "engine/core/layer_slot.hpp"
#include "engine/core/rect2.hpp"
#include "engine/core/transform2d.hpp"
#include "engine/draw/layer_retry.hpp"
#include "engine/draw/layer_target.hpp"
#include "engine/draw/screen_blend.hpp"
#include "engine/draw/texture.hpp"

namespace aq {

class Node;
class Renderer;

// What a layer's pixels depend on from outside the layer, for each node drawn into it.
struct LayerPlacement {
  Transform2D transform;
  Color modulate;
  std::optional<Rect2> clip;
  Vector2 scale;           // output pixels per logical pixel
  uint64_t generation = 0;  // bumped when every kept picture is lost (targets reset)

  bool operator==(const LayerPlacement& o) const;
};

class CachedLayer final : public LayerPicture {
public:
  using Placements = std::vector<LayerPlacement>;

  // Drawn frames in a row with a change after which the layer is drawn directly.
  static constexpr int CHANGED_FRAMES_TO_DRAW_DIRECTLY = 3;
  // Drawn frames (those on which it would be drawn afresh) before a layer whose picture could not
  // be made tries again with nothing changed: five seconds of a 60 Hz animation, so a failure
  // that passes (memory short for a moment) costs a few seconds of drawing directly, and one that
  // lasts one failed drawing in 300. A new renderer, output size or generation tries at once.
  static constexpr int FRAMES_BEFORE_RETRY = 300;

  CachedLayer();
  ~CachedLayer() override;
  CachedLayer(const CachedLayer&) = delete;
  CachedLayer& operator=(const CachedLayer&) = delete;

  // Something inside the layer changed.
  void mark_changed() override { changed_ = true; }
  // The renderer the picture was made for is no longer the one: let it go.
  void forget() override;
  // True when the kept picture shows the layer as it would be drawn at this placement.
  bool is_current(const Placements& placements) const { return !changed_ && kept_ && placements == placements_; }
  // Called once per drawn frame with whether the kept picture was out of date: true when the
  // layer should be drawn directly this frame.
  bool draws_directly(bool out_of_date, const Placements& placements);
  // Draws the contents into the kept picture (the callback draws them with the renderer aimed
  // at it); false when the picture cannot be made, or could not be lately (then draw directly).
  bool render(Renderer& renderer, const Placements& placements, Vector2 viewport,
              const std::function<void()>& draw_contents);
  // Puts the kept picture on the screen: one copy of the area drawn (nothing when empty).
  void draw(Renderer& renderer);
  // True when the kept picture is opaque and covers the whole area (logical pixels).
  bool covers_opaquely(const Rect2& area) const;
  // How many times the picture was drawn afresh (tests tell caching by it).
  uint64_t renders() const { return renders_; }
  // The kept picture's size in pixels, {0, 0} when there is none: that of the area drawn.
  SDL_Point picture_size() const;

private:
  // Drawn as plain nodes at this placement: the kept picture is out of date.
  void drawn_directly(const Placements& placements);
  // Draws the contents into the texture every layer shares and keeps the area drawn; false when
  // that fails, or failed lately with nothing changed.
  bool make_picture(Renderer& renderer, const LayerPlacement& placement, Vector2 viewport,
                    const std::function<void()>& draw_contents);
  bool draw_into(Renderer& renderer, LayerTarget& target, const LayerPlacement& placement,
                 const std::function<void()>& draw_contents);
  // Keeps the area the drawing covered as the layer's picture, with the blending it needs; false
  // when it cannot be kept.
  bool keep_drawn_area(Renderer& renderer, Vector2 scale, LayerTarget& target);
  // Reads the drawn area back (covered: the part of it under an opaque fill, relative to it).
  bool keep_straight_copy(Renderer& renderer, LayerTarget& target, const SDL_Rect& area, const SDL_Rect& covered);
  // Copies the drawn area, on the renderer, into a picture of its size.
  bool keep_premultiplied_copy(Renderer& renderer, const LayerTarget& drawn_into, const SDL_Rect& area,
                               const SDL_Rect& covered);
  // The picture, made anew only when its size changes.
  bool ensure_picture(Renderer& renderer, int width, int height, SDL_TextureAccess access);
  // The texture of the picture read back, made from its pixels when first needed (a copy the
  // renderer cannot blend into the screen itself); null when it cannot be made.
  const Texture* straight_texture(Renderer& renderer);

  // The drawn area only, so that a small layer keeps a small texture: where the renderer blends
  // premultiplied colours, copied as drawn and blended so; elsewhere read back with its colours
  // divided by their alpha (straight_) and blended ordinarily, by the software renderer into its
  // screen itself, or from a texture of those pixels.
  std::unique_ptr<Texture> picture_;
  screen_blend::Picture straight_;
  bool straight_texture_current_ = false;
  bool premultiplied_ = false;
  bool opaque_ = false;  // every pixel of the kept picture
  Placements placements_;
  std::optional<Rect2> drawn_;   // logical pixels
  SDL_Rect drawn_pixels_{};      // the same area in the texture's pixels
  bool changed_ = true;
  bool kept_ = false;
  int changed_in_a_row_ = 0;
  uint64_t renders_ = 0;
  LayerRetry retry_{FRAMES_BEFORE_RETRY};
};

// The picture of the cached layer the node is drawn into as a layer of its own (made on first
// use), or null when the node is not a cached layer.
CachedLayer* cached_layer_of(const Node& node);

}  // namespace aq
