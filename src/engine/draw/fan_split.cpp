#include "engine/draw/fan_split.hpp"

#include <cmath>

namespace aq {

namespace {

// The rectangle within the clip, or none when nothing of it is left.
std::optional<SDL_Rect> within(const SDL_Rect& rect, const std::optional<SDL_Rect>& clip) {
  if (rect.w <= 0 || rect.h <= 0) return std::nullopt;
  if (!clip) return rect;
  SDL_Rect out;
  if (SDL_IntersectRect(&rect, &*clip, &out) == SDL_FALSE) return std::nullopt;
  return out;
}

}  // namespace

std::optional<FanSplit> split_fan(Rect2 bounds, Rect2 inside, const std::optional<SDL_Rect>& clip) {
  // Two pixels in from the inside's edges, so rounding cannot reach a pixel the fan leaves out.
  const int x0 = static_cast<int>(std::ceil(inside.left() + 2.0));
  const int y0 = static_cast<int>(std::ceil(inside.top() + 2.0));
  const int x1 = static_cast<int>(std::floor(inside.right() - 2.0));
  const int y1 = static_cast<int>(std::floor(inside.bottom() - 2.0));
  if (x1 - x0 < FanSplit::MIN_INNER_SIDE || y1 - y0 < FanSplit::MIN_INNER_SIDE) return std::nullopt;
  // A pixel out from the bounds, so the frame holds every pixel the fan can touch.
  const int l = std::min(x0, static_cast<int>(std::floor(bounds.left())) - 1);
  const int t = std::min(y0, static_cast<int>(std::floor(bounds.top())) - 1);
  const int r = std::max(x1, static_cast<int>(std::ceil(bounds.right())) + 1);
  const int b = std::max(y1, static_cast<int>(std::ceil(bounds.bottom())) + 1);
  const SDL_Rect frame[4] = {{l, t, r - l, y0 - t}, {l, y1, r - l, b - y1}, {l, y0, x0 - l, y1 - y0}, {x1, y0, r - x1, y1 - y0}};
  FanSplit split;
  for (const SDL_Rect& piece : frame) {
    if (const auto kept = within(piece, clip)) split.frame.push_back(*kept);
  }
  split.inner = within({x0, y0, x1 - x0, y1 - y0}, clip);
  return split;
}

}  // namespace aq
