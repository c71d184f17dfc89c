#pragma once
// Blends written straight into the pixels of the software renderer's screen, with SDL's own
// arithmetic, so they give exactly the pixels SDL would. SDL blends a fill a pixel at a time
// through its general routines, about 5 ns a pixel: a dimmer over the whole screen cost 5 ms of
// every frame it was shown. For one colour each channel of the result depends on that channel of
// the pixel below alone, and is looked up in a table made per blend; a kept picture (a cached
// layer's) is blended four pixels at a time.

#include <cstdint>
#include <memory>
#include <vector>

#include <SDL.h>

namespace aq::screen_blend {

// A picture kept in memory, ARGB8888 with plain (not premultiplied) colours, row after row. Its
// pixels are set once, when it is made: other pixels make another picture, with other contents.
class Picture {
public:
  Picture() = default;
  Picture(std::vector<uint32_t> pixels, int width, int height, bool opaque)
      : pixels_(std::move(pixels)), width_(width), height_(height), opaque_(opaque) {}

  const std::vector<uint32_t>& pixels() const { return pixels_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool opaque() const { return opaque_; }  // copied as it is, without blending
  // Expires when this picture is replaced or destroyed (see DrawPrint).
  std::weak_ptr<const void> contents() const { return contents_; }

private:
  std::vector<uint32_t> pixels_;
  int width_ = 0;
  int height_ = 0;
  bool opaque_ = false;
  std::shared_ptr<const int> contents_ = std::make_shared<const int>(0);
};

// Whether the surface's pixels are laid out as these blends know: 32 bits, red in the third byte
// (ARGB8888, or XRGB8888 without alpha, as window surfaces are).
bool fits(const SDL_Surface& surface);

// What SDL_RenderFillRect blends there in the colour (straight alpha), within the area.
void fill(SDL_Surface& surface, const SDL_Rect& area, SDL_Color color);

// What copying, unscaled and blended, a picture of the colour (ARGB8888, every pixel the colour)
// gives within the area.
void copy_solid(SDL_Surface& surface, const SDL_Rect& area, SDL_Color color);
// What copying the picture (unscaled, blended unless opaque) with its top left at the point gives,
// within the area.
void copy_picture(SDL_Surface& surface, SDL_Point at, const Picture& picture, const SDL_Rect& area);

// Whether copy_solid() and copy_picture() give SDL's pixels on this machine: SDL has a routine of its own for such
// copies on x86 (and others on ARM), rounding differently, and only the x86 one is followed here.
bool copies_match_sdl();

}  // namespace aq::screen_blend
