/*
 * Works out where a picture goes in an area and, for Cover alone, which part of it to cut out.
 */
#include "engine/ui/texture_fit.hpp"

#include <algorithm>

namespace aq {

TextureFit fit_texture(Vector2 tex, Rect2 area, StretchMode mode) {
  // An empty picture would make the scale factors below divide by zero.
  if (tex.x <= 0 || tex.y <= 0) return {area, std::nullopt};
  switch (mode) {
    case StretchMode::Scale: return {area, std::nullopt};
    case StretchMode::KeepCentered:
      return {{area.center() - tex * 0.5, tex}, std::nullopt};
    case StretchMode::Contain: {
      // A 200x100 picture in a 100x100 area gets k = 0.5 and is drawn 100x50, 25 below the top.
      const double k = std::min(area.size.x / tex.x, area.size.y / tex.y);
      const Vector2 size = tex * k;
      return {{area.center() - size * 0.5, size}, std::nullopt};
    }
    case StretchMode::Cover: {
      const double k = std::max(area.size.x / tex.x, area.size.y / tex.y);
      // The area measured in picture pixels: 200x100 into 100x100 gives k = 1 and a 100x100 cut
      // starting at x 50.
      const Vector2 visible{area.size.x / k, area.size.y / k};
      return {area, Rect2{(tex - visible) * 0.5, visible}};
    }
  }
  return {area, std::nullopt};
}

}  // namespace aq
