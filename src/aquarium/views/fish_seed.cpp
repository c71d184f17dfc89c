/*
 * Hashes text byte by byte into a signed 32-bit number, and widens it before negating to get its
 * magnitude.
 */
#include "aquarium/views/fish_seed.hpp"

namespace aq::views {

int32_t text_hash32(std::string_view text) {
  uint32_t h = 0x811C9DC5u;
  for (const char c : text) h = (h ^ static_cast<uint8_t>(c)) * 0x01000193u;
  return static_cast<int32_t>(h);
}

uint64_t abs_hash(std::string_view text) {
  const int64_t wide = text_hash32(text);
  return static_cast<uint64_t>(wide < 0 ? -wide : wide);
}

}  // namespace aq::views
