#pragma once
// Text lookups of the notice windows where a text has no built-in fallback: a key that no table
// holds gives an empty text instead of the key itself, so a player never reads a raw key.

#include <string>
#include <string_view>

#include "base/record.hpp"

namespace aq::notice_text {

// The key's text, else the fallback; empty when neither a table nor the fallback has one.
std::string t_or_blank(std::string_view key, std::string_view fallback = "");
std::string tf_or_blank(std::string_view key, const Record& values, std::string_view fallback = "");

}  // namespace aq::notice_text
