/*
 * Trims a fixed four-decimal text, and builds the JSON number from that same text.
 */
#include "platform/page_number.hpp"

#include "base/number_format.hpp"

namespace aq {

std::string page_number_text(double value) {
  std::string text = format_fixed(value, 4);
  // "0.8500" becomes "0.85"; "1.0000" becomes "1." and then "1".
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  // A tiny negative such as -0.00001 trims to "-0" and reads as "0".
  return text.empty() || text == "-0" ? "0" : text;
}

Record page_number(double value) {
  Record number = Record::parse(page_number_text(value), nullptr, false);
  return number.is_number() ? number : Record(0);
}

}  // namespace aq
