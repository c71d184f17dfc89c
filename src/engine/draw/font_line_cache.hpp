#pragma once
// Something worked out for a line of text in a font (its width, its rendered texture), remembered
// and shared by every label: a new label whose line another had a moment ago asks the font nothing.
// Bounded: the least recently asked lines go first.

#include <cstddef>
#include <cstring>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/draw/sized_font.hpp"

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

}  // namespace aq
