#include "platform/language_id.hpp"

#include <algorithm>

namespace aq {

namespace {

// Lower case, "_" read as "-", the part before the first "-"; nothing else is cut off.
std::string language_before_region(std::string_view id) {
  std::string text;
  for (char c : id) {
    if (c == '-' || c == '_') break;
    text.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  }
  return text;
}

}  // namespace

bool is_supported_language(std::string_view id) {
  return std::find(SUPPORTED_LANGUAGES.begin(), SUPPORTED_LANGUAGES.end(), id) != SUPPORTED_LANGUAGES.end();
}

std::string normalize_language_id(std::string_view id) {
  std::string part = language_before_region(id);
  return is_supported_language(part) ? part : std::string(FALLBACK_LANGUAGE);
}

}  // namespace aq
