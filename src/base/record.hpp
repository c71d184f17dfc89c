#pragma once
// The game's record type and the typed accessors every rule reads it through.
//
// Records keep keys they do not know, keep insertion order and tell a missing key from an
// empty value. Reads never throw: a missing key, null or a wrong type gives the default; an
// integer read of a real cuts toward zero and saturates, so no stored number, however odd,
// becomes undefined behaviour.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/color.hpp"
#include "base/vector2.hpp"

namespace aq {

using Record = nlohmann::ordered_json;

namespace rec {

// A fresh empty object and a fresh empty list.
Record object();
Record array();

// True when the record is an object holding the key (whatever its value, null included).
bool has(const Record& record, std::string_view key);
// True when the key is missing, null, an empty text, an empty list or an empty object.
bool is_blank(const Record& record, std::string_view key);

// The stored value or nullptr when the record is not an object or lacks the key.
const Record* find(const Record& record, std::string_view key);

// Value conversions, usable on any value (not only on a key of a record).
std::optional<int64_t> as_int(const Record& value);
std::optional<double> as_real(const Record& value);
std::optional<bool> as_bool(const Record& value);
std::optional<std::string> as_string(const Record& value);
std::optional<Vector2> as_vector2(const Record& value);
std::optional<Color> as_color(const Record& value);

// Keyed reads with a default for a missing key, null or a wrong type.
int64_t get_int(const Record& record, std::string_view key, int64_t fallback = 0);
double get_real(const Record& record, std::string_view key, double fallback = 0.0);
bool get_bool(const Record& record, std::string_view key, bool fallback = false);
std::string get_string(const Record& record, std::string_view key, std::string_view fallback = "");
Vector2 get_vector2(const Record& record, std::string_view key, Vector2 fallback = {});
Color get_color(const Record& record, std::string_view key, Color fallback = {});
// A copy of a nested object or list; an empty one of that kind when missing or mistyped.
Record get_object(const Record& record, std::string_view key);
Record get_array(const Record& record, std::string_view key);

// Integer read clamped into [lo, hi].
int64_t get_int_clamped(const Record& record, std::string_view key, int64_t fallback, int64_t lo, int64_t hi);
// Real read clamped into [lo, hi].
double get_real_clamped(const Record& record, std::string_view key, double fallback, double lo, double hi);

// The tagged forms the save file uses for vectors and colours.
Record from_vector2(Vector2 v);
Record from_color(Color c);
void set_vector2(Record& record, std::string_view key, Vector2 v);
void set_color(Record& record, std::string_view key, Color c);

// The text form of any value: texts as they are, whole reals without a fraction, others as JSON.
std::string to_text(const Record& value);
// A list as texts (non-texts in their JSON form), empty ones and nulls dropped; anything that is
// not a list is an empty list.
std::vector<std::string> to_text_list(const Record& value);

// A deep copy; records are values, so this only names the intent at the call site.
inline Record deep_copy(const Record& record) { return record; }

}  // namespace rec
}  // namespace aq
