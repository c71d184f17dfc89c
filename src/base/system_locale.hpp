#pragma once
// The system's locale and the language in locale-like ids, for every layer that asks which
// language the player's system speaks.

#include <string>
#include <string_view>

namespace aq {

// The system locale's name as the environment gives it (LC_ALL, LC_MESSAGES, LANG), "" if none
// or the plain "C" / "POSIX" locale.
std::string system_locale_name();
// Lower case, "_" read as "-", the part before the first "-"; nothing else is cut off:
// "EN_us" -> "en", "en.UTF-8" -> "en.utf".
std::string language_before_region(std::string_view id);
// The same after dropping a locale name's encoding and modifier: "de.UTF-8" -> "de",
// "es@euro" -> "es".
std::string language_part(std::string_view id);
// The first two characters of language_part(): "tr_TR.UTF-8" -> "tr".
std::string language_code(std::string_view id);

}  // namespace aq
