/*
 * Asks the environment for the system's locale and cuts locale names down to their language.
 */
#include "base/system_locale.hpp"

#include <cstdlib>

namespace aq {

std::string system_locale_name() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, so the next one is asked.
    if (value == nullptr || *value == '\0') continue;
    const std::string text = value;
    // A plain locale ends the search: LC_ALL=C gives "" even when LANG is de_DE.UTF-8.
    if (text == "C" || text == "POSIX" || text.rfind("C.", 0) == 0) return "";
    return text;
  }
  return "";
}

std::string language_before_region(std::string_view id) {
  std::string text;
  for (char c : id) {
    if (c == '-' || c == '_') break;
    // Only ASCII letters are lowered, whatever the process locale.
    text.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  }
  return text;
}

std::string language_part(std::string_view id) {
  // A locale name's encoding (".UTF-8") and modifier ("@euro") are not part of its language.
  return language_before_region(id.substr(0, id.find_first_of(".@")));
}

std::string language_code(std::string_view id) { return language_part(id).substr(0, 2); }

}  // namespace aq
