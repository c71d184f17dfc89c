#pragma once
// A rectangle of whole screen pixels: a window's place and size, or a display's bounds.

namespace aq {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  // The same size, moved to the middle of `outer` (halves rounded toward zero).
  PixelRect centred_in(const PixelRect& outer) const {
    return {outer.x + (outer.width - width) / 2, outer.y + (outer.height - height) / 2, width, height};
  }
};

}  // namespace aq
