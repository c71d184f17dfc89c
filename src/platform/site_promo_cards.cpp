/*
 * Reads the promo's cards from a JSON file and falls back to a built-in pair whenever the file
 * cannot give enough of them. A reading carries its cards together with a problem text for the
 * caller. Badges and links are worked out separately, so reading a file does not check the links
 * in it.
 */
#include "platform/site_promo_cards.hpp"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/platform/os_queries.hpp"

namespace aq {

namespace {

constexpr size_t MIN_CARDS = 2;
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> BADGES{{{"youtube", "YouTube"}, {"vk", "VK"}}};
constexpr std::string_view OTHER_BADGE = "Tirel";

// The cast matters: where char is signed, the bytes of UTF-8 letters are negative and would count
// as blanks.
bool is_blank_char(char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; }

}  // namespace

std::vector<Record> SitePromoCards::built_in() {
  return {Record{{"id", "youtube"},
                 {"title", "YouTube"},
                 {"description_key", "site_promo.card.youtube.desc"},
                 {"url", "https://www.youtube.com/@TirelGame"}},
          Record{{"id", "vk"}, {"title", "VK"}, {"description_key", "site_promo.card.vk.desc"}, {"url", "https://vk.com/tirelgame"}}};
}

SitePromoCards::Reading SitePromoCards::read_file(const std::string& path) {
  const auto built_in_because = [&](const std::string& found) {
    return Reading{built_in(), "SitePromo: the card file " + found + ": " + path + "; the built-in cards are shown"};
  };
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return built_in_because("is missing");
  // Opening a folder can succeed on some systems, so it is ruled out before the read.
  if (std::filesystem::is_directory(path, error)) return built_in_because("is a folder");
  std::ifstream in(path, std::ios::binary);
  if (!in) return built_in_because("cannot be opened");
  std::stringstream text;
  text << in.rdbuf();
  // The last argument turns exceptions off; bad JSON comes back as a discarded value, which gets
  // its own wording below.
  const Record list = Record::parse(text.str(), nullptr, false);
  if (!list.is_array()) return built_in_because(list.is_discarded() ? "is not JSON" : "holds no list of cards");
  Reading reading;
  for (const Record& item : list) {
    if (item.is_object()) reading.cards.push_back(item);
  }
  // Only objects count: two objects and a string give two cards and a problem naming 1 entry,
  // while one object and three strings give the built-in pair.
  if (reading.cards.size() < MIN_CARDS) return built_in_because("holds fewer than " + std::to_string(MIN_CARDS) + " cards");
  const size_t skipped = list.size() - reading.cards.size();
  if (skipped > 0) {
    reading.problem = "SitePromo: the card file holds " + std::to_string(skipped) + " entries that are not cards: " + path;
  }
  return reading;
}

std::string SitePromoCards::badge(const Record& card) {
  const std::string id = rec::get_string(card, "id");
  for (const auto& [card_id, badge] : BADGES) {
    if (id == card_id) return std::string(badge);
  }
  return std::string(OTHER_BADGE);
}

std::string SitePromoCards::openable_link(std::string_view url) {
  size_t begin = 0;
  size_t end = url.size();
  while (begin < end && is_blank_char(url[begin])) ++begin;
  while (end > begin && is_blank_char(url[end - 1])) --end;
  const std::string_view trimmed = url.substr(begin, end - begin);
  // Only the ends are trimmed, not blanks inside the link; an empty result stands for a link that
  // is refused.
  return os::is_openable_link(trimmed) ? std::string(trimmed) : std::string();
}

}  // namespace aq
