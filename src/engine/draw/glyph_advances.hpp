#pragma once
// The advances of a font's characters, asked of the font once per character: their sum is a quick
// guess at a line's width (shaping and kerning left out), which tells roughly where text breaks.

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include <SDL_ttf.h>

namespace aq {

class GlyphAdvances {
public:
  // The sum of the advances of the line's characters in the font (0 for no font).
  int line_advance(TTF_Font* font, std::string_view line);

private:
  int advance(TTF_Font* font, uint32_t code_point);

  std::unordered_map<TTF_Font*, std::unordered_map<uint32_t, int>> advances_;
};

}  // namespace aq
