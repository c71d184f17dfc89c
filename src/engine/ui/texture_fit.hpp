#pragma once
// Fitting a picture into a rectangle: stretched, kept at its size centred, contained or covered.

#include <optional>

#include "engine/core/rect2.hpp"

namespace aq {

enum class StretchMode { Scale, KeepCentered, Contain, Cover };

// Where the picture goes and which part of it is drawn (Cover crops the source).
struct TextureFit {
  Rect2 dest;
  std::optional<Rect2> source;
};

TextureFit fit_texture(Vector2 texture_size, Rect2 area, StretchMode mode);

}  // namespace aq
