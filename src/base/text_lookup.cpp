/*
 * Fills {name} tokens in a text, one key at a time in the record's order.
 */
#include "base/text_lookup.hpp"

namespace aq {

std::string fill_placeholders(std::string text, const Record& values) {
  if (!values.is_object()) return text;
  for (auto it = values.begin(); it != values.end(); ++it) {
    const std::string token = "{" + it.key() + "}";
    const std::string replacement = rec::to_text(it.value());
    // Searching resumes behind the inserted text, so a value containing its own token cannot loop
    // forever.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + replacement.size())) {
      text.replace(at, token.size(), replacement);
    }
  }
  return text;
}

}  // namespace aq
