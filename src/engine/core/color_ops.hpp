#pragma once
// Colour helpers for drawing: component-wise multiply (modulate) and conversion to 8-bit channels.

#include <algorithm>
#include <cstdint>

#include "base/color.hpp"

namespace aq {

inline Color multiply(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

inline uint8_t to_channel(double v) { return static_cast<uint8_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); }

inline Color with_alpha(Color c, double a) {
  c.a = a;
  return c;
}

}  // namespace aq
