#include "engine/draw/text_layout.hpp"

#include <algorithm>

namespace aq::text_layout {

size_t utf8_char_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

namespace {

std::vector<std::string_view> split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(sep, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return parts;
}

std::vector<std::string_view> words_of(std::string_view paragraph) {
  std::vector<std::string_view> words;
  for (std::string_view word : split(paragraph, ' ')) {
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

// Cuts a word too long for the width into pieces that fit (at least one character each).
void break_word(std::string_view word, double width, const Measure& measure, std::vector<std::string>& out,
                std::string& line) {
  size_t i = 0;
  while (i < word.size()) {
    const size_t len = utf8_char_length(static_cast<unsigned char>(word[i]));
    std::string candidate = line + std::string(word.substr(i, len));
    if (!line.empty() && measure(candidate) > width) {
      out.push_back(line);
      line.clear();
      continue;
    }
    line = std::move(candidate);
    i += len;
  }
}

// The line's start (empty, or the tail of a cut word) with n words from `first` after it.
std::string joined(const std::string& start, const std::vector<std::string_view>& words, size_t first, size_t n) {
  std::string line = start;
  for (size_t k = first; k < first + n; ++k) {
    if (!line.empty()) line += ' ';
    line.append(words[k]);
  }
  return line;
}

// How many words from `first` join the line: the most with which it still fits. The estimate guesses
// the count and measuring settles it one word at a time; with no estimate the count goes up from
// none, word by word. A line only widens as words join it, so either way the count is the same.
size_t words_that_fit(const std::string& start, const std::vector<std::string_view>& words, size_t first,
                      double width, const Measure& measure, const Measure& estimate) {
  const size_t left = words.size() - first;
  auto fits = [&](size_t n) { return n == 0 || measure(joined(start, words, first, n)) <= width; };
  size_t n = 0;
  if (estimate) {
    const double space = estimate(" ");
    double guess = start.empty() ? -space : estimate(start);
    while (n < left) {
      guess += space + estimate(words[first + n]);
      if (guess > width) break;
      ++n;
    }
  }
  if (!fits(n)) {
    do --n;
    while (!fits(n));  // no words always fit
    return n;
  }
  while (n < left && fits(n + 1)) ++n;
  return n;
}

void wrap_paragraph(std::string_view paragraph, double width, const Measure& measure, const Measure& estimate,
                    std::vector<std::string>& out) {
  const std::vector<std::string_view> words = words_of(paragraph);
  std::string line;
  size_t next = 0;
  while (next < words.size()) {
    const size_t taken = words_that_fit(line, words, next, width, measure, estimate);
    if (taken == 0 && line.empty()) {
      break_word(words[next++], width, measure, out, line);
      continue;
    }
    line = joined(line, words, next, taken);
    next += taken;
    if (next < words.size()) {
      out.push_back(line);
      line.clear();
    }
  }
  out.push_back(line);
}

}  // namespace

std::string ellipsize(std::string_view line, double width, const Measure& measure) {
  // The longest start of the line (in whole characters) that fits with the ellipsis, found by
  // halving: a long line costs a few measures, not one per character.
  std::vector<size_t> ends{0};
  for (size_t i = 0; i < line.size(); i += utf8_char_length(static_cast<unsigned char>(line[i]))) {
    ends.push_back(std::min(line.size(), i + utf8_char_length(static_cast<unsigned char>(line[i]))));
  }
  auto fits = [&](size_t chars) {
    return measure(std::string(line.substr(0, ends[chars])) + std::string(ELLIPSIS)) <= width;
  };
  size_t low = 0, high = ends.size() - 1;  // low always fits (the empty start is kept regardless)
  if (fits(high)) low = high;
  while (high - low > 1) {
    const size_t mid = low + (high - low) / 2;
    (fits(mid) ? low : high) = mid;
  }
  std::string cut(line.substr(0, ends[low]));
  while (!cut.empty() && cut.back() == ' ') cut.pop_back();
  return cut + std::string(ELLIPSIS);
}

std::vector<std::string> lines_measured_whole(std::string_view text, double widest, bool wrap, int max_lines,
                                              const Measure& estimate) {
  const std::vector<std::string_view> paragraphs = split(text, '\n');
  std::vector<std::string> whole;
  // Lines cut to fit with an ellipsis are measured piece by piece.
  if (!wrap && max_lines > 0 && static_cast<int>(paragraphs.size()) > max_lines) return whole;
  for (std::string_view paragraph : paragraphs) {
    if (!wrap) {
      if (!paragraph.empty()) whole.emplace_back(paragraph);
      continue;
    }
    const std::vector<std::string_view> words = words_of(paragraph);
    // With the guess words_that_fit makes: all the words on one line, measured once to confirm it.
    if (words.empty() || !estimate || widest <= 0) continue;
    const double space = estimate(" ");
    double guess = -space;
    for (std::string_view word : words) guess += space + estimate(word);
    if (guess <= widest) whole.push_back(joined({}, words, 0, words.size()));
  }
  return whole;
}

std::vector<std::string> break_lines(std::string_view text, double width, bool wrap, int max_lines, const Measure& measure,
                                     const Measure& estimate) {
  std::vector<std::string> lines;
  for (std::string_view paragraph : split(text, '\n')) {
    if (wrap && width > 0) {
      wrap_paragraph(paragraph, width, measure, estimate, lines);
    } else {
      lines.emplace_back(paragraph);
    }
  }
  if (max_lines > 0 && static_cast<int>(lines.size()) > max_lines) {
    lines.resize(static_cast<size_t>(max_lines));
    lines.back() = ellipsize(lines.back(), wrap ? width : measure(lines.back()) + measure(ELLIPSIS), measure);
  }
  return lines;
}

}  // namespace aq::text_layout
