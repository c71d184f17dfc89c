#pragma once
// Typed readers for values loaded from the save file. Each returns a new value and never fails:
// a wrong kind gives the empty result, and a number that is not a sane integer gives the default.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/record.hpp"

namespace aq {

class SaveReaders {
public:
  // Integers beyond this magnitude are not whole numbers a real can hold exactly.
  static constexpr double LARGEST_SAFE_INTEGER = 9007199254740992.0;

  // A number as an integer, the fraction cut toward zero; nothing for other kinds, non-finite
  // values and magnitudes beyond LARGEST_SAFE_INTEGER.
  static std::optional<int64_t> to_int(const Record& value);
  // The key's integer, or the fallback when it is missing or not a sane integer.
  static int64_t read_int(const Record& record, const char* key, int64_t fallback);
  // A place key ("0".."3"), read as a whole number; nothing when it is not one.
  static std::optional<int64_t> place_id(const std::string& key);

  static std::vector<std::string> read_string_array(const Record& value);
  static std::vector<std::string> normalize_string_id_array(const Record& value);
  static std::map<int, bool> read_int_key_bool_dict(const Record& value);
  static std::map<int, std::string> read_int_key_string_dict(const Record& value);
  static Record read_string_key_bool_dict(const Record& value);
  static Record read_string_key_int_dict(const Record& value);

  static Record to_list(const std::vector<std::string>& items);
  // Adds a member without looking for the key first (the record's own insertion searches every
  // member, which makes wide objects quadratic); only for a key known to be new.
  static void append_new_member(Record& object, const std::string& key, Record value);

private:
  static std::vector<std::string> distinct_texts(const Record& value, bool trim);
};

}  // namespace aq
