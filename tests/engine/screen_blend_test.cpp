// Fills and box faces blended straight into the software renderer's screen give exactly the
// pixels SDL gives them, on screens with and without alpha, under clips and at the edges.

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/draw/renderer.hpp"
#include "engine/draw/screen_blend.hpp"
#include "engine/headless/headless.hpp"

namespace aq {
namespace {

constexpr int W = 400, H = 260;

// A software renderer over a screen surface of the format, filled with noise (its top byte too).
class Screen {
public:
  // Only the surface is made in the initialiser list; the SDL renderer needs it, and the Renderer
  // needs the SDL renderer, so they follow in that order.
  explicit Screen(Uint32 format) : surface_(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, format)) {
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    renderer_.emplace(sdl_);
    // Gives the Renderer the surface that SDL draws into, so it can write blends there itself.
    renderer_->set_screen_surface(surface_);
    uint32_t state = 12345;
    noise_.resize(static_cast<size_t>(W * H));
    for (uint32_t& p : noise_) {
      // Unsigned arithmetic wraps at 32 bits, and the fixed start gives the same noise on each
      // run, so a failure can be repeated.
      state = state * 1664525u + 1013904223u;
      p = state;
    }
  }
  ~Screen() {
    // Taken down in the reverse order of building: the Renderer uses the SDL renderer, which draws
    // into the surface.
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  Renderer& renderer() { return *renderer_; }

  // The screen after the drawing, done over the noise by SDL alone or with the blends written
  // straight into the screen.
  template <typename Draw>
  std::vector<uint32_t> drawn(bool direct, Draw&& draw) {
    // Restores the noise first, so two calls start from identical screens and differ only in how
    // they draw. It goes row by row because the pitch may be wider than W pixels.
    for (int y = 0; y < H; ++y) std::memcpy(row(y), &noise_[static_cast<size_t>(y * W)], W * sizeof(uint32_t));
    renderer_->set_direct_blends(direct);
    draw(*renderer_);
    // Runs SDL's queued commands, without which the surface read below could still lack some of
    // the drawing.
    SDL_RenderFlush(sdl_);
    std::vector<uint32_t> out;
    // Returned as a copy, so a later call that redraws the screen leaves this result intact.
    for (int y = 0; y < H; ++y) out.insert(out.end(), row(y), row(y) + W);
    return out;
  }

private:
  uint32_t* row(int y) { return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch); }

  SDL_Surface* surface_;
  SDL_Renderer* sdl_ = nullptr;
  std::optional<Renderer> renderer_;
  std::vector<uint32_t> noise_;
};

// The first pixel that differs, for the failure's message (-1 for none).
long first_difference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  // The index counts row by row over a screen 400 wide, so 4010 means x 10, y 10. Whole 32-bit
  // words are compared, including the top byte.
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return static_cast<long>(i);
  }
  return a.size() == b.size() ? -1 : static_cast<long>(a.size());
}

// Both have 32 bits per pixel, but RGB888 has an unused top byte where ARGB8888 keeps alpha. The
// noise fills that byte too, so the two ways must also agree on what they leave in it.
const Uint32 FORMATS[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888};

