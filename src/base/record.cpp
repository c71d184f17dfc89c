/*
 * Reads typed values out of JSON records and writes vectors and colours back into them. A keyed
 * read goes through find(), then an as_* conversion that answers with an optional, and read_or()
 * puts the caller's fallback wherever either step comes up empty. The clamped reads sit on top of
 * those, while get_object() and get_array() test the kind of the found value themselves. Nothing
 * is kept between calls; the record passed in is the only state.
 */
#include "base/record.hpp"

#include <algorithm>
#include <cmath>

#include "base/number_format.hpp"
#include "base/saturating.hpp"

namespace aq::rec {

Record object() { return Record::object(); }
Record array() { return Record::array(); }

// The pointer leads into the record itself. An ordered_json object keeps its members in a vector,
// so adding or erasing a key can leave the pointer dangling; use it before changing the record.
const Record* find(const Record& record, std::string_view key) {
  if (!record.is_object()) return nullptr;
  auto it = record.find(std::string(key));
  return it == record.end() ? nullptr : &*it;
}

bool has(const Record& record, std::string_view key) { return find(record, key) != nullptr; }

bool is_blank(const Record& record, std::string_view key) {
  const Record* value = find(record, key);
  if (value == nullptr || value->is_null()) return true;
  if (value->is_string()) return value->get_ref<const std::string&>().empty();
  if (value->is_array() || value->is_object()) return value->empty();
  // Numbers and booleans hold something whatever their value: 0 and false are not blank.
  return false;
}

std::optional<int64_t> as_int(const Record& value) {
  // is_number_integer() is also true for unsigned values, which need the range check below.
  if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<int64_t>();
  if (value.is_number_unsigned()) {
    const uint64_t u = value.get<uint64_t>();
    // Compared as unsigned, before the cast, so 2^63 becomes INT64_TOP and does not wrap to a
    // negative number.
    return u > static_cast<uint64_t>(INT64_TOP) ? INT64_TOP : static_cast<int64_t>(u);
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // saturating_trunc() would make NaN a 0; answering nullopt lets the caller's fallback apply.
    // Infinities go on and saturate, and -2.7 becomes -2.
    if (std::isnan(d)) return std::nullopt;
    return saturating_trunc(d);
  }
  return std::nullopt;
}

std::optional<double> as_real(const Record& value) {
  if (!value.is_number()) return std::nullopt;
  const double d = value.get<double>();
  // Infinities are refused here along with NaN, unlike in as_int(), so a successful read is
  // finite.
  if (!std::isfinite(d)) return std::nullopt;
  return d;
}

// A number is true unless it is zero, so 0.5 and -1 are true. Texts are not parsed: "true" gives
// nullopt.
std::optional<bool> as_bool(const Record& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) {
    const double d = value.get<double>();
    if (std::isnan(d)) return std::nullopt;
    return d != 0.0;
  }
  return std::nullopt;
}

std::optional<std::string> as_string(const Record& value) {
  if (value.is_string()) return value.get<std::string>();
  return std::nullopt;
}

// Both parts must be finite numbers, or the whole vector is refused. The "__vector2" tag is not
// asked for, so a plain {"x": 1, "y": 2} reads as well.
std::optional<Vector2> as_vector2(const Record& value) {
  if (!value.is_object()) return std::nullopt;
  const Record* x = find(value, "x");
  const Record* y = find(value, "y");
  if (x == nullptr || y == nullptr) return std::nullopt;
  auto xr = as_real(*x);
  auto yr = as_real(*y);
  if (!xr || !yr) return std::nullopt;
  return Vector2{*xr, *yr};
}

std::optional<Color> as_color(const Record& value) {
  if (!value.is_object()) return std::nullopt;
  Color c;
  // Runs parallel to names below; the two lists must keep the same order.
  double* channels[] = {&c.r, &c.g, &c.b};
  const char* names[] = {"r", "g", "b"};
  for (int i = 0; i < 3; ++i) {
    const Record* v = find(value, names[i]);
    if (v == nullptr) return std::nullopt;
    auto d = as_real(*v);
    if (!d) return std::nullopt;
    *channels[i] = *d;
  }
  // Alpha may be missing, which keeps Color's own default, but an alpha that is present and not a
  // finite number, null included, refuses the whole colour.
  if (const Record* a = find(value, "a")) {
    auto d = as_real(*a);
    if (!d) return std::nullopt;
    c.a = *d;
  }
  return c;
}

