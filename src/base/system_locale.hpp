#pragma once
// The system's locale and the language in locale-like ids, for every layer that asks which
// language the player's system speaks.

#include <string>
#include <string_view>

namespace aq {

// The system locale's name as the environment gives it (LC_ALL, LC_MESSAGES, LANG), "" if none
// or the plain "C" / "POSIX" locale.
std::string system_locale_name();
// Without encoding and modifier, lower case, "_" read as "-", the part before the first "-":
// "EN_us" -> "en", "de.UTF-8" -> "de", "es@euro" -> "es".
std::string language_part(std::string_view id);
// The first two characters of language_part(): "tr_TR.UTF-8" -> "tr".
std::string language_code(std::string_view id);

}  // namespace aq
