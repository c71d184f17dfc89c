#pragma once
// How a large filled fan is drawn quickly by the software rasteriser, which walks the whole
// bounding box of every triangle it is given, clipped (each corner triangle of a rounded box
// spans a quarter of it): the rectangles the fan surely covers are filled on their own, and the
// frame around them is drawn in parts, each clipped and given only the triangles that reach into
// it. Clipping leaves each pixel's coverage as it is and a triangle left out of a part has no
// pixel there, so the picture is the same.

#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/core/rect2.hpp"

namespace aq {

struct FanSplit {
  static constexpr int MIN_INNER_SIDE = 24;

  // A part of the frame: its pixels, and the fan's triangles that can touch them (triangle i
  // spans the centre and ring points i and i + 1, the last one closing the ring).
  struct Part {
    SDL_Rect clip;
    std::vector<int> triangles;
  };
  // Within the clip, the parts and the inner rectangles cover the fan's bounds once.
  std::vector<Part> frame;
  // Rectangles wholly inside the fan, within the clip.
  std::vector<SDL_Rect> inner;
};

// For a fan around `center` through the `ring` (screen pixels) that covers all of `inside`, a
// rounded rectangle's face inset by its largest corner radius, drawn under the pixel clip; none
// when the inner part is too small to pay off.
std::optional<FanSplit> split_fan(Vector2 center, const std::vector<Vector2>& ring, Rect2 inside,
                                  const std::optional<SDL_Rect>& clip);

}  // namespace aq
