/*
 * Matches ids exactly against the supported list, after cutting off the region.
 */
#include "platform/language_id.hpp"

#include <algorithm>

namespace aq {

bool is_supported_language(std::string_view id) {
  return std::find(SUPPORTED_LANGUAGES.begin(), SUPPORTED_LANGUAGES.end(), id) != SUPPORTED_LANGUAGES.end();
}

// "de-AT" becomes "de", which is not listed, so the answer is "ru".
std::string normalize_language_id(std::string_view id) {
  std::string part = language_before_region(id);
  return is_supported_language(part) ? part : std::string(FALLBACK_LANGUAGE);
}

}  // namespace aq
