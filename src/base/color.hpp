#pragma once
// An RGBA colour with components in 0..1, as tints are kept in records and on screen.

#include <cstdint>

namespace aq {

struct Color {
  double r = 1.0;
  double g = 1.0;
  double b = 1.0;
  double a = 1.0;

  friend bool operator==(const Color&, const Color&) = default;

  // From 0..255 channels, as art tables are usually written.
  static Color from_rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.0, g / 255.0, b / 255.0, a / 255.0};
  }

  // Moved the share `by` (0..1) of the way towards white, or towards black; alpha is kept.
  Color lighter(double by) const { return {r + (1 - r) * by, g + (1 - g) * by, b + (1 - b) * by, a}; }
  Color darker(double by) const { return {r * (1 - by), g * (1 - by), b * (1 - by), a}; }
};

}  // namespace aq
