/*
 * Link opening and locale lookup over SDL and the base helpers, where open_link passes its text
 * through is_openable_link before SDL gets it.
 */
#include "engine/platform/os_queries.hpp"

#include <SDL.h>

#include <cctype>

#include "base/log.hpp"
#include "base/system_locale.hpp"

namespace aq::os {

namespace {

// Only text is lowered, so prefix must already be in lower case to match.
bool starts_with_nocase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool is_openable_link(std::string_view url) {
  const bool web = starts_with_nocase(url, "https://") || starts_with_nocase(url, "http://");
  if (!web) return false;
  const size_t host = url.find("//") + 2;
  if (host >= url.size() || url[host] == '/') return false;
  for (char ch : url) {
    if (static_cast<unsigned char>(ch) <= 0x20 || ch == 0x7F) return false;
  }
  return true;
}

bool open_link(std::string_view url) {
  if (!is_openable_link(url)) {
    log::warn("Os", "refused to open a link that is not http or https");
    return false;
  }
  if (SDL_OpenURL(std::string(url).c_str()) == 0) return true;
  log::warn("Os", std::string("could not open a link: ") + SDL_GetError());
  return false;
}

std::string system_language() {
  const std::string code = language_code(system_locale_name());
  // A code of another length, such as three letters, gives an empty string.
  return code.size() == 2 ? code : std::string{};
}

bool is_debug_build() { return log::is_debug_build(); }

}  // namespace aq::os
