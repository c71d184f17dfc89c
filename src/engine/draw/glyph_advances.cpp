/*
 * Adds up a line's character advances, decoding its UTF-8 as it goes and asking the font only for
 * code points not yet known for it.
 */
#include "engine/draw/glyph_advances.hpp"

#include <algorithm>

#include "engine/draw/text_layout.hpp"

namespace aq {

namespace {

// The code point of the UTF-8 character of `length` bytes at the start of the text.
uint32_t code_point(std::string_view text, size_t length) {
  // The mask strips the length marker from the lead byte: for C3 A9, 0xC3 & 0x1F is 3, and (3 <<
  // 6) | 0x29 gives 0xE9.
  static constexpr unsigned char LEAD_BITS[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  uint32_t code = static_cast<unsigned char>(text[0]) & LEAD_BITS[length];
  for (size_t i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  return code;
}

}  // namespace

int GlyphAdvances::line_advance(const SizedFont* font, std::string_view line) {
  if (font == nullptr) return 0;
  int total = 0;
  for (size_t i = 0; i < line.size();) {
    // A character cut off by the line's end counts only the bytes left, so decoding stays within
    // the line.
    const size_t length = std::min(text_layout::utf8_char_length(static_cast<unsigned char>(line[i])), line.size() - i);
    total += advance(*font, code_point(line.substr(i), length));
    i += length;
  }
  return total;
}

int GlyphAdvances::advance(const SizedFont& font, uint32_t code) {
  auto& known = advances_[&font];
  if (const auto it = known.find(code); it != known.end()) return it->second;
  int min_x = 0, max_x = 0, min_y = 0, max_y = 0, advance = 0;
  if (TTF_GlyphMetrics32(font.ready(), code, &min_x, &max_x, &min_y, &max_y, &advance) != 0) advance = 0;
  // A failed query is remembered as 0.
  known.emplace(code, advance);
  return advance;
}

}  // namespace aq
