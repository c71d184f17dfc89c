#include "engine/draw/cached_layer.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/log.hpp"
#include "engine/draw/renderer.hpp"

namespace aq {

namespace {

bool same_transform(const Transform2D& x, const Transform2D& y) {
  return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

// The blending of a picture whose colours are already multiplied by their alpha, as a target
// texture holds them after drawing into it.
SDL_BlendMode premultiplied_blend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The software blender rounds the alpha of a picture drawn over an opaque one down to 254: such
// pixels are covered, and count as opaque.
constexpr uint32_t COVERED_ALPHA = 254;

// ARGB pixels with colours multiplied by alpha back to plain colours (the software blender that
// fills the target multiplies by alpha / 256, so dividing by the same keeps the colours whole);
// true when every pixel is opaque (covered pixels are made fully opaque).
bool divide_by_alpha(std::vector<uint32_t>& pixels) {
  bool opaque = true;
  for (uint32_t& p : pixels) {
    const uint32_t a = p >> 24;
    if (a == 255) continue;
    if (a >= COVERED_ALPHA) {
      p |= 0xFF000000u;
      continue;
    }
    opaque = false;
    if (a == 0) {
      p = 0;
      continue;
    }
    auto channel = [&](int shift) { return std::min<uint32_t>(255, (((p >> shift) & 0xFF) * 256 + a / 2) / a) << shift; };
    p = (a << 24) | channel(16) | channel(8) | channel(0);
  }
  return opaque;
}

}  // namespace

bool LayerPlacement::operator==(const LayerPlacement& o) const {
  return same_transform(transform, o.transform) && modulate == o.modulate && clip == o.clip && scale == o.scale &&
         generation == o.generation;
}

CachedLayer::CachedLayer() = default;
CachedLayer::~CachedLayer() = default;

void CachedLayer::forget() {
  target_.reset();
  straight_.reset();
  drawn_.reset();
  kept_ = false;
  changed_ = true;
}

bool CachedLayer::draws_directly(bool out_of_date, const Placements& placements) {
  const bool changed = out_of_date && (changed_ || !(placements == placements_));
  changed_in_a_row_ = changed ? changed_in_a_row_ + 1 : 0;
  if (changed_in_a_row_ < CHANGED_FRAMES_TO_DRAW_DIRECTLY) return false;
  // Drawn as plain nodes: this frame's change is shown, the kept picture is out of date.
  changed_ = false;
  kept_ = false;
  placements_ = placements;
  return true;
}

bool CachedLayer::ensure_target(Renderer& renderer, Vector2 pixels) {
  const int w = static_cast<int>(std::ceil(pixels.x)), h = static_cast<int>(std::ceil(pixels.y));
  if (target_ && target_->width() == w && target_->height() == h) return true;
  target_.reset();
  SDL_Texture* made = SDL_CreateTexture(renderer.sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (made == nullptr) {
    log::warn_once("CachedLayer", std::string("no texture to draw a layer into, drawing it directly: ") + SDL_GetError());
    return false;
  }
  target_ = std::make_unique<Texture>(made);
  target_->set_filter(TextureFilter::Nearest);
  premultiplied_ = SDL_SetTextureBlendMode(made, premultiplied_blend()) == 0;
  return true;
}

bool CachedLayer::render(Renderer& renderer, const Placements& placements, Vector2 viewport,
                         const std::function<void()>& draw_contents) {
  if (placements.empty()) return false;
  const LayerPlacement& placement = placements.front();
  if (!ensure_target(renderer, {viewport.x * placement.scale.x, viewport.y * placement.scale.y})) return false;
  if (!renderer.set_target(target_->sdl(), placement.scale)) return false;
  SDL_SetRenderDrawColor(renderer.sdl(), 0, 0, 0, 0);
  SDL_RenderClear(renderer.sdl());
  draw_contents();
  drawn_.reset();
  if (const auto& bounds = renderer.target_bounds()) {
    const double sx = placement.scale.x, sy = placement.scale.y;
    const int l = std::max(0, static_cast<int>(std::floor(bounds->left() * sx)));
    const int t = std::max(0, static_cast<int>(std::floor(bounds->top() * sy)));
    const int r = std::min(target_->width(), static_cast<int>(std::ceil(bounds->right() * sx)));
    const int b = std::min(target_->height(), static_cast<int>(std::ceil(bounds->bottom() * sy)));
    if (r > l && b > t) {
      drawn_pixels_ = {l, t, r - l, b - t};
      drawn_ = Rect2{{l / sx, t / sy}, {(r - l) / sx, (b - t) / sy}};
      if (!premultiplied_ && !keep_straight_copy(renderer, drawn_pixels_)) {
        renderer.set_target(nullptr);
        return false;
      }
    }
  }
  renderer.set_target(nullptr);
  // Where the picture was read back, the target is only needed while drawing.
  if (!premultiplied_) target_.reset();
  placements_ = placements;
  changed_ = false;
  kept_ = true;
  ++renders_;
  return true;
}

bool CachedLayer::keep_straight_copy(Renderer& renderer, const SDL_Rect& area) {
  std::vector<uint32_t> pixels(static_cast<size_t>(area.w) * static_cast<size_t>(area.h));
  if (SDL_RenderReadPixels(renderer.sdl(), &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), area.w * 4) != 0) {
    log::warn_once("CachedLayer", std::string("a layer's picture could not be read back, drawing it directly: ") + SDL_GetError());
    return false;
  }
  const bool opaque = divide_by_alpha(pixels);
  if (!straight_ || straight_->width() != area.w || straight_->height() != area.h) {
    SDL_Texture* made = SDL_CreateTexture(renderer.sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, area.w, area.h);
    if (made == nullptr) {
      log::warn_once("CachedLayer", std::string("no texture to keep a layer's picture in, drawing it directly: ") + SDL_GetError());
      return false;
    }
    straight_ = std::make_unique<Texture>(made);
    straight_->set_filter(TextureFilter::Nearest);
  }
  // A picture with no see-through pixel (a backdrop) is copied without blending.
  SDL_SetTextureBlendMode(straight_->sdl(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return SDL_UpdateTexture(straight_->sdl(), nullptr, pixels.data(), area.w * 4) == 0;
}

void CachedLayer::draw(Renderer& renderer) const {
  if (!drawn_) return;
  const SDL_FRect dest{static_cast<float>(drawn_->left()), static_cast<float>(drawn_->top()),
                       static_cast<float>(drawn_->size.x), static_cast<float>(drawn_->size.y)};
  if (premultiplied_ && target_) {
    renderer.copy(*target_, drawn_pixels_, dest);
  } else if (straight_) {
    renderer.copy(*straight_, {0, 0, straight_->width(), straight_->height()}, dest);
  }
}

}  // namespace aq
