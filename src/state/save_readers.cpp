/*
 * Turns loosely typed Records from a save into plain C++ values or rebuilt Records, replacing or
 * dropping what does not fit instead of reporting an error. Numbers pass through to_int or
 * place_id, which share one magnitude limit, and the container readers build on those two and on
 * distinct_texts. The functions share no state, so they can be called in any order.
 */
#include "state/save_readers.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "base/number_format.hpp"
#include "state/game_state_constants.hpp"

namespace aq {

namespace {
std::string trimmed(const std::string& text) {
  const char* blanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
}  // namespace

std::optional<int64_t> SaveReaders::to_int(const Record& value) {
  if (!value.is_number()) return std::nullopt;
  const double d = value.get<double>();
  // NaN compares false with the limit, so the finite test is needed beside it. Both must come
  // before the cast below, which is undefined for a double outside the int64_t range.
  if (!std::isfinite(d) || std::fabs(d) > LARGEST_SAFE_INTEGER) return std::nullopt;
  if (value.is_number_integer()) return rec::as_int(value);
  // The cast drops the fraction: 3.9 gives 3 and -0.5 gives 0.
  return static_cast<int64_t>(d);
}

int64_t SaveReaders::read_int(const Record& record, const char* key, int64_t fallback) {
  const Record* value = rec::find(record, key);
  if (value == nullptr) return fallback;
  return to_int(*value).value_or(fallback);
}

std::optional<int64_t> SaveReaders::place_id(const std::string& key) {
  double number = 0.0;
  if (!parse_number(key, number) || !std::isfinite(number) || std::fabs(number) > LARGEST_SAFE_INTEGER) {
    return std::nullopt;
  }
  return static_cast<int64_t>(number);
}

std::vector<std::string> SaveReaders::distinct_texts(const Record& value, bool trim) {
  std::vector<std::string> out;
  if (!value.is_array()) return out;
  std::unordered_set<std::string> seen;
  for (const Record& item : value) {
    std::string text = trim ? trimmed(rec::to_text(item)) : rec::to_text(item);
    // The first occurrence keeps its position and later equals are dropped. With trim, " a" and
    // "a" collapse into one entry; without it both stay.
    if (!text.empty() && seen.insert(text).second) out.push_back(std::move(text));
  }
  return out;
}

std::vector<std::string> SaveReaders::read_string_array(const Record& value) { return distinct_texts(value, false); }

std::vector<std::string> SaveReaders::normalize_string_id_array(const Record& value) {
  return distinct_texts(value, true);
}

std::map<int, bool> SaveReaders::read_int_key_bool_dict(const Record& value) {
  std::map<int, bool> out;
  // Every slot is seeded first, so callers find all SLOT_COUNT keys even when the value is not an
  // object.
  for (int i = 0; i < SLOT_COUNT; ++i) out[i] = false;
  if (!value.is_object()) return out;
  for (auto it = value.begin(); it != value.end(); ++it) {
    const auto id = place_id(it.key());
    // Keys outside the slots are ignored. If two keys read as the same number, the later one
    // overwrites the earlier.
    if (id && *id >= 0 && *id < SLOT_COUNT) out[static_cast<int>(*id)] = rec::as_bool(it.value()).value_or(false);
  }
  return out;
}

std::map<int, std::string> SaveReaders::read_int_key_string_dict(const Record& value) {
  std::map<int, std::string> out;
  for (int i = 0; i < SLOT_COUNT; ++i) out[i] = "";
  if (!value.is_object()) return out;
  for (auto it = value.begin(); it != value.end(); ++it) {
    const auto id = place_id(it.key());
    if (id && *id >= 0 && *id < SLOT_COUNT) out[static_cast<int>(*id)] = rec::to_text(it.value());
  }
  return out;
}

Record SaveReaders::read_string_key_bool_dict(const Record& value) {
  Record out = Record::object();
  if (!value.is_object()) return out;
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (!it.key().empty()) append_new_member(out, it.key(), rec::as_bool(it.value()).value_or(false));
  }
  return out;
}

Record SaveReaders::read_string_key_int_dict(const Record& value) {
  Record out = Record::object();
  if (!value.is_object()) return out;
  for (auto it = value.begin(); it != value.end(); ++it) {
    // Non-numbers and negatives become 0, and zero counts are left out: 2.9 is stored as 2, while
    // -1 disappears.
    const int64_t count = std::max<int64_t>(to_int(it.value()).value_or(0), 0);
    if (!it.key().empty() && count > 0) append_new_member(out, it.key(), count);
  }
  return out;
}

Record SaveReaders::to_list(const std::vector<std::string>& items) {
  Record out = Record::array();
  for (const auto& item : items) out.push_back(item);
  return out;
}

void SaveReaders::append_new_member(Record& object, const std::string& key, Record value) {
  // The cast reaches the sequence beneath the object, whose emplace_back does no key lookup.
  // Passing a key already present would leave two members of that name.
  auto& members = static_cast<Record::object_t::Container&>(object.get_ref<Record::object_t&>());
  members.emplace_back(key, std::move(value));
}

}  // namespace aq
