#pragma once
// Language ids: the four the game speaks, and any locale-like id reduced to one of them.

#include <array>
#include <string>
#include <string_view>

#include "base/system_locale.hpp"

namespace aq {

inline constexpr std::array<std::string_view, 4> SUPPORTED_LANGUAGES{"ru", "en", "es", "tr"};
inline constexpr std::string_view FALLBACK_LANGUAGE = "ru";

bool is_supported_language(std::string_view id);
// Lower case, "_" read as "-", the part before the first "-" ("EN_us" -> "en"), then the
// fallback "ru" for anything the game does not speak.
std::string normalize_language_id(std::string_view id);

}  // namespace aq
