#include "platform/language_id.hpp"

#include <algorithm>

namespace aq {

bool is_supported_language(std::string_view id) {
  return std::find(SUPPORTED_LANGUAGES.begin(), SUPPORTED_LANGUAGES.end(), id) != SUPPORTED_LANGUAGES.end();
}

std::string language_part(std::string_view id) {
  std::string text;
  for (char c : id) {
    if (c == '_') c = '-';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    text.push_back(c);
  }
  const size_t dash = text.find('-');
  if (dash != std::string::npos) text.resize(dash);
  return text;
}

std::string normalize_language_id(std::string_view id) {
  std::string part = language_part(id);
  return is_supported_language(part) ? part : std::string(FALLBACK_LANGUAGE);
}

std::string language_code(std::string_view id) { return language_part(id).substr(0, 2); }

}  // namespace aq
