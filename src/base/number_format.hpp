#pragma once
// Number formatting that never depends on the process locale (the decimal sign is always '.'),
// for texts on screen, file contents and calls into the web page.

#include <cstdint>
#include <string>

namespace aq {

// The shortest text that reads back as the same double: 2 -> "2", 0.1 -> "0.1".
// Non-finite values give "0", since no file or page call may hold them.
std::string format_number(double value);
// A fixed number of decimals: format_fixed(2.5, 2) -> "2.50".
std::string format_fixed(double value, int decimals);
std::string format_int(int64_t value);

// Reads a whole text as a number, independently of the locale; false when it is not one.
bool parse_number(const std::string& text, double& out);

}  // namespace aq
