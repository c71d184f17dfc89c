/*
 * Writes records as JSON text with sorted keys and reads such text back. Decoding takes three
 * steps: tame_numbers copies the text, replacing numbers too large for a double and limiting the
 * nesting, the parser builds sorted objects, and read_value turns these into records, restoring
 * tagged vectors and colours. The first step has to come before the parser, which would reject the
 * whole text for one overflowing number. Decoding reports bad nesting and JSON errors through
 * DecodeResult.
 */
#include "state/save_codec.hpp"

#include <cmath>

#include "base/log.hpp"
#include "base/number_format.hpp"
#include "state/save_readers.hpp"

namespace aq {

namespace {

// Collects a whole number with its sign, point and exponent as one token. The order of the
// characters is not checked here.
bool is_number_char(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Decimal magnitude of a JSON number token (the exponent of its leading digit); saturates.
long long token_magnitude(const std::string& token) {
  // The token must not be empty; tame_numbers starts one only at a minus or a digit. Examples:
  // "1234.5" has four integer digits and gives 3, "0.0012" has two zeros after the point and gives
  // -3, "12e5" gives 1 + 5 = 6.
  size_t i = token[0] == '-' ? 1 : 0;
  long long int_digits = 0;
  long long leading_fraction_zeros = 0;
  bool seen_nonzero = false;
  for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
    if (token[i] != '0' || seen_nonzero) {
      seen_nonzero = true;
      ++int_digits;
    }
  }
  if (i < token.size() && token[i] == '.') {
    for (++i; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
      if (!seen_nonzero && token[i] == '0') ++leading_fraction_zeros;
      else seen_nonzero = true;
    }
  }
  // Zero has no leading digit. Returning before the exponent is read keeps "0e999" from being
  // taken for an overflow.
  if (!seen_nonzero) return -1000000;
  long long exponent = 0;
  if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
    ++i;
    const bool negative = i < token.size() && token[i] == '-';
    if (i < token.size() && (token[i] == '-' || token[i] == '+')) ++i;
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
      // Stops adding digits once the value reaches a million, so a very long exponent cannot
      // overflow the integer yet still lies far beyond the range of a double.
      if (exponent < 1000000) exponent = exponent * 10 + (token[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  const long long base = int_digits > 0 ? int_digits - 1 : -(leading_fraction_zeros + 1);
  return base + exponent;
}

// Near the top of the range the magnitude alone cannot tell, so the token is read.
bool overflows_double(const std::string& token) {
  // The largest double is about 1.797e308, so 1.7e308 and 1.9e308 share the magnitude 308 but only
  // the first one fits.
  const long long magnitude = token_magnitude(token);
  if (magnitude < 300) return false;
  if (magnitude > 308) return true;
  double value = 0.0;
  return !parse_number(token, value) || !std::isfinite(value);
}

SortedJson to_sorted(const Record& value) {
  if (value.is_object()) {
    SortedJson out = SortedJson::object();
    for (auto it = value.begin(); it != value.end(); ++it) out[it.key()] = to_sorted(it.value());
    return out;
  }
  if (value.is_array()) {
    SortedJson out = SortedJson::array();
    for (const Record& item : value) out.push_back(to_sorted(item));
    return out;
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // JSON has no notation for infinity or NaN, and the library would write null, so 0 keeps the
    // member a number.
    if (!std::isfinite(d)) {
      log::warn_once("SaveService", "a non-finite number was written as 0");
      return 0.0;
    }
    return d;
  }
  // Must be asked before is_number_integer, which is also true for unsigned values; otherwise one
  // above the int64_t range would come out negative.
  if (value.is_number_unsigned()) return value.get<uint64_t>();
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return nullptr;
  return rec::to_text(value);
}

// Also catches a component that tame_numbers turned into null: an x of 1e999 is read as 0.0, and
// such a colour component as 1.0.
double tag_component(const SortedJson& object, const char* key, double fallback) {
  const auto v = object.find(key);
  if (v == object.end() || !v->is_number()) return fallback;
  const double d = v->get<double>();
  return std::isfinite(d) ? d : fallback;
}

// Only a boolean true counts; an object with "__color": 1 stays an ordinary object.
bool has_true_tag(const SortedJson& object, const char* tag) {
  const auto v = object.find(tag);
  return v != object.end() && v->is_boolean() && v->get<bool>();
}
}  // namespace

std::string SaveCodec::encode(const Record& value) {
  // With the replace handler, invalid UTF-8 in a string becomes the replacement character; the
  // default handler would throw and nothing would be written.
  return to_sorted(value).dump(1, '\t', false, SortedJson::error_handler_t::replace);
}

// For example {"a":1e999,"b":2} becomes {"a":null,"b":2}, so one bad number costs only itself. On
// false, out holds just the part copied so far.
bool SaveCodec::tame_numbers(const std::string& text, std::string& out) {
  out.clear();
  out.reserve(text.size());
  bool in_string = false;
  int depth = 0;
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (in_string) {
      out.push_back(c);
      // The character after a backslash is copied along with it, so an escaped quote does not end
      // the string and digits or brackets inside strings stay untouched.
      if (c == '\\' && i + 1 < text.size()) out.push_back(text[++i]);
      else if (c == '"') in_string = false;
      ++i;
      continue;
    }
    if (c == '"') in_string = true;
    if (c == '[' || c == '{') {
      // Checked before parsing because read_value calls itself once per level, so the limit also
      // bounds its stack use. A depth of exactly MAX_DEPTH is accepted.
      if (++depth > MAX_DEPTH) return false;
    }
    if (c == ']' || c == '}') --depth;
    if (c == '-' || (c >= '0' && c <= '9')) {
      size_t end = i;
      while (end < text.size() && is_number_char(text[end])) ++end;
      const std::string token = text.substr(i, end - i);
      out += overflows_double(token) ? std::string("null") : token;
      i = end;
      continue;
    }
    out.push_back(c);
    ++i;
  }
  return true;
}

// The text is parsed into sorted objects, whose members are found by a tree search, and then
// copied member by member without a search; parsing straight into records would search every
// member at each insertion, which makes a wide object quadratic.
Record SaveCodec::read_value(const SortedJson& value) {
  // Every number becomes a double, so a saved 5 comes back as 5.0 and readers must not expect an
  // integer kind. Whole numbers are exact up to 2^53.
  if (value.is_number()) return value.get<double>();
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return value.get_ref<const std::string&>();
  if (value.is_array()) {
    Record out = Record::array();
    out.get_ref<Record::array_t&>().reserve(value.size());
    for (const SortedJson& item : value) out.push_back(read_value(item));
    return out;
  }
  if (!value.is_object()) return nullptr;
  // A tagged object becomes a vector or colour built from its components alone; any other members
  // it has are not carried over.
  if (has_true_tag(value, "__vector2")) {
    return rec::from_vector2({tag_component(value, "x", 0.0), tag_component(value, "y", 0.0)});
  }
  if (has_true_tag(value, "__color")) {
    return rec::from_color({tag_component(value, "r", 1.0), tag_component(value, "g", 1.0),
                            tag_component(value, "b", 1.0), tag_component(value, "a", 1.0)});
  }
  Record out = Record::object();
  // The keys come from a sorted object, which holds each key once, so appending without a search
  // cannot create duplicates.
  for (auto it = value.begin(); it != value.end(); ++it) SaveReaders::append_new_member(out, it.key(), read_value(it.value()));
  return out;
}

DecodeResult SaveCodec::decode(const std::string& text) {
  DecodeResult result;
  std::string tamed;
  if (!tame_numbers(text, tamed)) {
    result.error = "nesting deeper than " + std::to_string(MAX_DEPTH) + " levels";
    return result;
  }
  try {
    result.value = read_value(SortedJson::parse(tamed));
    // Set only after the whole text has been parsed and copied, so a failure at either step leaves
    // ok as it was and fills error instead.
    result.ok = true;
  } catch (const nlohmann::json::exception& e) {
    result.error = e.what();
  }
  return result;
}

}  // namespace aq