namespace {
// Convert must return an optional of T. A stored null needs no test of its own, since the as_*
// conversions answer nullopt for it.
template <typename T, typename Convert>
T read_or(const Record& record, std::string_view key, T fallback, Convert convert) {
  const Record* value = find(record, key);
  if (value == nullptr) return fallback;
  auto converted = convert(*value);
  return converted ? *converted : fallback;
}
}  // namespace

int64_t get_int(const Record& record, std::string_view key, int64_t fallback) {
  return read_or(record, key, fallback, as_int);
}

double get_real(const Record& record, std::string_view key, double fallback) {
  return read_or(record, key, fallback, as_real);
}

bool get_bool(const Record& record, std::string_view key, bool fallback) {
  return read_or(record, key, fallback, as_bool);
}

std::string get_string(const Record& record, std::string_view key, std::string_view fallback) {
  // Building a std::string here makes T an owning type; with a string_view as T, the result would
  // point into a local that is gone on return.
  return read_or(record, key, std::string(fallback), as_string);
}

Vector2 get_vector2(const Record& record, std::string_view key, Vector2 fallback) {
  return read_or(record, key, fallback, as_vector2);
}

Color get_color(const Record& record, std::string_view key, Color fallback) {
  return read_or(record, key, fallback, as_color);
}

Record get_object(const Record& record, std::string_view key) {
  const Record* value = find(record, key);
  return value != nullptr && value->is_object() ? *value : Record::object();
}

Record get_array(const Record& record, std::string_view key) {
  const Record* value = find(record, key);
  return value != nullptr && value->is_array() ? *value : Record::array();
}

// The fallback is clamped too: a fallback of -1 with limits 0 and 10 gives 0. std::clamp requires
// lo <= hi.
int64_t get_int_clamped(const Record& record, std::string_view key, int64_t fallback, int64_t lo, int64_t hi) {
  return std::clamp(get_int(record, key, fallback), lo, hi);
}

double get_real_clamped(const Record& record, std::string_view key, double fallback, double lo, double hi) {
  return std::clamp(get_real(record, key, fallback), lo, hi);
}

Record from_vector2(Vector2 v) {
  Record out = Record::object();
  out["__vector2"] = true;
  // JSON has no NaN or infinity and dump() writes them as null, which as_vector2() would refuse on
  // the next read; 0.0 keeps the vector readable.
  out["x"] = std::isfinite(v.x) ? v.x : 0.0;
  out["y"] = std::isfinite(v.y) ? v.y : 0.0;
  return out;
}

Record from_color(Color c) {
  Record out = Record::object();
  out["__color"] = true;
  out["r"] = std::isfinite(c.r) ? c.r : 0.0;
  out["g"] = std::isfinite(c.g) ? c.g : 0.0;
  out["b"] = std::isfinite(c.b) ? c.b : 0.0;
  // A broken alpha becomes 1.0, unlike the channels, which become 0.0.
  out["a"] = std::isfinite(c.a) ? c.a : 1.0;
  return out;
}

// The record must be an object, or null, which turns into one; on other kinds operator[] throws.
// An existing value under the key is replaced.
void set_vector2(Record& record, std::string_view key, Vector2 v) { record[std::string(key)] = from_vector2(v); }

void set_color(Record& record, std::string_view key, Color c) { record[std::string(key)] = from_color(c); }

std::string to_text(const Record& value) {
  // Texts are taken out before dump(), which would add quotes and escapes.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) return format_number(value.get<double>());
  if (value.is_null()) return "";
  return value.dump();
}

std::vector<std::string> to_text_list(const Record& value) {
  std::vector<std::string> out;
  if (!value.is_array()) return out;
  for (const Record& item : value) {
    // Reals go through dump() here and not format_number(), so 2.0 stays "2.0". An empty nested
    // list is kept as "[]"; only nulls and empty texts end up empty and are dropped.
    std::string text = item.is_string() ? item.get<std::string>() : (item.is_null() ? "" : item.dump());
    if (!text.empty()) out.push_back(std::move(text));
  }
  return out;
}

}  // namespace aq::rec
