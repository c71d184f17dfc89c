#include "platform/site_promo_cards.hpp"

#include <array>
#include <fstream>
#include <sstream>
#include <utility>

namespace aq {

namespace {

constexpr size_t MIN_CARDS = 2;
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> BADGES{{{"youtube", "YouTube"}, {"vk", "VK"}}};
constexpr std::string_view OTHER_BADGE = "Tirel";

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool is_blank_char(char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; }

}  // namespace

std::vector<Record> SitePromoCards::built_in() {
  return {Record{{"id", "youtube"},
                 {"title", "YouTube"},
                 {"description_key", "site_promo.card.youtube.desc"},
                 {"url", "https://www.youtube.com/@TirelGame"}},
          Record{{"id", "vk"}, {"title", "VK"}, {"description_key", "site_promo.card.vk.desc"}, {"url", "https://vk.com/tirelgame"}}};
}

std::vector<Record> SitePromoCards::read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return built_in();
  std::stringstream text;
  text << in.rdbuf();
  const Record list = Record::parse(text.str(), nullptr, false);
  if (!list.is_array()) return built_in();
  std::vector<Record> cards;
  for (const Record& item : list) {
    if (item.is_object()) cards.push_back(item);
  }
  return cards.size() < MIN_CARDS ? built_in() : cards;
}

std::string SitePromoCards::badge(const Record& card) {
  const std::string id = rec::get_string(card, "id");
  for (const auto& [card_id, badge] : BADGES) {
    if (id == card_id) return std::string(badge);
  }
  return std::string(OTHER_BADGE);
}

bool SitePromoCards::is_openable_link(std::string_view url) {
  size_t begin = 0;
  size_t end = url.size();
  while (begin < end && is_blank_char(url[begin])) ++begin;
  while (end > begin && is_blank_char(url[end - 1])) --end;
  const std::string_view trimmed = url.substr(begin, end - begin);
  for (char c : trimmed) {
    if (is_blank_char(c)) return false;
  }
  const std::string head = lower(trimmed.substr(0, 8));
  size_t host_start = 0;
  if (head.rfind("https://", 0) == 0) {
    host_start = 8;
  } else if (head.rfind("http://", 0) == 0) {
    host_start = 7;
  } else {
    return false;
  }
  return host_start < trimmed.size() && trimmed[host_start] != '/';
}

}  // namespace aq
