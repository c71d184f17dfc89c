#pragma once
// Where two drawn frames differ on the screen, as a few rectangles to draw again: the prints of
// every step that changed, appeared, went or moved in the draw order, old and new, merged into at
// most MAX_AREAS areas; none (draw it whole) when the steps were reordered, the ground under them
// changed colour, or the areas would cover a large share of the screen anyway.

#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/draw/frame_prints.hpp"

namespace aq {

namespace screen_damage {

inline constexpr size_t MAX_AREAS = 12;
// Above this share of the screen a frame is drawn whole: clipping to the areas saves little then.
inline constexpr double WHOLE_SHARE = 0.45;

// The areas of the screen to draw again so that `before`'s picture becomes `now`'s, or none when
// the frame should be drawn whole. An area that touches a print drawn whole of `now` holds it.
std::optional<std::vector<SDL_Rect>> changed_areas(const FramePrints& before, const FramePrints& now, SDL_Rect screen);

// Merges the rectangles into at most `limit` that cover them, overlapping none of each other.
std::vector<SDL_Rect> merged(std::vector<SDL_Rect> rects, size_t limit);

}  // namespace screen_damage

}  // namespace aq
