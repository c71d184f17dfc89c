#pragma once
// The advances of a font's characters, asked of the font once per character: their sum is a quick
// guess at a line's width (shaping and kerning left out), which tells roughly where text breaks.

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "engine/draw/sized_font.hpp"

namespace aq {

class GlyphAdvances {
public:
  // The sum of the advances of the line's characters in the font (0 for no font).
  int line_advance(const SizedFont* font, std::string_view line);

private:
  int advance(const SizedFont& font, uint32_t code_point);

  std::unordered_map<const SizedFont*, std::unordered_map<uint32_t, int>> advances_;
};

}  // namespace aq
