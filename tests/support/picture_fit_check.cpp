/*
 * Finds where the opaque pixels of a fish picture land on the screen and expects them inside the
 * box around it. Each picture file is decoded once to find its opaque bounds, which are then
 * fitted into the layer's rectangle, widened to cover both facings and carried to screen
 * coordinates. The tree walk pairs each shown picture with its nearest enclosing box and reports
 * misfits as test failures, so it must run inside a test and after layout.
 */
#include "support/picture_fit_check.hpp"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <map>

#include "base/paths.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/texture_fit.hpp"
#include "engine/ui/texture_rect.hpp"
#include "platform/fish_picture.hpp"
#include "support/screen_text_check.hpp"

namespace aq::test {

namespace {

// A pixel counts as drawn from this alpha up; softer edge pixels are anti-aliasing.
constexpr Uint8 OPAQUE_ALPHA = 24;

// The full picture size is kept beside the bounds because both mirroring and scaling are reckoned
// from it.
struct OpaqueBounds {
  Vector2 picture_size;
  Rect2 pixels;  // in picture pixels, end exclusive
};

std::optional<OpaqueBounds> read_opaque_bounds(const std::string& picture_file) {
  SDL_Surface* loaded = IMG_Load(resource_path(picture_file).c_str());
  if (loaded == nullptr) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // The conversion made its own surface, so the loaded one is freed before the null check and no
  // path leaks it.
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return std::nullopt;
  // The bounds start inverted so that the first opaque pixel sets all four; right stays -1 when
  // there is none.
  int left = rgba->w, top = rgba->h, right = -1, bottom = -1;
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are stepped by pitch, since a surface may pad them beyond four bytes a pixel.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      if (row[4 * x + 3] < OPAQUE_ALPHA) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  const Vector2 size{double(rgba->w), double(rgba->h)};
  SDL_FreeSurface(rgba);
  if (right < 0) return std::nullopt;
  // The last column and row are inclusive, hence the + 1: opaque columns 10 to 19 give a width of
  // 10.
  return OpaqueBounds{size, {{double(left), double(top)}, {double(right - left + 1), double(bottom - top + 1)}}};
}

// Bounds are read once per file for the whole test run.
std::optional<OpaqueBounds> opaque_bounds(const std::string& picture_file) {
  // A failed read is remembered too, as an empty optional, so that file is not tried again.
  static std::map<std::string, std::optional<OpaqueBounds>> known;
  auto it = known.find(picture_file);
  if (it == known.end()) it = known.emplace(picture_file, read_opaque_bounds(picture_file)).first;
  return it->second;
}

Rect2 bounding(const Control& layer, std::initializer_list<Vector2> local_points) {
  Vector2 low{1e18, 1e18}, high{-1e18, -1e18};
  for (const Vector2& p : local_points) {
    const Vector2 g = layer.to_global(p);
    low = {std::min(low.x, g.x), std::min(low.y, g.y)};
    high = {std::max(high.x, g.x), std::max(high.y, g.y)};
  }
  return {low, high - low};
}

}  // namespace

std::optional<Rect2> drawn_opaque_rect(const Control& layer, const std::string& picture_file) {
  const std::optional<OpaqueBounds> bounds = opaque_bounds(picture_file);
  if (!bounds) return std::nullopt;
  const TextureFit fit = fit_texture(bounds->picture_size, {{0, 0}, layer.size()}, StretchMode::Contain);
  const Vector2 k{fit.dest.size.x / bounds->picture_size.x, fit.dest.size.y / bounds->picture_size.y};
  const Rect2& px = bounds->pixels;
  // Facing right mirrors the picture inside its fitted rectangle.
  const double mirrored_left = bounds->picture_size.x - px.right();
  // The span covers both facings: with a picture 100 wide and opaque pixels from 10 to 40, the
  // mirrored ones run from 60 to 90, so the span is 10 to 90.
  const double left = std::min(px.left(), mirrored_left);
  const double right = std::max(px.right(), mirrored_left + px.size.x);
  const Vector2 a = fit.dest.position + Vector2{left * k.x, px.top() * k.y};
  const Vector2 b = fit.dest.position + Vector2{right * k.x, px.bottom() * k.y};
  // All four corners are carried over, because two opposite ones would not bound a turned
  // rectangle.
  return bounding(layer, {a, {b.x, a.y}, {a.x, b.y}, b});
}

const Control* picture_box_of(const FishPicture& picture) {
  for (const Node* up = picture.parent(); up != nullptr; up = up->parent()) {
    const auto* control = dynamic_cast<const Control*>(up);
    // An ancestor that is not a control ends the search, and the caller then skips the picture.
    if (control == nullptr) return nullptr;
    if (control->clips_contents() || dynamic_cast<const Panel*>(control) != nullptr) return control;
  }
  return nullptr;
}

void check_fish_pictures_fit(Node& root) {
  root.for_each_descendant_of_kind<FishPicture>([](FishPicture& picture) {
    if (!picture.is_visible_in_tree() || picture.is_queued_for_deletion() || !picture.has_picture()) return;
    const Control* box = picture_box_of(picture);
    if (box == nullptr) return;
    // A picture that was never laid out draws nothing, which would pass unseen.
    EXPECT_GT(picture.line_layer().size().x, 0.0) << picture.path() << " is not laid out";
    const FishTexturePair& files = picture.picture_files();
    for (const std::optional<std::string>& file : {files.base, files.overlay}) {
      if (!file) continue;
      SCOPED_TRACE(picture.path() + " " + *file);
      const std::optional<Rect2> drawn = drawn_opaque_rect(picture.line_layer(), *file);
      // A failed assertion leaves only this lambda call: the picture's remaining file is skipped,
      // but the walk goes on to the next picture.
      ASSERT_TRUE(drawn.has_value());
      EXPECT_TRUE(inside(*drawn, box->global_rect()))
          << "drawn " << drawn->left() << "," << drawn->top() << " .. " << drawn->right() << "," << drawn->bottom()
          << " in the box " << box->global_rect().left() << "," << box->global_rect().top() << " .. "
          << box->global_rect().right() << "," << box->global_rect().bottom();
    }
  });
}

}  // namespace aq::test
