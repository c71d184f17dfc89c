#pragma once
// The save file's text form: records to tab-indented JSON with every object's members in key
// order, and JSON text back to records with vectors and colours in their tagged form.
//
// Reading is defensive: a number too large for a real reads as null (so its key falls back to
// its default), nesting deeper than any save holds is refused, and every number comes back as
// a real. Writing never emits a non-finite number.

#include <string>

#include "base/record.hpp"

namespace aq {

// Objects with their members in key order, as the file lists them.
using SortedJson = nlohmann::json;

struct DecodeResult {
  bool ok = false;
  Record value;
  std::string error;
};

class SaveCodec {
public:
  static constexpr int MAX_DEPTH = 64;

  static std::string encode(const Record& value);
  static DecodeResult decode(const std::string& text);

  // Replaces number tokens whose magnitude overflows a double by null; false when the text
  // nests deeper than MAX_DEPTH.
  static bool tame_numbers(const std::string& text, std::string& out);
  // Numbers to reals and tagged objects to their exact tagged form, recursively.
  static Record read_value(const SortedJson& value);
};

}  // namespace aq
