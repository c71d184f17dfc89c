// Scaled and mirrored copies drawn from kept pictures under the software renderer: the same
// pixels as drawing them directly, a picture made once for a copy drawn alike (whatever its
// tint), none for copies that change or gain nothing, and none shown for a texture that is gone
// or changed in place.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/draw/renderer.hpp"
#include "engine/headless/headless.hpp"

namespace aq {
namespace {

// The part of the screen that is read back. The copies whose pixels are compared lie inside it;
// the furthest reaching, "scaled up", ends at x 255 and y 176.
constexpr int AREA_W = 320, AREA_H = 240;

// A picture with opaque, see-through and empty pixels in bands and stripes.
SDL_Surface* patterned_surface(int w, int h, uint32_t seed, Uint32 format) {
  // The caller owns the surface and must free it with SDL_FreeSurface.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  auto* pixels = static_cast<uint32_t*>(surface->pixels);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Cells of 7 x 5 pixels cycle through four bands: 0 is empty, 1 opaque, and 2 and 3 have a
      // varying alpha. At x 14, y 0 the band is 2 and the alpha 14 * 37 % 256 = 6.
      const uint32_t alpha = (x / 7 + y / 5) % 4 == 0 ? 0 : (x / 7 + y / 5) % 4 == 1 ? 255 : (x * 37 + y * 11) % 256;
      // The seed shifts each channel, so two seeds give pictures that can be told apart. At x 7, y
      // 0 the red is 118 for seed 3 and 216 for seed 101.
      const uint32_t rgb = ((x * 53 + seed) % 256) << 16 | ((y * 29 + seed) % 256) << 8 | ((x * y + seed) % 256);
      // The pitch is in bytes, hence the division by 4 for 32-bit pixels. SDL_MapRGBA packs the
      // channels in the surface's own order, so one seed gives the same colours in either byte
      // order.
      pixels[y * surface->pitch / 4 + x] =
          SDL_MapRGBA(surface->format, rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255, static_cast<Uint8>(alpha));
    }
  }
  return surface;
}

// Smoothed unless asked otherwise; in the screen's byte order unless asked otherwise (pictures
// loaded from files come in another one).
std::shared_ptr<Texture> patterned_texture(Renderer& r, int w, int h, uint32_t seed,
                                           TextureFilter filter = TextureFilter::Linear,
                                           Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
  SDL_Surface* surface = patterned_surface(w, h, seed, format);
  std::shared_ptr<Texture> texture = r.textures().from_surface(surface);
  SDL_FreeSurface(surface);
  texture->set_filter(filter);
  return texture;
}

std::vector<SDL_Color> drawn_area(Headless& h) {
  // SDL queues drawing commands; flushing runs them before the pixels are read.
  SDL_RenderFlush(h.renderer().sdl());
  std::vector<SDL_Color> out;
  for (int y = 0; y < AREA_H; ++y) {
    for (int x = 0; x < AREA_W; ++x) out.push_back(h.pixel(x, y));
  }
  return out;
}

int largest_difference(const std::vector<SDL_Color>& a, const std::vector<SDL_Color>& b) {
  int largest = 0;
  // Both lists must have the same length, as those from drawn_area() do. Alpha is left out. The
  // channels are promoted to int before subtracting, so 3 - 5 gives a difference of 2 and does not
  // wrap round.
  for (size_t i = 0; i < a.size(); ++i) {
    largest = std::max({largest, std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)});
  }
  return largest;
}

struct Copy {
  const char* what;
  Rect2 dest;
  Color tint;
  bool flip_h, flip_v;
};

class ResampledPicturesTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(h.ok()); }

  // Clears the area to a colour of its own and draws the copy over it.
  std::vector<SDL_Color> draw(const Texture& texture, const Copy& c) {
    Renderer& r = h.renderer();
    // The same opaque background each time makes two draws of a see-through copy comparable, with
    // nothing left from the draw before.
    r.clear({0.2, 0.45, 0.6, 1});
    r.draw_texture(texture, Transform2D{}, c.dest, std::nullopt, c.tint, c.flip_h, c.flip_v);
    return drawn_area(h);
  }

  Headless h;
};

