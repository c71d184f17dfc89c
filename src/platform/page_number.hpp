#pragma once
// Numbers handed to the web page: at most four decimals, trailing zeros dropped, always with a
// '.' whatever the process locale ("0.85", "1", "0.3333").

#include <string>

#include "base/record.hpp"

namespace aq {

std::string page_number_text(double value);
// The same number as a JSON value for a page call.
Record page_number(double value);

}  // namespace aq
