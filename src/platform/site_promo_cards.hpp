#pragma once
// The cards of the site promo window: read from data/site_promo_cards.json in display order,
// the two built-in cards when the file gives fewer than two. What was wrong with the file is
// told to the caller, which warns once.

#include <string>
#include <string_view>
#include <vector>

#include "base/record.hpp"

namespace aq {

class SitePromoCards {
public:
  static constexpr std::string_view FILE = "data/site_promo_cards.json";

  struct Reading {
    std::vector<Record> cards;
    // Empty when the file was read as it is; otherwise what was found, naming the file.
    std::string problem;
  };
  // Every object of the file's array, copied whole; the built-in cards when the file is
  // missing, unreadable, not an array or holds fewer than two objects.
  static Reading read_file(const std::string& path);
  static std::vector<Record> read(const std::string& path) { return read_file(path).cards; }
  static std::vector<Record> built_in();
  // "YouTube", "VK" or "Tirel", by the card's id.
  static std::string badge(const Record& card);
  // Only a web address (http or https, with a host and no blanks inside) is opened.
  static bool is_openable_link(std::string_view url) { return !openable_link(url).empty(); }
  // The address without the blanks around it when it may be opened, else "".
  static std::string openable_link(std::string_view url);
};

}  // namespace aq
