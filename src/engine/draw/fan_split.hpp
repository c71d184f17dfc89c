#pragma once
// How a large filled fan is drawn quickly by the software rasteriser, which walks the whole
// bounding box of every triangle (each corner triangle of a rounded box spans a quarter of it):
// the fan clipped to the frame around an inner rectangle it surely covers, and that rectangle
// filled by triangles of its own. Clipping leaves each pixel's coverage as it is, so the
// picture is the same.

#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/core/rect2.hpp"

namespace aq {

struct FanSplit {
  static constexpr int MIN_INNER_SIDE = 24;

  // Pixel rectangles around the inner one, within the clip; together with it they cover the
  // fan's bounds once.
  std::vector<SDL_Rect> frame;
  // The inner rectangle within the clip; none when the clip leaves nothing of it.
  std::optional<SDL_Rect> inner;
};

// For a fan within `bounds` that covers all of `inside` (both in screen pixels), drawn under the
// pixel clip; none when the inner rectangle is too small to pay off.
std::optional<FanSplit> split_fan(Rect2 bounds, Rect2 inside, const std::optional<SDL_Rect>& clip);

}  // namespace aq
