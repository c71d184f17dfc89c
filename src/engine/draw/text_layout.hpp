#pragma once
// Breaking UTF-8 text into lines: explicit "\n", word wrap within a width, and a maximum number
// of lines whose last one ends in an ellipsis. Measuring is passed in, so the rules test alone.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace aq::text_layout {

using Measure = std::function<double(std::string_view)>;

inline constexpr std::string_view ELLIPSIS = "\xE2\x80\xA6";

// Lines of the text; with wrap off only "\n" breaks; max_lines 0 means no limit. The estimate, when
// given, is a quick guess at widths that adds up over pieces of a line (a sum of glyph advances): it
// only guesses where a wrapped line breaks, and measuring confirms each break, so the lines are the
// ones a word-by-word wrap gives, for about two measures a line instead of one a word.
std::vector<std::string> break_lines(std::string_view text, double width, bool wrap, int max_lines, const Measure& measure,
                                     const Measure& estimate = {});

// The lines break_lines measures as they stand at any width from their guessed width up to `widest`:
// every line of text that is not wrapped (unless cut to max_lines), and each paragraph of wrapped
// text whose guessed width is within `widest`. Measuring these first changes no line.
std::vector<std::string> lines_measured_whole(std::string_view text, double widest, bool wrap, int max_lines,
                                              const Measure& estimate);

// The line cut back (by whole characters, then trailing spaces) until it and the ellipsis fit.
std::string ellipsize(std::string_view line, double width, const Measure& measure);

// Byte length of the UTF-8 character starting at the byte.
size_t utf8_char_length(unsigned char lead);

}  // namespace aq::text_layout
