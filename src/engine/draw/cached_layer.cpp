#include "engine/draw/cached_layer.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/log.hpp"
#include "engine/core/node.hpp"
#include "engine/draw/renderer.hpp"

namespace aq {

namespace {

bool same_transform(const Transform2D& x, const Transform2D& y) {
  return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

// The software blender rounds the alpha of a picture drawn over an opaque one down to 254: such
// pixels are covered, and count as opaque.
constexpr uint32_t COVERED_ALPHA = 254;

// The area's pixels read back from the target, with the part of it known to be covered.
struct ReadBack {
  std::vector<uint32_t> pixels;
  int width = 0;
  SDL_Rect covered{};  // relative to the area; empty when nothing is known covered
};

// ARGB pixels with colours multiplied by alpha back to plain colours (the software blender that
// fills the target multiplies by alpha / 256, so dividing by the same keeps the colours whole);
// covered pixels (under an opaque fill, or nearly opaque) are made opaque as they are. True when
// every pixel is opaque.
bool divide_by_alpha(ReadBack& read) {
  bool opaque = true;
  const SDL_Rect& c = read.covered;
  for (size_t i = 0; i < read.pixels.size(); ++i) {
    uint32_t& p = read.pixels[i];
    const uint32_t a = p >> 24;
    if (a == 255) continue;
    const int x = static_cast<int>(i % read.width), y = static_cast<int>(i / read.width);
    if (a >= COVERED_ALPHA || (x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h)) {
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

// The whole pixels of a logical rectangle, at a scale, relative to an area of them.
SDL_Rect pixels_within(const std::optional<Rect2>& rect, Vector2 scale, const SDL_Rect& area) {
  if (!rect) return {};
  const int l = static_cast<int>(std::ceil(rect->left() * scale.x)) - area.x;
  const int t = static_cast<int>(std::ceil(rect->top() * scale.y)) - area.y;
  const int r = static_cast<int>(std::floor(rect->right() * scale.x)) - area.x;
  const int b = static_cast<int>(std::floor(rect->bottom() * scale.y)) - area.y;
  return r > l && b > t ? SDL_Rect{l, t, r - l, b - t} : SDL_Rect{};
}

}  // namespace

bool LayerPlacement::operator==(const LayerPlacement& o) const {
  return same_transform(transform, o.transform) && modulate == o.modulate && clip == o.clip && scale == o.scale &&
         generation == o.generation;
}

CachedLayer* cached_layer_of(const Node& node) {
  LayerSlot* slot = node.cached_layer_slot();
  return slot != nullptr ? &slot->picture<CachedLayer>() : nullptr;
}

CachedLayer::CachedLayer() = default;
CachedLayer::~CachedLayer() = default;

void CachedLayer::forget() {
  picture_.reset();
  straight_ = {};
  straight_texture_current_ = false;
  drawn_.reset();
  kept_ = false;
  changed_ = true;
  retry_.forget_failure();
}

bool CachedLayer::draws_directly(bool out_of_date, const Placements& placements) {
  const bool changed = out_of_date && (changed_ || !(placements == placements_));
  changed_in_a_row_ = changed ? changed_in_a_row_ + 1 : 0;
  if (changed_in_a_row_ < CHANGED_FRAMES_TO_DRAW_DIRECTLY) return false;
  drawn_directly(placements);
  return true;
}

void CachedLayer::drawn_directly(const Placements& placements) {
  // Drawn as plain nodes: this frame's change is shown, the kept picture is out of date.
  changed_ = false;
  kept_ = false;
  placements_ = placements;
}

bool CachedLayer::render(Renderer& renderer, const Placements& placements, Vector2 viewport,
                         const std::function<void()>& draw_contents) {
  if (placements.empty()) return false;
  if (!make_picture(renderer, placements.front(), viewport, draw_contents)) {
    drawn_directly(placements);
    return false;
  }
  placements_ = placements;
  changed_ = false;
  kept_ = true;
  ++renders_;
  return true;
}

bool CachedLayer::make_picture(Renderer& renderer, const LayerPlacement& placement, Vector2 viewport,
                               const std::function<void()>& draw_contents) {
  const LayerAttempt attempt{renderer.sdl(), static_cast<int>(std::ceil(viewport.x * placement.scale.x)),
                             static_cast<int>(std::ceil(viewport.y * placement.scale.y)), placement.generation};
  // One texture of the renderer's serves every layer in turn; each keeps only the area it drew. The
  // texture remembers for every layer when the renderer cannot make it.
  LayerTarget& target = renderer.layer_scratch();
  if (!retry_.may_try(attempt) || !target.ensure(attempt)) return false;
  premultiplied_ = target.blends_premultiplied();
  if (!draw_into(renderer, target, placement, draw_contents)) {
    retry_.note_failure(attempt);
    return false;
  }
  retry_.forget_failure();
  return true;
}

bool CachedLayer::draw_into(Renderer& renderer, LayerTarget& target, const LayerPlacement& placement,
                            const std::function<void()>& draw_contents) {
  if (!target.aim(renderer, placement.scale)) {
    log::warn_once("CachedLayer", std::string("a layer could not be drawn into its texture, drawing it directly: ") + SDL_GetError());
    return false;
  }
  target.clear_for_drawing(renderer.sdl(), placement.generation);
  draw_contents();
  const bool kept = keep_drawn_area(renderer, placement.scale, target);
  renderer.set_target(nullptr);
  return kept;
}

bool CachedLayer::keep_drawn_area(Renderer& renderer, Vector2 scale, LayerTarget& target) {
  drawn_.reset();
  opaque_ = false;
  const auto& bounds = renderer.target_bounds();
  if (!bounds) return true;
  const Texture& picture = *target.texture();
  const int l = std::max(0, static_cast<int>(std::floor(bounds->left() * scale.x)));
  const int t = std::max(0, static_cast<int>(std::floor(bounds->top() * scale.y)));
  const int r = std::min(picture.width(), static_cast<int>(std::ceil(bounds->right() * scale.x)));
  const int b = std::min(picture.height(), static_cast<int>(std::ceil(bounds->bottom() * scale.y)));
  if (r <= l || b <= t) return true;
  drawn_pixels_ = {l, t, r - l, b - t};
  drawn_ = Rect2{{l / scale.x, t / scale.y}, {(r - l) / scale.x, (b - t) / scale.y}};
  target.note_drawn(drawn_pixels_);
  const SDL_Rect covered = pixels_within(renderer.target_covered(), scale, drawn_pixels_);
  if (!premultiplied_) return keep_straight_copy(renderer, target, drawn_pixels_, covered);
  return keep_premultiplied_copy(renderer, target, drawn_pixels_, covered);
}

bool CachedLayer::keep_premultiplied_copy(Renderer& renderer, const LayerTarget& drawn_into, const SDL_Rect& area,
                                          const SDL_Rect& covered) {
  if (!ensure_picture(renderer, area.w, area.h, SDL_TEXTUREACCESS_TARGET)) return false;
  SDL_Renderer* sdl = renderer.sdl();
  // Texel for texel, as drawn: the colours stay multiplied by their alpha.
  if (SDL_SetRenderTarget(sdl, picture_->sdl()) != 0) {
    log::warn_once("CachedLayer", std::string("a layer's picture could not be kept, drawing it directly: ") + SDL_GetError());
    return false;
  }
  SDL_RenderSetScale(sdl, 1.0f, 1.0f);
  SDL_RenderSetClipRect(sdl, nullptr);
  SDL_SetTextureBlendMode(drawn_into.sdl(), SDL_BLENDMODE_NONE);
  const bool copied = SDL_RenderCopy(sdl, drawn_into.sdl(), &area, nullptr) == 0;
  // A picture wholly under an opaque fill (a backdrop) is copied without blending.
  opaque_ = covered.w == area.w && covered.h == area.h;
  SDL_SetTextureBlendMode(picture_->sdl(), opaque_ ? SDL_BLENDMODE_NONE : LayerTarget::premultiplied_blend());
  return copied;
}

bool CachedLayer::ensure_picture(Renderer& renderer, int width, int height, SDL_TextureAccess access) {
  if (picture_ && picture_->width() == width && picture_->height() == height) return true;
  picture_.reset();
  SDL_Texture* made = SDL_CreateTexture(renderer.sdl(), SDL_PIXELFORMAT_ARGB8888, access, width, height);
  if (made == nullptr) {
    log::warn_once("CachedLayer", std::string("no texture to keep a layer's picture in, drawing it directly: ") + SDL_GetError());
    return false;
  }
  picture_ = std::make_unique<Texture>(made);
  picture_->set_filter(TextureFilter::Nearest);
  return true;
}

bool CachedLayer::keep_straight_copy(Renderer& renderer, LayerTarget& target, const SDL_Rect& area, const SDL_Rect& covered) {
  ReadBack read{std::vector<uint32_t>(static_cast<size_t>(area.w) * static_cast<size_t>(area.h)), area.w, covered};
  std::vector<uint32_t>& pixels = read.pixels;
  if (!target.read_back(renderer.sdl(), area, pixels.data())) {
    log::warn_once("CachedLayer", std::string("a layer's picture could not be read back, drawing it directly: ") + SDL_GetError());
    return false;
  }
  opaque_ = divide_by_alpha(read);
  straight_ = screen_blend::Picture(std::move(pixels), area.w, area.h, opaque_);
  straight_texture_current_ = false;
  return true;
}

const Texture* CachedLayer::straight_texture(Renderer& renderer) {
  if (straight_texture_current_) return picture_.get();
  if (!ensure_picture(renderer, straight_.width(), straight_.height(), SDL_TEXTUREACCESS_STATIC)) return nullptr;
  // A picture with no see-through pixel (a backdrop) is copied without blending.
  SDL_SetTextureBlendMode(picture_->sdl(), straight_.opaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  straight_texture_current_ = picture_->update(nullptr, straight_.pixels().data(), straight_.width() * 4);
  if (!straight_texture_current_) log::warn_once("CachedLayer", std::string("a layer's picture could not be kept: ") + SDL_GetError());
  return straight_texture_current_ ? picture_.get() : nullptr;
}

bool CachedLayer::covers_opaquely(const Rect2& area) const {
  return kept_ && opaque_ && drawn_ && drawn_->left() <= area.left() && drawn_->top() <= area.top() &&
         drawn_->right() >= area.right() && drawn_->bottom() >= area.bottom();
}

SDL_Point CachedLayer::picture_size() const {
  if (!premultiplied_) return {straight_.width(), straight_.height()};
  return picture_ ? SDL_Point{picture_->width(), picture_->height()} : SDL_Point{0, 0};
}

void CachedLayer::draw(Renderer& renderer) {
  if (!drawn_) return;
  const SDL_FRect dest{static_cast<float>(drawn_->left()), static_cast<float>(drawn_->top()),
                       static_cast<float>(drawn_->size.x), static_cast<float>(drawn_->size.y)};
  if (!premultiplied_ && !straight_.pixels().empty() && renderer.copy_picture_on_screen(straight_, dest)) {
    if (renderer.recording_copies()) {
      if (const Texture* picture = straight_texture(renderer)) {
        renderer.record_copy(*picture, {0, 0, picture->width(), picture->height()}, dest, {255, 255, 255, 255}, SDL_FLIP_NONE);
      }
    }
    return;
  }
  const Texture* picture = premultiplied_ ? picture_.get() : straight_.pixels().empty() ? nullptr : straight_texture(renderer);
  if (picture != nullptr) renderer.copy(*picture, {0, 0, picture->width(), picture->height()}, dest);
}

}  // namespace aq
