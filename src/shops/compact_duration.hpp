#pragma once
// A duration in the short form the countdowns show: the largest unit that is not zero and the
// next one below it ("12ч 0м", "1д 0ч", "45с"); a negative number of seconds counts as 0.

#include <cstdint>
#include <string>

namespace aq {

std::string compact_duration_text(int64_t seconds);

}  // namespace aq
