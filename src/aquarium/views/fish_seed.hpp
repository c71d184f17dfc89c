#pragma once
// The fixed 32-bit text hash of a fish id and the seed a fish view draws its habits from.

#include <cstdint>
#include <string_view>

namespace aq::views {

// FNV-1a over the bytes, read as a signed 32-bit value; the same on every run and platform.
int32_t text_hash32(std::string_view text);
// The absolute value of the hash, taken in 64 bits so that the lowest hash has one too.
uint64_t abs_hash(std::string_view text);

}  // namespace aq::views
