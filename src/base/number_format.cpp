#include "base/number_format.hpp"

#include <cmath>
#include <locale>
#include <sstream>

namespace aq {

namespace {
constexpr double MAX_PLAIN = 1e15;

std::string write_with(double value, int precision, bool fixed) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  if (fixed) out << std::fixed;
  out.precision(precision);
  out << value;
  return out.str();
}
}  // namespace

std::string format_number(double value) {
  if (!std::isfinite(value)) return "0";
  if (value == 0.0) return "0";
  // Plain decimals first, so 200 reads "200" and not "2e+02"; exponents only where no plain
  // text of up to 17 decimals reads back the same.
  if (std::fabs(value) < MAX_PLAIN) {
    for (int decimals = 0; decimals <= 17; ++decimals) {
      std::string text = write_with(value, decimals, true);
      double back = 0.0;
      if (parse_number(text, back) && back == value) return text;
    }
  }
  for (int precision = 1; precision <= 17; ++precision) {
    std::string text = write_with(value, precision, false);
    double back = 0.0;
    if (parse_number(text, back) && back == value) return text;
  }
  return write_with(value, 17, false);
}

std::string format_fixed(double value, int decimals) {
  if (!std::isfinite(value)) value = 0.0;
  if (decimals < 0) decimals = 0;
  std::string text = write_with(value, decimals, true);
  // "-0.00" reads oddly on screen; a value that rounds to zero shows without a sign.
  if (!text.empty() && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string format_int(int64_t value) { return std::to_string(value); }

bool parse_number(const std::string& text, double& out) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  double value = 0.0;
  in >> value;
  if (in.fail()) return false;
  in >> std::ws;
  if (!in.eof()) return false;
  out = value;
  return true;
}

}  // namespace aq
