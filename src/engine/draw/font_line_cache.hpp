#pragma once
// Something worked out for a line of text in a font (its width, its rendered texture), remembered
// and shared by every label: a new label whose line another had a moment ago asks the font nothing.
// Bounded: the least recently asked lines go first.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/draw/sized_font.hpp"
#include "engine/draw/text_line_workers.hpp"

namespace aq {

template <typename Value>
class FontLineCache {
public:
  // Lines longer than this are worked out every time: they are seldom asked twice and would crowd
  // the cache out.
  static constexpr size_t MAX_KEPT_BYTES = 256;

  explicit FontLineCache(size_t capacity) : capacity_(capacity) {}

  std::optional<Value> find(const SizedFont* font, std::string_view line) {
    if (line.size() > MAX_KEPT_BYTES) return std::nullopt;
    auto it = index_.find(key(font, line));
    if (it == index_.end()) return std::nullopt;
    entries_.splice(entries_.begin(), entries_, it->second);
    return it->second->value;
  }

  // Whether the line is kept, without counting as an ask.
  bool contains(const SizedFont* font, std::string_view line) const {
    return line.size() <= MAX_KEPT_BYTES && index_.count(key(font, line)) != 0;
  }

  void keep(const SizedFont* font, std::string_view line, Value value) {
    if (line.size() > MAX_KEPT_BYTES || capacity_ == 0) return;
    std::string k = key(font, line);
    if (index_.count(k) != 0) return;
    if (entries_.size() >= capacity_) {
      index_.erase(key(entries_.back().font, entries_.back().line));
      entries_.pop_back();
    }
    entries_.push_front({font, std::string(line), std::move(value)});
    index_.emplace(std::move(k), entries_.begin());
  }

  size_t size() const { return entries_.size(); }

private:
  struct Entry {
    const SizedFont* font;
    std::string line;
    Value value;
  };

  static std::string key(const SizedFont* font, std::string_view line) {
    std::string k(sizeof font, '\0');
    std::memcpy(k.data(), &font, sizeof font);
    k.append(line);
    return k;
  }

  size_t capacity_;
  std::list<Entry> entries_;  // most recently asked first
  std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
};

// Lines noted ahead of the work they need (measuring, rendering), done later font by font: the
// sizes of one font file take turns on one font, and each turn empties its store of glyphs.
class FontLineRequests {
public:
  void add(const SizedFont* font, std::string_view line) { lines_.emplace_back(font, std::string(line)); }
  size_t size() const { return lines_.size(); }

  // At most `limit` of the lines (more would push the first out of a cache of that size before
  // they are used), grouped by font and in the order noted, each once and none that `known` (font,
  // line) says is done already, ready for TextLineWorkers; the notes are forgotten.
  template <typename Known>
  std::vector<TextLineWorkers::Line> take_grouped(size_t limit, Known&& known) {
    if (lines_.size() > limit) lines_.resize(limit);
    std::stable_sort(lines_.begin(), lines_.end(),
                     [](const auto& a, const auto& b) { return std::less<const SizedFont*>()(a.first, b.first); });
    std::vector<TextLineWorkers::Line> out;
    std::set<std::pair<const SizedFont*, std::string_view>> taken;
    for (auto& [font, line] : lines_) {
      if (known(font, line) || !taken.emplace(font, line).second) continue;
      out.push_back({font, line, 0, nullptr});
    }
    lines_.clear();
    return out;
  }

private:
  std::vector<std::pair<const SizedFont*, std::string>> lines_;
};

}  // namespace aq
