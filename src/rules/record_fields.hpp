#pragma once
// Conversions the normalizers apply to a present value: a stored value of another type is turned
// into the wanted one where it can be, and a missing or unconvertible one takes the default.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/record.hpp"

namespace aq::fields {

// The value's text form when present (a number or flag in its text form), else the fallback.
std::string text(const Record& record, std::string_view key, std::string_view fallback);
// An integer when the value is a number, a flag or a numeric text; else the fallback.
int64_t integer(const Record& record, std::string_view key, int64_t fallback);
// A real when the value is a number, a flag or a numeric text; else the fallback.
double real(const Record& record, std::string_view key, double fallback);
// A flag when the value is a flag, a number or a text ("" and "false" are false); else the fallback.
bool flag(const Record& record, std::string_view key, bool fallback);

// Sets the key only when the record lacks it.
void set_if_missing(Record& record, std::string_view key, const Record& value);

// Number of entries of a list value; 0 when missing or not a list.
size_t list_size(const Record& record, std::string_view key);

}  // namespace aq::fields