TEST(ScreenBlend, filled_rectangles_have_the_pixels_sdl_gives_them) {
  struct Case {
    const char* what;
    Rect2 rect;
    std::optional<Rect2> clip;
  };
  const Case cases[] = {
      {"whole pixels", {{10, 20}, {200, 100}}, std::nullopt},
      {"fractions, truncated as SDL cuts them", {{10.7, 20.2}, {150.6, 80.9}}, std::nullopt},
      {"past the top left and bottom right", {{-30.5, -12.25}, {500, 400}}, std::nullopt},
      {"thinner than a pixel", {{50.2, 60.8}, {0.3, 0.0}}, std::nullopt},
      {"under a clip with fractions", {{0, 0}, {W, H}}, Rect2{{40.5, 30.2}, {120.4, 90.7}}},
      {"wholly clipped away", {{0, 0}, {50, 50}}, Rect2{{100, 100}, {40, 40}}},
  };
  // Covers the ends of the range, 1 and 254 out of 255, as well as full opacity. The value 0.5
  // falls between two bytes at 127.5, so both ways must round it alike.
  const double alphas[] = {1.0 / 255, 36.0 / 255, 87.0 / 255, 0.5, 245.0 / 255, 254.0 / 255, 1.0};
  for (const Uint32 format : FORMATS) {
    Screen screen(format);
    for (const Case& c : cases) {
      for (const double alpha : alphas) {
        // The drawing runs once by SDL and once directly, so it clears its clip at the end;
        // otherwise the second run or the next case would start with it.
        const auto draw = [&](Renderer& r) {
          r.set_clip(c.clip);
          r.fill_rect(Transform2D::translation({3, 4}), c.rect, {0.85, 0.3, 0.05, alpha});
          r.set_clip(std::nullopt);
        };
        const auto by_sdl = screen.drawn(false, draw);
        EXPECT_EQ(first_difference(by_sdl, screen.drawn(true, draw)), -1)
            << c.what << ", alpha " << alpha << ", " << SDL_GetPixelFormatName(format);
      }
    }
  }
}

TEST(ScreenBlend, box_faces_have_the_pixels_of_sdls_triangles) {
  // Exact equality depends on how SDL rounds its copies, so the test is skipped where the check
  // finds another rounding. Filled rectangles are compared without this condition.
  if (!screen_blend::copies_match_sdl()) GTEST_SKIP() << "SDL rounds such copies its own way on this machine";
  StyleBox translucent = StyleBox::flat({0.1, 0.9, 0.4, 0.3}, 9);
  StyleBox nearly_opaque = StyleBox::flat({0.95, 0.9, 0.8, 245.0 / 255}, 16);
  nearly_opaque.set_border({0.4, 0.3, 0.2, 1.0}, 3);
  StyleBox shaded = StyleBox::flat({0.2, 0.3, 0.9, 1.0}, 12);
  shaded.set_shadow({0, 0, 0, 0.5}, 10, {3, 5});
  struct Case {
    const char* what;
    Rect2 rect;
    StyleBox box;
    std::optional<Rect2> clip;
  };
  const Case cases[] = {
      {"see-through, half pixels", {{30.5, 20.25}, {300.3, 180.7}}, translucent, std::nullopt},
      {"nearly opaque and bordered, under a clip", {{20.7, 15.2}, {340.1, 200.6}}, nearly_opaque, Rect2{{100, 0}, {150.5, 120.2}}},
      {"opaque with a shadow, past the top left", {{-40.6, -30.2}, {300.3, 200.8}}, shaded, std::nullopt},
  };
  for (const Uint32 format : FORMATS) {
    Screen screen(format);
    ASSERT_TRUE(screen.renderer().splits_fans());
    for (const Case& c : cases) {
      const auto draw = [&](Renderer& r) {
        r.set_clip(c.clip);
        r.draw_style_box(c.box, Transform2D::translation({5, 7}), c.rect, {1, 1, 1, 1});
        r.set_clip(std::nullopt);
      };
      // SDL's result comes first and is kept as the reference; the direct run then starts again
      // from the same noise.
      const auto by_sdl = screen.drawn(false, draw);
      EXPECT_EQ(first_difference(by_sdl, screen.drawn(true, draw)), -1) << c.what << ", " << SDL_GetPixelFormatName(format);
    }
  }
}

// A picture with clear, opaque and see-through pixels in bands.
screen_blend::Picture banded_picture(int w, int h, bool opaque) {
  std::vector<uint32_t> pixels(static_cast<size_t>(w * h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Cells of 5 x 3 pixels cycle through four bands. At x 10, y 0 the band is 2, which gives
      // the alpha 370 % 256 = 114.
      const int band = (x / 5 + y / 3) % 4;
      // The condition reads as (opaque or band 1), so an opaque picture gets 255 throughout. Clear
      // pixels keep their colour, as at x 1, y 0 with a red of 53, so a blend that ignored alpha
      // would show.
      const uint32_t alpha = opaque || band == 1 ? 255 : band == 0 ? 0 : (x * 37 + y * 11) % 256;
      // Packed as ARGB8888, the format of the texture these pixels are uploaded to in the test
      // below.
      pixels[static_cast<size_t>(y * w + x)] =
          alpha << 24 | uint32_t(x * 53 % 256) << 16 | uint32_t(y * 29 % 256) << 8 | uint32_t(x * y % 256);
    }
  }
  return {std::move(pixels), w, h, opaque};
}

