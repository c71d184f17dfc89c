#pragma once
// Reads one translation or phrase table: a flat JSON object of dotted key to value. A missing,
// unreadable or malformed file warns, naming it, and gives an empty table, so lookups end at
// the callers' built-in texts. Values that are neither a text nor a list of texts are kept (they
// read in their text form) but warned about, with the first such key and their count.

#include <string>

#include "base/record.hpp"

namespace aq {

Record read_localization_table(const std::string& path);

}  // namespace aq