TEST_F(ResampledPicturesTest, a_copy_drawn_alike_again_comes_from_one_picture_with_the_pixels_of_drawing_it_directly) {
  Renderer& r = h.renderer();
  const std::shared_ptr<Texture> smoothed = patterned_texture(r, 120, 84, 7);
  const std::shared_ptr<Texture> unsmoothed = patterned_texture(r, 120, 84, 9, TextureFilter::Nearest);
  const std::shared_ptr<Texture> from_file_order =
      patterned_texture(r, 120, 84, 5, TextureFilter::Linear, SDL_PIXELFORMAT_ABGR8888);
  struct Case {
    Copy copy;
    const Texture& texture;
  };
  const Case cases[] = {
      {{"scaled down", {{20.4, 30.7}, {61.3, 43.2}}, {1, 1, 1, 1}, false, false}, *smoothed},
      {{"scaled up", {{5, 6}, {250, 170}}, {1, 1, 1, 1}, false, false}, *smoothed},
      {{"scaled, tinted and see-through", {{12.5, 9.5}, {98, 69}}, {0.35, 0.9, 1, 0.65}, false, false}, *smoothed},
      {{"mirrored", {{30, 20}, {120, 84}}, {1, 1, 1, 1}, true, false}, *smoothed},
      {{"scaled, tinted, mirrored both ways", {{60.2, 70.9}, {109, 76}}, {0.85, 0.75, 0.5, 1}, true, true}, *smoothed},
      {{"unsmoothed, scaled and mirrored", {{40, 30}, {90, 63}}, {0.6, 1, 0.8, 1}, true, false}, *unsmoothed},
      {{"in another byte order, scaled", {{22.5, 17.2}, {73, 51}}, {1, 1, 1, 1}, false, false}, *from_file_order},
      {{"in another byte order, scaled and mirrored", {{22.5, 17.2}, {73, 51}}, {1, 1, 1, 1}, true, false},
       *from_file_order},
      {{"in another byte order, mirrored", {{22.5, 17.2}, {120, 84}}, {1, 1, 1, 1}, true, false}, *from_file_order},
  };
  for (const Case& c : cases) {
    // With kept pictures off, this draw gives the reference pixels. It does not count towards the
    // two alike draws that make a picture, as the unchanged count after the next draw shows.
    r.set_resampled_copies(false);
    const std::vector<SDL_Color> direct = draw(c.texture, c.copy);
    r.set_resampled_copies(true);
    const uint64_t made_before = r.resampled().made();
    EXPECT_EQ(largest_difference(draw(c.texture, c.copy), direct), 0) << c.copy.what << ": drawn directly";
    EXPECT_EQ(r.resampled().made(), made_before) << c.copy.what;
    EXPECT_EQ(largest_difference(draw(c.texture, c.copy), direct), 0) << c.copy.what << ": from its picture";
    // The second alike draw makes the picture, so a copy drawn once never costs one. Checking the
    // pixels in both draws covers the direct path and the kept picture separately.
    EXPECT_EQ(r.resampled().made(), made_before + 1) << c.copy.what;
    draw(c.texture, c.copy);
    EXPECT_EQ(r.resampled().made(), made_before + 1) << c.copy.what << ": the picture is drawn again, not made again";
  }
}

TEST_F(ResampledPicturesTest, only_copies_drawn_alike_that_sdl_resamples_make_a_picture_and_a_tint_makes_none_apart) {
  Renderer& r = h.renderer();
  const std::shared_ptr<Texture> texture = patterned_texture(r, 120, 84, 11);
  const std::shared_ptr<Texture> unsmoothed = patterned_texture(r, 120, 84, 12, TextureFilter::Nearest);
  const std::shared_ptr<Texture> large = patterned_texture(r, 300, 300, 13);
  // Three passes would be enough for a picture, since two alike draws make one. These copies gain
  // nothing from it or are too large: 300 x 300 is 90,000 pixels, while the 250 x 170 copy in the
  // test above, 42,500 pixels, does get one.
  for (int i = 0; i < 3; ++i) {
    draw(*texture, {"plain", {{10, 10}, {120, 84}}, {1, 1, 1, 1}, false, false});
    draw(*texture, {"tinted at its own size", {{10, 10}, {120, 84}}, {0.5, 0.7, 1, 1}, false, false});
    draw(*unsmoothed, {"unsmoothed, scaled", {{10, 10}, {60, 42}}, {1, 1, 1, 1}, false, false});
    draw(*large, {"too large", {{0, 0}, {300, 300}}, {1, 1, 1, 1}, true, false});
  }
  // The size goes from 60 x 42 to 75 x 52, different on each draw, so no two are alike.
  for (int i = 0; i < 6; ++i) draw(*texture, {"growing", {{10, 10}, {60.0 + 3 * i, 42.0 + 2 * i}}, {1, 1, 1, 1}, false, false});
  EXPECT_EQ(r.resampled().made(), 0u);

  // Drawn alike only while the drawing is aimed at a texture: drawn directly, no picture made.
  LayerTarget target;
  ASSERT_TRUE(target.ensure({r.sdl(), AREA_W, AREA_H}));
  ASSERT_TRUE(r.set_target(target.sdl()));
  for (int i = 0; i < 3; ++i) r.draw_texture(*texture, Transform2D{}, {{5, 5}, {80, 56}}, std::nullopt, {1, 1, 1, 1});
  // Back to the screen, where the fading draws below are both made and read.
  r.set_target(nullptr);
  EXPECT_EQ(r.resampled().made(), 0u);

  // A fading copy is one picture drawn at each alpha.
  for (int i = 0; i < 6; ++i) draw(*texture, {"fading", {{10, 10}, {50, 35}}, {1, 1, 1, 1.0 - 0.1 * i}, false, false});
  // The count covers the whole test, so this one picture is also the first. The alpha went from
  // 1.0 down to 0.5 over six draws of the same 50 x 35 copy.
  EXPECT_EQ(r.resampled().made(), 1u);
}

