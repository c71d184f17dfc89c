#pragma once
// Language ids: the four the game speaks, and reducing any locale-like id to its language.

#include <array>
#include <string>
#include <string_view>

namespace aq {

inline constexpr std::array<std::string_view, 4> SUPPORTED_LANGUAGES{"ru", "en", "es", "tr"};
inline constexpr std::string_view FALLBACK_LANGUAGE = "ru";

bool is_supported_language(std::string_view id);
// Lower case, "_" as "-", the part before the first "-": "EN_us" -> "en".
std::string language_part(std::string_view id);
// language_part(), then the fallback "ru" for anything the game does not speak.
std::string normalize_language_id(std::string_view id);
// The first two characters of language_part(): what the portal and the system locale give.
std::string language_code(std::string_view id);

}  // namespace aq