TEST(ScreenBlend, kept_pictures_have_the_pixels_of_sdls_copies_of_them) {
  if (!screen_blend::copies_match_sdl()) GTEST_SKIP() << "SDL rounds such copies its own way on this machine";
  struct Case {
    const char* what;
    SDL_FRect dest;
    bool opaque;
    std::optional<Rect2> clip;
  };
  const Case cases[] = {
      {"see-through, at fractions SDL truncates", {20.6f, 10.3f, 150, 90}, false, std::nullopt},
      {"see-through, past the top left and under a clip", {-30, -20, 150, 90}, false, Rect2{{10.5, 5.2}, {60.3, 40.7}}},
      {"opaque, past the bottom right", {W - 100.0f, H - 50.0f, 150, 90}, true, std::nullopt},
  };
  for (const Uint32 format : FORMATS) {
    Screen screen(format);
    for (const Case& c : cases) {
      const screen_blend::Picture picture = banded_picture(150, 90, c.opaque);
      SDL_Texture* texture = SDL_CreateTexture(screen.renderer().sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                               picture.width(), picture.height());
      ASSERT_NE(texture, nullptr);
      // The rows are packed without padding, so the pitch is the width times 4 bytes: 600 for a
      // width of 150.
      SDL_UpdateTexture(texture, nullptr, picture.pixels().data(), picture.width() * 4);
      // Opaque pictures are copied without blending and the others are blended, so SDL's side does
      // what the picture's opaque flag tells the direct side.
      SDL_SetTextureBlendMode(texture, c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      const Texture kept(texture);
      const auto by_sdl = screen.drawn(false, [&](Renderer& r) {
        r.set_clip(c.clip);
        r.copy(kept, {0, 0, picture.width(), picture.height()}, c.dest);
        r.set_clip(std::nullopt);
      });
      const auto straight = screen.drawn(true, [&](Renderer& r) {
        r.set_clip(c.clip);
        // Must report success, which shows the picture was written straight into the screen. The
        // destination has the picture's own 150 x 90 size, so no scaling comes into the
        // comparison.
        EXPECT_TRUE(r.copy_picture_on_screen(picture, c.dest)) << c.what;
        r.set_clip(std::nullopt);
      });
      EXPECT_EQ(first_difference(by_sdl, straight), -1) << c.what << ", " << SDL_GetPixelFormatName(format);
    }
  }
}

TEST(ScreenBlend, nothing_is_written_straight_while_drawing_into_a_layer) {
  Screen screen(SDL_PIXELFORMAT_ARGB8888);
  Renderer& r = screen.renderer();
  // As large as the screen, so the half-transparent fill below would darken the whole noise if it
  // were written to the screen by mistake.
  SDL_Texture* target = SDL_CreateTexture(r.sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, W, H);
  ASSERT_NE(target, nullptr);
  // An empty drawing returns the bare noise, the reference for a screen that nothing has touched.
  const auto untouched = screen.drawn(false, [](Renderer&) {});
  const auto after = screen.drawn(true, [&](Renderer& rr) {
    ASSERT_TRUE(rr.set_target(target));
    rr.fill_rect({}, {{0, 0}, {W, H}}, {0, 0, 0, 0.5});
    ASSERT_TRUE(rr.set_target(nullptr));
  });
  EXPECT_EQ(first_difference(untouched, after), -1);
  // Destroyed while the screen still exists, because SDL_DestroyRenderer also frees the textures
  // of its renderer.
  SDL_DestroyTexture(target);
}

}  // namespace
}  // namespace aq
