/*
 * Takes the first variable that is set and not empty; a C or POSIX value there ends the search
 * with "".
 */
#include "state/language_sources.hpp"

#include <cstdlib>

namespace aq {

std::string system_locale_name() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    const std::string text = value;
    if (text == "C" || text == "POSIX" || text.rfind("C.", 0) == 0) return "";
    return text;
  }
  return "";
}

}  // namespace aq
