#pragma once
// The rare guest's countdown, whose letters are the same in every language ("1h 1m"); the
// translated compact form of a span is CountdownText's.

#include <cstdint>
#include <string>

namespace aq {

// The largest unit that is not zero and the one below it; negative spans count as zero.
std::string rare_countdown_text(int64_t seconds);

}  // namespace aq
