#pragma once
// The two ways the notices write a span of seconds: the translated compact form ("1м 1с") and
// the rare guest's countdown, whose letters are the same in every language ("1h 1m").

#include <cstdint>
#include <string>

namespace aq {

// The largest unit that is not zero and the one below it; negative spans count as zero.
std::string compact_duration_text(int64_t seconds);
std::string rare_countdown_text(int64_t seconds);

}  // namespace aq
