// Fuzzes the promo card file reader: any bytes in the card file must give at least the two
// built-in cards, each a record with a badge, without a crash or a hang.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/site_promo_cards.hpp"
#include "state/state_test_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static aq::testing_support::TempFolder folder;
  const std::string path = folder.file("site_promo_cards.json");
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
  const aq::SitePromoCards::Reading reading = aq::SitePromoCards::read_file(path);
  if (reading.cards.size() < 2) __builtin_trap();
  for (const aq::Record& card : reading.cards) {
    if (!card.is_object() || aq::SitePromoCards::badge(card).empty()) __builtin_trap();
    const std::string link = aq::SitePromoCards::openable_link(aq::rec::get_string(card, "url"));
    if (!link.empty() && (link.front() == ' ' || link.back() == ' ')) __builtin_trap();
  }
  return 0;
}
