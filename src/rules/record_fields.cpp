/*
 * Reads record fields leniently, so that a value stored under another type still gives a usable
 * result. Each reader finds the key first and returns the fallback when it is absent; integer and
 * real then share one numeric conversion.
 */
#include "rules/record_fields.hpp"

#include "base/number_format.hpp"
#include "base/saturating.hpp"

namespace aq::fields {

std::string text(const Record& record, std::string_view key, std::string_view fallback) {
  const Record* value = rec::find(record, key);
  if (value == nullptr) return std::string(fallback);
  return rec::to_text(*value);
}

namespace {
std::optional<double> numeric(const Record& value) {
  // Real numbers are tried first, then flags as 1 or 0, then text that parses as a number;
  // anything else gives no value.
  if (auto r = rec::as_real(value)) return r;
  if (value.is_boolean()) return value.get<bool>() ? 1.0 : 0.0;
  if (value.is_string()) {
    double parsed = 0.0;
    if (parse_number(value.get<std::string>(), parsed)) return parsed;
  }
  return std::nullopt;
}
}  // namespace

int64_t integer(const Record& record, std::string_view key, int64_t fallback) {
  const Record* value = rec::find(record, key);
  if (value == nullptr) return fallback;
  // Integers are taken directly, because going through a double would lose exactness above 2^53.
  if (auto i = rec::as_int(*value)) return *i;
  if (auto d = numeric(*value)) return saturating_trunc(*d, fallback);
  return fallback;
}

double real(const Record& record, std::string_view key, double fallback) {
  const Record* value = rec::find(record, key);
  if (value == nullptr) return fallback;
  auto d = numeric(*value);
  return d ? *d : fallback;
}

bool flag(const Record& record, std::string_view key, bool fallback) {
  const Record* value = rec::find(record, key);
  if (value == nullptr) return fallback;
  if (auto b = rec::as_bool(*value)) return *b;
  if (value->is_string()) {
    const std::string& s = value->get_ref<const std::string&>();
    // Only the empty text and the exact text "false" count as false, so "0" and "False" are both
    // true.
    return !(s.empty() || s == "false");
  }
  return fallback;
}

void set_if_missing(Record& record, std::string_view key, const Record& value) {
  if (!rec::has(record, key)) record[std::string(key)] = value;
}

size_t list_size(const Record& record, std::string_view key) {
  const Record* value = rec::find(record, key);
  return value != nullptr && value->is_array() ? value->size() : 0;
}

}  // namespace aq::fields
