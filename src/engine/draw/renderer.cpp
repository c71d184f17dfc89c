/*
 * Turns shapes, textures and style boxes into SDL calls, and copies them into a recording when
 * there is one. Triangles end in geometry() and texture copies in copy_as_is(); while measuring()
 * holds, drawings leave a print of their bounds and hash instead of pixels. The software renderer
 * gets extra paths: split fans, cached resampled pictures and blending straight into the screen's
 * surface. The node's clip, the frame's area and the current target are shared state that
 * pixel_clip() combines, and a method that narrows the SDL clip for a moment restores it from
 * there. Drawing into a target also grows its noted bounds.
 */
#include "engine/draw/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "base/log.hpp"

#include "engine/core/color_ops.hpp"
#include "engine/core/geometry.hpp"
#include "engine/draw/fan_split.hpp"
#include "engine/draw/screen_blend.hpp"

namespace aq {

namespace {

SDL_Color sdl_color(Color c) { return {to_channel(c.r), to_channel(c.g), to_channel(c.b), to_channel(c.a)}; }

SDL_Vertex vertex(Vector2 p, SDL_Color c, Vector2 uv = {}) {
  return {{static_cast<float>(p.x), static_cast<float>(p.y)}, c, {static_cast<float>(uv.x), static_cast<float>(uv.y)}};
}

// A rectangle of no area draws nothing, though SDL's software renderer fills a line of a pixel for
// one: that line would lie outside every area a layer notes as drawn.
bool is_empty(const Rect2& r) { return !(r.size.x > 0.0 && r.size.y > 0.0); }

// The square root of the area's growth, so one number stands for uneven scales too: 2 across and 8
// down give 4. Mirroring does not make it negative.
double scale_of(const Transform2D& t) { return std::sqrt(std::abs(t.a * t.d - t.b * t.c)); }

// A radius of 50 pixels gives 30 segments; up to 20 pixels it stays at 12, and from 120 on at 72.
int circle_segments(double screen_radius) { return std::clamp(static_cast<int>(screen_radius * 0.6), 12, 72); }

// The outline of a rectangle with rounded corners, clockwise from the top-left arc; every
// corner has the same number of points so that two outlines can be joined into a band.
std::vector<Vector2> rounded_outline(Rect2 r, const double radii[4], int segments) {
  // No radius may pass half the shorter side, or opposite corners would cross: a 100 by 20
  // rectangle allows 10 at most. A negative size gives 0.
  const double limit = std::max(0.0, std::min(r.size.x, r.size.y) * 0.5);
  const Vector2 centers[4] = {{r.left(), r.top()}, {r.right(), r.top()}, {r.right(), r.bottom()}, {r.left(), r.bottom()}};
  const Vector2 inward[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  std::vector<Vector2> points;
  points.reserve(static_cast<size_t>(4 * (segments + 1)));
  for (int corner = 0; corner < 4; ++corner) {
    const double radius = std::clamp(radii[corner], 0.0, limit);
    const Vector2 c{centers[corner].x + inward[corner].x * radius, centers[corner].y + inward[corner].y * radius};
    // With y pointing down, the first arc runs from pi (left) to 1.5 pi (up), and each next corner
    // starts a quarter turn further on.
    const double start = std::numbers::pi * (1.0 + corner * 0.5);
    // Both ends of the arc are included. A corner of radius 0 still gives segments + 1 points, all
    // on one spot, which keeps the points of two outlines paired.
    for (int i = 0; i <= segments; ++i) {
      const double angle = start + (std::numbers::pi * 0.5) * i / segments;
      points.push_back({c.x + std::cos(angle) * radius, c.y + std::sin(angle) * radius});
    }
  }
  return points;
}

// The part of a rounded rectangle that no corner cuts into: inset on every side by the largest radius.
Rect2 inset(Rect2 r, const double radii[4]) { return r.grown(-*std::max_element(radii, radii + 4)); }

// Counted from the largest radius on screen, for all four corners: radius 10 at scale 2 gives 10
// segments. Up to half a pixel one segment is enough; above that the count stays within 3 and 12.
int corner_segments(const double radii[4], double scale) {
  const double largest = *std::max_element(radii, radii + 4) * scale;
  return largest <= 0.5 ? 1 : std::clamp(static_cast<int>(largest / 2.0), 3, 12);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {
  if (renderer_ == nullptr) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  // A renderer whose info cannot be read counts as not software, and so goes without the three
  // shortcuts set below.
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  split_fans_ = software_;
  resampled_copies_ = split_fans_;
  direct_blends_ = split_fans_;
  screen_window_ = SDL_RenderGetWindow(renderer_);
}

void Renderer::clear(Color color) {
  const SDL_Color c = sdl_color(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
  if (DrawRecording* rec = recording()) rec->add(DrawRecording::Kind::Clear, c);
}

void Renderer::present() { SDL_RenderPresent(renderer_); }

// Shows only the given areas where the screen is kept between frames and lies in a window. No
// value means that the areas are not known, and the whole frame is shown; an empty list means that
// nothing changed.
void Renderer::present(const std::optional<std::vector<SDL_Rect>>& areas) {
  // The software renderer's present is the window surface's update: of these areas alone here.
  if (!areas || !keeps_screen() || screen_window_ == nullptr || screen_surface_ != nullptr) {
    present();
    return;
  }
  // Drawing still queued in SDL has to reach the surface before its areas are shown. It is done
  // even for an empty list, so that nothing stays queued.
  SDL_RenderFlush(renderer_);
  if (areas->empty()) return;
  if (SDL_UpdateWindowSurfaceRects(screen_window_, areas->data(), static_cast<int>(areas->size())) != 0) {
    log::warn_once("Renderer", std::string("the changed areas could not be shown, showing the whole frame: ") + SDL_GetError());
    present();
  }
}

void Renderer::clear_area(const SDL_Rect& area, Color color) {
  // The whole area, as a clear of the screen ignores every clip: only the frame's area cuts it,
  // never the clip a node's drawing left set.
  clip_pixels(target_ == nullptr ? frame_clip_ : std::nullopt);
  const SDL_Color c = sdl_color(color);
  // The colour replaces what was there, alpha included, as a clear does; blending is set back
  // afterwards because the other drawings count on it.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer_, &area);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (DrawRecording* rec = recording()) {
    // The rectangle tells this entry from a clear of everything, which is recorded without one.
    rec->add(DrawRecording::Kind::Clear, c).rect = {float(area.x), float(area.y), float(area.w), float(area.h)};
  }
  // Back to the node's clip, which the clear had set aside.
  clip_pixels(pixel_clip());
}

void Renderer::set_frame_clip(const std::optional<SDL_Rect>& area) {
  frame_clip_ = area;
  clip_pixels(pixel_clip());
}

void Renderer::print(double left, double top, double right, double bottom, uint64_t hash, bool drawn_whole,
                     std::weak_ptr<const void> contents) {
  // Widened by a pixel: SDL rounds edges its own way.
  SDL_Rect bounds{static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1, 0, 0};
  // Counted from the widened left edge: 10.2 to 20.5 gives x 9 and width 13, so the pixels 9 to
  // 21.
  bounds.w = static_cast<int>(std::ceil(right)) + 1 - bounds.x;
  bounds.h = static_cast<int>(std::ceil(bottom)) + 1 - bounds.y;
  const std::optional<SDL_Rect> clip = pixel_clip();
  // A drawing wholly outside the clip still adds its print, with empty bounds.
  if (clip && !SDL_IntersectRect(&bounds, &*clip, &bounds)) bounds = {};
  // The clip is part of the hash, so the same drawing under another clip gives another print even
  // where the bounds agree.
  if (clip) hash = hash_value(hash, *clip);
  prints_->add(DrawPrint{bounds, hash_value(hash, print_salt_), std::move(contents), drawn_whole});
}

void Renderer::print_texture(double left, double top, double right, double bottom, uint64_t hash, const Texture& texture,
                             bool drawn_whole) {
  // The texture's modes go into the hash because they can change the pixels while the geometry
  // stays the same.
  print(left, top, right, bottom, hash_value(hash, texture.modes()), drawn_whole, texture.contents());
}

void Renderer::set_clip(const std::optional<Rect2>& clip) {
  clip_ = clip;
  // Without a node clip this falls back to the frame's area, not to drawing everywhere.
  clip_pixels(pixel_clip());
}

void Renderer::clip_pixels(const std::optional<SDL_Rect>& pixels) {
  // A null rectangle turns SDL's clipping off. Each change is recorded too, so that a replay has
  // the same clip at the same point in the order.
  SDL_RenderSetClipRect(renderer_, pixels ? &*pixels : nullptr);
  if (DrawRecording* rec = recording()) rec->add(DrawRecording::Kind::Clip).clip = pixels;
}

// The clip in whole pixels, or no value when nothing limits the drawing. The frame's area belongs
// to the screen, so it is left out while a target is set.
std::optional<SDL_Rect> Renderer::pixel_clip() const {
  const std::optional<SDL_Rect> frame = target_ == nullptr ? frame_clip_ : std::nullopt;
  if (!clip_) return frame;
  // The corner is rounded down and the size up, each on its own: left 10.6 and width 5.2 give x 10
  // and width 6.
  SDL_Rect pixels{static_cast<int>(std::floor(clip_->left())), static_cast<int>(std::floor(clip_->top())),
                  std::max(0, static_cast<int>(std::ceil(clip_->size.x))), std::max(0, static_cast<int>(std::ceil(clip_->size.y)))};
  // Clips that do not meet give an empty area; no value would mean the opposite, no clip at all.
  if (frame && !SDL_IntersectRect(&pixels, &*frame, &pixels)) pixels = {frame->x, frame->y, 0, 0};
  return pixels;
}

// Compares the bounds of the transformed rectangle, so a turned shape may be kept though it misses
// the clip, but one that shows is not dropped. With a clip from 0 to 100, a box starting at 101 is
// excluded and one at 100.5 is not.
bool Renderer::clip_excludes(const std::optional<Rect2>& clip, const Transform2D& t, Rect2 local) {
  if (!clip) return false;
  const Rect2 box = t.xform_bounds(local);
  // The clip is widened by a pixel, as SDL rounds it outwards to whole pixels.
  const Rect2 area = clip->grown(1.0);
  return box.right() <= area.left() || box.left() >= area.right() || box.bottom() <= area.top() ||
         box.top() >= area.bottom();
}

// The common end of everything made of triangles. Vertices come already transformed; the indices
// may be empty, and then SDL takes every three vertices in order as a triangle.
void Renderer::geometry(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, const Texture* texture_of) {
  if (vertices.empty()) return;
  SDL_Texture* texture = texture_of != nullptr ? texture_of->sdl() : nullptr;
  // Run only when measuring or drawing into a target, so plain drawing on the screen does not pay
  // for the walk over the vertices.
  auto bounds = [&] {
    float l = vertices[0].position.x, r = l, t = vertices[0].position.y, b = t;
    for (const SDL_Vertex& v : vertices) {
      l = std::min(l, v.position.x);
      r = std::max(r, v.position.x);
      t = std::min(t, v.position.y);
      b = std::max(b, v.position.y);
    }
    return SDL_FRect{l, t, r - l, b - t};
  };
  if (measuring()) {
    const SDL_FRect box = bounds();
    // Positions, colours, texture coordinates and the order of the triangles all count: a change
    // in any of them changes the hash.
    const uint64_t hash = hash_bytes(hash_bytes(0, vertices.data(), vertices.size() * sizeof(SDL_Vertex)), indices.data(),
                                     indices.size() * sizeof(int));
    // A textured shape may be drawn by SDL as a scaled copy, which a clip resamples differently.
    if (texture_of != nullptr) {
      print_texture(box.x, box.y, box.x + box.w, box.y + box.h, hash, *texture_of, true);
    } else {
      print(box.x, box.y, box.x + box.w, box.y + box.h, hash, false);
    }
    return;
  }
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
  if (target_ != nullptr) {
    const SDL_FRect box = bounds();
    note_drawn(box.x, box.y, box.x + box.w, box.y + box.h);
  }
  if (DrawRecording* rec = recording()) {
    DrawRecording::Op& op = rec->add(DrawRecording::Kind::Geometry);
    op.texture = texture;
    // Taken before the insert below, while the size is still the start of this entry's range. The
    // indices are stored unchanged and so count from the entry's own first vertex, not from the
    // start of the shared list.
    op.first_vertex = rec->vertices.size();
    op.vertex_count = vertices.size();
    op.first_index = rec->indices.size();
    op.index_count = indices.size();
    rec->vertices.insert(rec->vertices.end(), vertices.begin(), vertices.end());
    rec->indices.insert(rec->indices.end(), indices.begin(), indices.end());
  }
}

void Renderer::fill_polygon(const Transform2D& t, const std::vector<Vector2>& points, Color color) {
  if (points.size() < 3 || color.a <= 0.0) return;
  const SDL_Color c = sdl_color(color);
  vertices_.clear();
  for (const auto& p : points) vertices_.push_back(vertex(t.xform(p), c));
  // Triangulated in local space: the indices fit the transformed vertices because both keep the
  // order of the points.
  indices_ = geometry::triangulate(points);
  geometry(vertices_, indices_);
}

void Renderer::fill_rect(const Transform2D& t, Rect2 r, Color color) {
  if (color.a <= 0.0 || is_empty(r)) return;
  // Only an upright, unmirrored rectangle can go to SDL as a rectangle; a turned or mirrored one
  // is drawn as a polygon at the end.
  if (t.is_axis_aligned() && t.a > 0 && t.d > 0) {
    const SDL_Color c = sdl_color(color);
    const Vector2 p = t.xform(r.position);
    const SDL_FRect rect{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(r.size.x * t.a),
                         static_cast<float>(r.size.y * t.d)};
    if (measuring()) {
      // The leading number keeps the kinds of drawing apart in the hash: 0 for triangles, 1 for a
      // filled rectangle, 2 for a texture copy, 3 for a picture.
      print(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h, hash_value(hash_value(1, rect), c), false);
      return;
    }
    if (SDL_Surface* screen = screen_to_blend_into()) {
      // Cut to whole pixels as the software renderer cuts it: each value truncated, at least one pixel.
      const SDL_Rect area{static_cast<int>(rect.x), static_cast<int>(rect.y), std::max(static_cast<int>(rect.w), 1),
                          std::max(static_cast<int>(rect.h), 1)};
      // This goes past SDL and its clip, so the area has to be cut by hand. A rectangle at 3.7
      // with width 0.4 fills the one pixel at 3.
      screen_blend::fill(*screen, clipped_to_pixels(area), c);
    } else {
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer_, &rect);
    }
    note_drawn(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
    // Only a fully opaque fill hides what lies under it.
    if (c.a == 255) note_covered({{rect.x, rect.y}, {rect.w, rect.h}});
    if (DrawRecording* rec = recording()) rec->add(DrawRecording::Kind::FillRect, c).rect = rect;
    return;
  }
  fill_polygon(t, {r.position, {r.right(), r.top()}, {r.right(), r.bottom()}, {r.left(), r.bottom()}}, color);
}

// Fills the ring with triangles from the centre, which must see the whole ring or the triangles
// would overlap. The optional list names which triangles to draw, by the index of their first ring
// point.
void Renderer::fill_fan(const Transform2D& t, Vector2 center, const std::vector<Vector2>& ring, Color color,
                        const std::vector<int>* triangles) {
  const SDL_Color c = sdl_color(color);
  vertices_.clear();
  indices_.clear();
  vertices_.push_back(vertex(t.xform(center), c));
  for (const auto& p : ring) vertices_.push_back(vertex(t.xform(p), c));
  const int n = static_cast<int>(ring.size());
  // The centre is vertex 0 and ring point i is vertex 1 + i. The last triangle wraps round to the
  // first point: with four points, i = 3 gives 0, 4, 1.
  auto add = [&](int i) { indices_.insert(indices_.end(), {0, 1 + i, 1 + (i + 1) % n}); };
  if (triangles == nullptr) {
    for (int i = 0; i < n; ++i) add(i);
  } else {
    for (const int i : *triangles) add(i);
  }
  geometry(vertices_, indices_);
}

void Renderer::fill_fan_around(const Transform2D& t, Vector2 center, const std::vector<Vector2>& ring, Rect2 covered,
                               Color color) {
  // Only where it is known to give the same pixels: the software rasteriser at one output pixel
  // per logical pixel, moving and scaling along the axes.
  const bool plain_axes = t.is_axis_aligned() && t.a > 0.0 && t.d > 0.0;
  if (measuring()) {
    fill_fan(t, center, ring, color);  // its parts give the pixels of the whole
    return;
  }
  // The covered rectangle lies inside the ring, so with an opaque colour it is known to be hidden
  // whole. Under a turn it would no longer be a rectangle along the axes.
  if (plain_axes && color.a >= 1.0) {
    const Vector2 a = t.xform(covered.position);
    note_covered({a, t.xform({covered.right(), covered.bottom()}) - a});
  }
  std::optional<FanSplit> split;
  // The split is worked out on the transformed points, in output pixels, hence the demand for a
  // scale of exactly 1.
  if (split_fans_ && plain_axes && !ring.empty() && output_scale() == Vector2{1, 1}) {
    std::vector<Vector2> screen_ring;
    screen_ring.reserve(ring.size());
    for (const Vector2& p : ring) screen_ring.push_back(t.xform(p));
    const Vector2 a = t.xform(covered.position);
    const Vector2 b = t.xform({covered.right(), covered.bottom()});
    split = split_fan(t.xform(center), screen_ring, {a, b - a}, pixel_clip());
  }
  // The covered parts are copied from a tile of the colour; without one the fan is drawn whole.
  const Texture* tile = split && !split->inner.empty() ? solid_tiles_.tile(renderer_, sdl_color(color)) : nullptr;
  // A split with no inner areas needs no tile and still goes on to its parts.
  if (!split || (!split->inner.empty() && tile == nullptr)) {
    fill_fan(t, center, ring, color);
    return;
  }
  for (const FanSplit::Part& part : split->frame) {
    // Each part draws only the triangles listed for it, within its own clip, so that parts sharing
    // a triangle do not blend the same pixel twice.
    clip_pixels(part.clip);
    fill_fan(t, center, ring, color, &part.triangles);
  }
  // The inner areas are cut by the normal clip, so the last part's clip must be gone before they
  // are filled.
  clip_pixels(pixel_clip());
  for (const SDL_Rect& inner : split->inner) fill_covered(*tile, sdl_color(color), inner);
}

void Renderer::fill_covered(const Texture& tile, SDL_Color color, const SDL_Rect& area) {
  // The pixels a fan's triangles give there: every target the software renderer draws into here is
  // ARGB8888 or has no alpha, so its triangles are drawn into ARGB8888 pictures, as the tiles are.
  SDL_Surface* screen = screen_blend::copies_match_sdl() ? screen_to_blend_into() : nullptr;
  if (screen != nullptr) screen_blend::copy_solid(*screen, clipped_to_pixels(area), color);
  // With the pixels already blended, the loop below is needed only to record the copies.
  if (screen != nullptr && !recording_copies()) return;
  for (int y = area.y; y < area.y + area.h; y += SolidTiles::SIDE) {
    for (int x = area.x; x < area.x + area.w; x += SolidTiles::SIDE) {
      // The last column and row take only the piece of the tile that is left: an area one and a
      // half sides wide takes a whole tile and then half of one.
      const int w = std::min(SolidTiles::SIDE, area.x + area.w - x), h = std::min(SolidTiles::SIDE, area.y + area.h - y);
      const SDL_FRect out{float(x), float(y), float(w), float(h)};
      // Blended above already: the tiles are only recorded, for a replay of the frame by SDL alone.
      if (screen != nullptr) {
        record_copy(tile, {0, 0, w, h}, out, {255, 255, 255, 255}, SDL_FLIP_NONE);
      } else {
        copy(tile, {0, 0, w, h}, out);
      }
    }
  }
}

// The surface that the screen is drawn into, or null unless its pixels match the renderer's
// coordinates one to one. A target, an output scale other than 1 or a shifted viewport would each
// break that match.
SDL_Surface* Renderer::kept_screen() const {
  // Only the software renderer draws into a surface: asking a GL window for one would break it.
  if (!software_ || target_ != nullptr) return nullptr;
  SDL_Surface* screen = screen_surface_;
  // Asked for each time and not stored, as SDL replaces a window's surface when the window is
  // resized.
  if (screen == nullptr && screen_window_ != nullptr) screen = SDL_GetWindowSurface(screen_window_);
  if (screen == nullptr || !screen_blend::fits(*screen) || output_scale() != Vector2{1, 1}) return nullptr;
  SDL_Rect viewport{0, 0, 0, 0};
  SDL_RenderGetViewport(renderer_, &viewport);
  if (viewport.x != 0 || viewport.y != 0) return nullptr;
  return screen;
}

// Null sends the caller to the ordinary SDL call.
SDL_Surface* Renderer::screen_to_blend_into() {
  if (!direct_blends_) return nullptr;
  SDL_Surface* screen = kept_screen();
  // What SDL has queued lies under the blend.
  if (screen != nullptr) SDL_RenderFlush(renderer_);
  return screen;
}

// Does for direct blends what SDL's clip does for its own drawing. Areas that do not meet give an
// empty rectangle.
SDL_Rect Renderer::clipped_to_pixels(const SDL_Rect& area) const {
  const std::optional<SDL_Rect> clip = pixel_clip();
  SDL_Rect out{0, 0, 0, 0};
  if (!clip) return area;
  return SDL_IntersectRect(&area, &*clip, &out) ? out : SDL_Rect{0, 0, 0, 0};
}

// Joins two closed outlines point by point, so they must start at the same corner and run the same
// way. The colour runs smoothly from the outer to the inner one; points beyond the shorter
// outline's length are ignored.
void Renderer::fill_band(const Transform2D& t, const std::vector<Vector2>& outer, Color outer_color,
                         const std::vector<Vector2>& inner, Color inner_color) {
  const SDL_Color co = sdl_color(outer_color);
  const SDL_Color ci = sdl_color(inner_color);
  vertices_.clear();
  indices_.clear();
  const int n = static_cast<int>(std::min(outer.size(), inner.size()));
  for (int i = 0; i < n; ++i) {
    vertices_.push_back(vertex(t.xform(outer[static_cast<size_t>(i)]), co));
    vertices_.push_back(vertex(t.xform(inner[static_cast<size_t>(i)]), ci));
  }
  for (int i = 0; i < n; ++i) {
    // a and b are the outer and inner point here, c and d those of the next place, each place
    // giving two triangles. The last one wraps: with four places, i = 3 gives 6, 7, 0, 1.
    const int a = 2 * i, b = 2 * i + 1, c = 2 * ((i + 1) % n), d = 2 * ((i + 1) % n) + 1;
    indices_.insert(indices_.end(), {a, b, c, c, b, d});
  }
  geometry(vertices_, indices_);
}

void Renderer::fill_circle(const Transform2D& t, Vector2 center, double radius, Color color) {
  if (radius <= 0.0 || color.a <= 0.0) return;
  // Counted from the radius on screen, so that a small circle drawn at a large scale still looks
  // round.
  const int segments = circle_segments(radius * scale_of(t));
  std::vector<Vector2> ring = geometry::arc_points(center, radius, 0.0, 2.0 * std::numbers::pi, segments);
  // The fan closes the ring itself; the arc's last point, a full turn on, would only repeat the
  // first.
  ring.pop_back();
  fill_fan(t, center, ring, color);
}

// Draws the line as one strip of triangles, with two vertices at each point, one on either side.
// The width is in local units and grows with the transform.
void Renderer::polyline(const Transform2D& t, const std::vector<Vector2>& pts, double width, Color color, bool closed) {
  const size_t n = pts.size();
  if (n < 2 || color.a <= 0.0) return;
  const SDL_Color c = sdl_color(color);
  const double half = width * 0.5;
  vertices_.clear();
  indices_.clear();
  auto normal_of = [&](size_t a, size_t b) {
    const Vector2 d = pts[b] - pts[a];
    const double len = std::sqrt(d.x * d.x + d.y * d.y);
    // Two points on the same spot have no direction; the zero normal avoids a division by zero.
    return len > 0 ? Vector2{-d.y / len, d.x / len} : Vector2{0, 0};
  };
  for (size_t i = 0; i < n; ++i) {
    const bool has_prev = closed || i > 0;
    const bool has_next = closed || i + 1 < n;
    // The ends of an open line have one neighbour, so they use the normal of their only segment
    // and are cut off square.
    const Vector2 n_prev = has_prev ? normal_of((i + n - 1) % n, i) : normal_of(i, i + 1);
    const Vector2 n_next = has_next ? normal_of(i, (i + 1) % n) : n_prev;
    Vector2 miter = n_prev + n_next;
    const double mlen = std::sqrt(miter.x * miter.x + miter.y * miter.y);
    // Where the line turns straight back the two normals cancel out, and the earlier one is used
    // instead.
    miter = mlen > 1e-9 ? miter * (1.0 / mlen) : n_prev;
    const double dot = miter.x * n_next.x + miter.y * n_next.y;
    // A joint must reach further than half the width to keep the segments' width: at a right angle
    // the dot is about 0.71, so width 4 reaches 2.83 instead of 2. Sharp turns stop at twice the
    // half width, here 4, or the tip would shoot far out.
    const double extent = std::min(half / std::max(dot, 0.25), half * 2.0);
    vertices_.push_back(vertex(t.xform(pts[i] + miter * extent), c));
    vertices_.push_back(vertex(t.xform(pts[i] - miter * extent), c));
  }
  // A closed line has one segment more, from the last point back to the first.
  const size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    const int a = static_cast<int>(2 * i), b = a + 1;
    const int cc = static_cast<int>(2 * ((i + 1) % n)), d = cc + 1;
    indices_.insert(indices_.end(), {a, b, cc, cc, b, d});
  }
  geometry(vertices_, indices_);
}

void Renderer::draw_texture(const Texture& texture, const Transform2D& t, Rect2 dest, const std::optional<Rect2>& source,
                            Color tint, bool flip_h, bool flip_v) {
  if (texture.sdl() == nullptr || tint.a <= 0.0 || is_empty(dest)) return;
  const Rect2 src = source.value_or(Rect2{{0, 0}, {static_cast<double>(texture.width()), static_cast<double>(texture.height())}});
  if (is_empty(src)) return;
  const SDL_Color c = sdl_color(tint);
  if (t.is_axis_aligned()) {
    const Vector2 a = t.xform(dest.position);
    const Vector2 b = t.xform({dest.right(), dest.bottom()});
    // A flip by the transform and one asked for cancel each other out.
    const bool mirror_x = (b.x < a.x) != flip_h;
    const bool mirror_y = (b.y < a.y) != flip_v;
    // Made from the smaller corner and a positive size, since the mirroring is now carried by the
    // flip alone.
    SDL_FRect out{static_cast<float>(std::min(a.x, b.x)), static_cast<float>(std::min(a.y, b.y)),
                  static_cast<float>(std::abs(b.x - a.x)), static_cast<float>(std::abs(b.y - a.y))};
    const SDL_Rect in{static_cast<int>(src.left()), static_cast<int>(src.top()), static_cast<int>(src.size.x),
                      static_cast<int>(src.size.y)};
    // The software renderer puts every copy on whole pixels itself.
    if (!split_fans_) out = on_whole_pixels_at_own_size(out, in);
    const auto flip = static_cast<SDL_RendererFlip>((mirror_x ? SDL_FLIP_HORIZONTAL : 0) | (mirror_y ? SDL_FLIP_VERTICAL : 0));
    // While measuring, the copy's print must name the texture itself, and no picture need be made
    // for it.
    if (const Texture* picture = measuring() ? nullptr : resampled_picture(texture, in, out, flip)) {
      // The picture already has the final size and the flip in it, so it is copied whole and
      // unflipped; the tint is still applied here.
      copy_as_is(*picture, {0, 0, picture->width(), picture->height()}, out, c, SDL_FLIP_NONE);
    } else {
      copy_as_is(texture, in, out, c, flip);
    }
    return;
  }
  // The vertices carry the tint, so one left on the texture by an earlier copy is set back to
  // neutral.
  SDL_SetTextureColorMod(texture.sdl(), 255, 255, 255);
  SDL_SetTextureAlphaMod(texture.sdl(), 255);
  const double w = texture.width(), h = texture.height();
  // Texture coordinates are fractions of the whole texture: 16 to 32 of a width of 64 gives 0.25
  // to 0.5. Swapping a pair mirrors the picture.
  double u0 = src.left() / w, u1 = src.right() / w, v0 = src.top() / h, v1 = src.bottom() / h;
  if (flip_h) std::swap(u0, u1);
  if (flip_v) std::swap(v0, v1);
  vertices_ = {vertex(t.xform(dest.position), c, {u0, v0}), vertex(t.xform({dest.right(), dest.top()}), c, {u1, v0}),
               vertex(t.xform({dest.right(), dest.bottom()}), c, {u1, v1}), vertex(t.xform({dest.left(), dest.bottom()}), c, {u0, v1})};
  indices_ = {0, 1, 2, 0, 2, 3};
  geometry(vertices_, indices_, &texture);
}

SDL_FRect Renderer::on_whole_pixels_at_own_size(SDL_FRect out, const SDL_Rect& source) const {
  float sx = 1.0f, sy = 1.0f;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  constexpr float SAME = 0.01f;
  // A picture that is being scaled is left where it is; only one shown at its own size, within a
  // hundredth of a pixel, is moved.
  if (std::abs(out.w * sx - static_cast<float>(source.w)) > SAME || std::abs(out.h * sy - static_cast<float>(source.h)) > SAME) {
    return out;
  }
  // Rounded down in output pixels and turned back into logical units: 10.3 at scale 2 is 20.6,
  // becomes 20 and gives 10. Between pixels, a picture shown at its own size could be smeared by
  // the filter.
  out.x = std::floor(out.x * sx) / sx;
  out.y = std::floor(out.y * sy) / sy;
  return out;
}

// Gives a ready picture of the texture at its final size, or null when the caller has to copy the
// texture itself.
const Texture* Renderer::resampled_picture(const Texture& texture, const SDL_Rect& source, const SDL_FRect& out,
                                           SDL_RendererFlip flip) {
  if (!resampled_copies_) return nullptr;
  // Under a render scale SDL rounds the copy's size its own way.
  float sx = 1.0f, sy = 1.0f;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  if (sx != 1.0f || sy != 1.0f) return nullptr;
  // The area as SDL cuts it to whole pixels. SDL resamples only the part of a copy within the
  // clip, which a picture of the whole would not match (a mirrored copy is resampled whole).
  const SDL_Rect area{static_cast<int>(out.x), static_cast<int>(out.y), static_cast<int>(out.w), static_cast<int>(out.h)};
  const std::optional<SDL_Rect> clip = pixel_clip();
  const bool cut = clip && (area.x < clip->x || area.y < clip->y || area.x + area.w > clip->x + clip->w ||
                            area.y + area.h > clip->y + clip->h);
  if (cut && flip == SDL_FLIP_NONE) return nullptr;
  // The position is not part of the request, so a picture that only moves can use the same one
  // again.
  return resampled_.picture_for(renderer_, texture, {source, area.w, area.h, flip});
}

void Renderer::copy_as_is(const Texture& texture, const SDL_Rect& source, const SDL_FRect& out, SDL_Color tint,
                          SDL_RendererFlip flip) {
  if (measuring()) {
    const uint64_t hash = hash_value(hash_value(hash_value(hash_value(2, source), out), tint), flip);
    // Compared after truncation: a source 32 wide drawn 32.6 wide counts as unscaled. A resampled
    // copy is marked as drawn whole, since a clip would change how it is resampled.
    const bool resampled = flip != SDL_FLIP_NONE || static_cast<int>(out.w) != source.w || static_cast<int>(out.h) != source.h;
    print_texture(out.x, out.y, out.x + out.w, out.y + out.h, hash, texture, resampled);
    return;
  }
  // SDL keeps these on the texture from one copy to the next, so both are set for every copy, even
  // a neutral one.
  SDL_SetTextureColorMod(texture.sdl(), tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture.sdl(), tint.a);
  SDL_RenderCopyExF(renderer_, texture.sdl(), &source, &out, 0.0, nullptr, flip);
  note_drawn(out.x, out.y, out.x + out.w, out.y + out.h);
  record_copy(texture, source, out, tint, flip);
}

// Apart from the drawing itself, because fill_covered() also records copies whose pixels it has
// blended by another way.
void Renderer::record_copy(const Texture& texture, const SDL_Rect& source, const SDL_FRect& out, SDL_Color tint,
                           SDL_RendererFlip flip) {
  if (DrawRecording* rec = recording()) {
    DrawRecording::Op& op = rec->add(DrawRecording::Kind::Copy, tint);
    op.texture = texture.sdl();
    op.rect = out;
    op.source = source;
    op.flip = flip;
  }
}

// Draws from the back to the front: the shadow, then the border, then the centre. All outlines use
// the same number of segments, as fill_band() pairs their points.
void Renderer::draw_style_box(const StyleBox& box, const Transform2D& t, Rect2 rect, Color modulate) {
  if (is_empty(rect)) return;  // its border and shadow too
  const Rect2 shadow{rect.position + box.shadow_offset - Vector2{box.shadow_size, box.shadow_size},
                     rect.size + Vector2{box.shadow_size, box.shadow_size} * 2.0};
  // The shadow can reach into the clip while the box itself is outside, so both have to be away
  // before the drawing is skipped.
  if (clips_away(t, rect) && (box.shadow_size <= 0.0 || clips_away(t, shadow))) return;
  const int segments = corner_segments(box.corner_radius, scale_of(t));
  if (box.shadow_size > 0.0 && box.shadow_color.a > 0.0) {
    Rect2 base = rect;
    base.position = base.position + box.shadow_offset;
    double grown[4];
    // Each outer radius grows by the shadow's size, which keeps the faded band equally wide round
    // the corners; radius 8 with a shadow of 6 gives 14.
    for (int i = 0; i < 4; ++i) grown[i] = box.corner_radius[i] + box.shadow_size;
    const Color shade = multiply(box.shadow_color, modulate);
    const auto inner = rounded_outline(base, box.corner_radius, segments);
    // The band fades from the full shade at the box's outline to nothing at the outer edge, and
    // the fan after it fills the middle.
    fill_band(t, rounded_outline(base.grown(box.shadow_size), grown, segments), with_alpha(shade, 0.0), inner, shade);
    fill_fan_around(t, base.center(), inner, inset(base, box.corner_radius), shade);
  }
  const auto outer = rounded_outline(rect, box.corner_radius, segments);
  const bool bordered = box.border_width > 0.0 && box.border_color.a > 0.0;
  if (!bordered) {
    if (box.draw_center && box.bg_color.a > 0.0) {
      fill_fan_around(t, rect.center(), outer, inset(rect, box.corner_radius), multiply(box.bg_color, modulate));
    }
    return;
  }
  double inner_radii[4];
  // The inner corner shares the outer one's centre: radius 8 with a border of 3 leaves 5. A border
  // thicker than the radius gives a square inner corner.
  for (int i = 0; i < 4; ++i) inner_radii[i] = std::max(0.0, box.corner_radius[i] - box.border_width);
  const auto inner = rounded_outline(rect.grown(-box.border_width), inner_radii, segments);
  const Color border = multiply(box.border_color, modulate);
  fill_band(t, outer, border, inner, border);
  if (box.draw_center && box.bg_color.a > 0.0) {
    // The background fills only the space within the border, so it does not show through a
    // half-transparent one.
    fill_fan_around(t, rect.center(), inner, inset(rect.grown(-box.border_width), inner_radii),
                    multiply(box.bg_color, modulate));
  }
}

}  // namespace aq

namespace aq {

bool Renderer::set_target(SDL_Texture* target, Vector2 scale) {
  // A refusal returns before any state changes, so the noted target and its bounds still describe
  // the old one.
  if (SDL_SetRenderTarget(renderer_, target) != 0) return false;
  target_ = target;
  target_bounds_.reset();
  target_covered_.reset();
  // A clip from the previous target means nothing in the new one, and the bounds start empty for
  // each target.
  clip_.reset();
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Going back to the screen, SDL restores the screen's own scale.
  if (target != nullptr) SDL_RenderSetScale(renderer_, static_cast<float>(scale.x), static_cast<float>(scale.y));
  return true;
}

Vector2 Renderer::output_scale() const {
  float sx = 1.0f, sy = 1.0f;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  return {sx, sy};
}

// Keeps the single largest opaque rectangle of the target, not a union, which could take in pixels
// nobody covered. After 10 by 10, one of 5 by 30 takes its place, as 150 is more than 100.
void Renderer::note_covered(Rect2 covered) {
  if (target_ == nullptr) return;
  if (clip_) covered = covered.intersection(*clip_);
  const double area = covered.size.x * covered.size.y;
  if (covered.size.x > 0 && covered.size.y > 0 &&
      (!target_covered_ || area > target_covered_->size.x * target_covered_->size.y)) {
    target_covered_ = covered;
  }
}

void Renderer::note_drawn(double left, double top, double right, double bottom) {
  if (target_ == nullptr) return;
  Rect2 drawn{{left, top}, {right - left, bottom - top}};
  // What the clip cuts off has not reached the target and must not widen its bounds.
  if (clip_) drawn = drawn.intersection(*clip_);
  if (drawn.size.x <= 0 || drawn.size.y <= 0) return;
  if (!target_bounds_) {
    target_bounds_ = drawn;
    return;
  }
  // One rectangle round everything drawn, gaps included: 0 to 10 and then 20 to 30 give 0 to 30.
  const double l = std::min(target_bounds_->left(), drawn.left()), t = std::min(target_bounds_->top(), drawn.top());
  const double r = std::max(target_bounds_->right(), drawn.right()), b = std::max(target_bounds_->bottom(), drawn.bottom());
  target_bounds_ = Rect2{{l, t}, {r - l, b - t}};
}

void Renderer::copy(const Texture& texture, const SDL_Rect& source, const SDL_FRect& dest) {
  copy_as_is(texture, source, dest, {255, 255, 255, 255}, SDL_FLIP_NONE);
}

// Returns false when the picture cannot go straight to the screen, and nothing has been drawn
// then, so the caller can still draw it another way.
bool Renderer::copy_picture_on_screen(const screen_blend::Picture& picture, const SDL_FRect& dest) {
  if (!screen_blend::copies_match_sdl()) return false;
  // Unscaled as SDL cuts the rectangle: each value truncated.
  if (static_cast<int>(dest.w) != picture.width() || static_cast<int>(dest.h) != picture.height()) return false;
  if (measuring()) {
    print(dest.x, dest.y, dest.x + dest.w, dest.y + dest.h, hash_value(hash_value(3, dest), picture.width()), false,
          picture.contents());
    return true;
  }
  SDL_Surface* screen = screen_to_blend_into();
  if (screen == nullptr) return false;
  // The area handed over is the whole screen cut to the clip; the picture's own place is its
  // corner, truncated to whole pixels.
  screen_blend::copy_picture(*screen, {static_cast<int>(dest.x), static_cast<int>(dest.y)}, picture,
                             clipped_to_pixels({0, 0, screen->w, screen->h}));
  return true;
}

}  // namespace aq
