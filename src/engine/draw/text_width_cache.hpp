#pragma once
// Line widths remembered per font and text, shared by every label: a new label whose text another
// measured a moment ago asks the font nothing. Bounded: the least recently asked widths go first.

#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <SDL_ttf.h>

namespace aq {

class TextWidthCache {
public:
  // Lines longer than this are measured every time: they are seldom asked twice and would crowd
  // the cache out.
  static constexpr size_t MAX_KEPT_BYTES = 256;

  explicit TextWidthCache(size_t capacity) : capacity_(capacity) {}

  std::optional<int> find(TTF_Font* font, std::string_view line);
  void keep(TTF_Font* font, std::string_view line, int width);
  size_t size() const { return entries_.size(); }

private:
  struct Entry {
    TTF_Font* font;
    std::string line;
    int width;
  };
  static std::string key(TTF_Font* font, std::string_view line);

  size_t capacity_;
  std::list<Entry> entries_;  // most recently asked first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace aq
