/*
 * Wraps the room's text lookups so that a missing text comes back empty instead of as its key. An
 * empty key skips the lookup and gives the fallback.
 */
#include "notices/notice_text.hpp"

#include "base/text_lookup.hpp"
#include "room/room_services.hpp"

namespace aq::notice_text {

std::string t_or_blank(std::string_view key, std::string_view fallback) {
  if (key.empty()) return std::string(fallback);
  std::string text = room::t(key, fallback);
  // Only without a fallback does a result equal to the key count as missing.
  return fallback.empty() && text == key ? std::string() : text;
}

std::string tf_or_blank(std::string_view key, const Record& values, std::string_view fallback) {
  // No lookup runs here, so the placeholders of the fallback are filled in directly.
  if (key.empty()) return fill_placeholders(std::string(fallback), values);
  std::string text = room::tf(key, values, fallback);
  return fallback.empty() && text == key ? std::string() : text;
}

}  // namespace aq::notice_text