TEST_F(ResampledPicturesTest, a_released_texture_s_picture_is_let_go_and_never_shown_for_another) {
  Renderer& r = h.renderer();
  const Copy copy{"scaled and tinted", {{15, 15}, {90, 63}}, {0.9, 0.7, 0.6, 1}, false, false};
  std::shared_ptr<Texture> first = patterned_texture(r, 120, 84, 3);
  draw(*first, copy);
  draw(*first, copy);
  ASSERT_EQ(r.resampled().made(), 1u);
  // Drops the test's reference before the second texture is made, so the new one may be given the
  // same address. A picture looked up by address alone could then be shown for the wrong texture.
  first.reset();
  const std::shared_ptr<Texture> second = patterned_texture(r, 120, 84, 101);
  r.set_resampled_copies(false);
  const std::vector<SDL_Color> direct = draw(*second, copy);
  r.set_resampled_copies(true);
  // Three draws take the copy through its stages: drawn directly, made into a picture, and drawn
  // again from that picture.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(largest_difference(draw(*second, copy), direct), 0) << "draw " << i;
  EXPECT_EQ(r.resampled().kept(), 1u) << "the released texture's picture is let go";
}

TEST_F(ResampledPicturesTest, a_texture_changed_in_place_is_resampled_anew) {
  Renderer& r = h.renderer();
  // Mirrored on purpose: an unsmoothed copy that is only scaled makes no picture, while a mirrored
  // one does, so the cases that switch to Nearest still go through a kept picture.
  const Copy copy{"mirrored and scaled", {{15, 15}, {90, 63}}, {1, 1, 1, 1}, true, false};
  SDL_Surface* repainted = patterned_surface(120, 84, 77, SDL_PIXELFORMAT_ARGB8888);
  struct Change {
    const char* what;
    std::function<void(Texture&)> apply;
  };
  // The second change goes around Texture::set_filter() and alters the SDL texture itself, so it
  // is noticed only if the filter is read back from SDL. The third keeps the size and byte order,
  // so the new pixels fit the old texture.
  const Change changes[] = {
      {"another filter", [](Texture& t) { t.set_filter(TextureFilter::Nearest); }},
      {"another filter, set through SDL", [](Texture& t) { SDL_SetTextureScaleMode(t.sdl(), SDL_ScaleModeNearest); }},
      {"new pixels", [&](Texture& t) { ASSERT_TRUE(t.update(nullptr, repainted->pixels, repainted->pitch)); }},
  };
  for (const Change& change : changes) {
    const std::shared_ptr<Texture> texture = patterned_texture(r, 120, 84, 3);
    draw(*texture, copy);
    draw(*texture, copy);  // from its picture from now on
    change.apply(*texture);
    r.set_resampled_copies(false);
    // The reference is drawn after the change, so a stale picture would differ from it.
    const std::vector<SDL_Color> direct = draw(*texture, copy);
    r.set_resampled_copies(true);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(largest_difference(draw(*texture, copy), direct), 0) << change.what << ", draw " << i;
  }
  SDL_FreeSurface(repainted);
}

}  // namespace
}  // namespace aq
