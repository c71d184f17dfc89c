/*
 * Returns the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty, following the POSIX
 * precedence.
 */
#include "platform/system_locale.hpp"

#include <cstdlib>

namespace aq {

std::string system_locale_name() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return "";
}

}  // namespace aq
