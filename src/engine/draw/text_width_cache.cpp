/*
 * Widths sit in a list ordered by use, with a hash index of iterators into it: a hit moves to the
 * front, and a full cache drops the back entry from both before adding one.
 */
#include "engine/draw/text_width_cache.hpp"

#include <cstring>

namespace aq {

// The pointer's bytes have a fixed length and come first, so the same text in two fonts gives two
// keys.
std::string TextWidthCache::key(TTF_Font* font, std::string_view line) {
  std::string k(sizeof font, '\0');
  std::memcpy(k.data(), &font, sizeof font);
  k.append(line);
  return k;
}

std::optional<int> TextWidthCache::find(TTF_Font* font, std::string_view line) {
  if (line.size() > MAX_KEPT_BYTES) return std::nullopt;
  auto it = index_.find(key(font, line));
  if (it == index_.end()) return std::nullopt;
  entries_.splice(entries_.begin(), entries_, it->second);
  return it->second->width;
}

void TextWidthCache::keep(TTF_Font* font, std::string_view line, int width) {
  if (line.size() > MAX_KEPT_BYTES || capacity_ == 0) return;
  std::string k = key(font, line);
  if (index_.count(k) != 0) return;
  if (entries_.size() >= capacity_) {
    index_.erase(key(entries_.back().font, entries_.back().line));
    entries_.pop_back();
  }
  entries_.push_front({font, std::string(line), width});
  index_.emplace(std::move(k), entries_.begin());
}

}  // namespace aq
