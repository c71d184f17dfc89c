#pragma once
// Reads one translation or phrase table: a flat JSON object of dotted key to value. A missing
// file is an empty table; an unreadable file or one whose root is no object warns and gives an
// empty table.

#include <string>

#include "base/record.hpp"

namespace aq {

Record read_localization_table(const std::string& path);

}  // namespace aq
