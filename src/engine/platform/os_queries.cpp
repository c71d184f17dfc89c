#include "engine/platform/os_queries.hpp"

#include <SDL.h>

#include <cctype>

#include "base/log.hpp"

namespace aq::os {

namespace {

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
  if (host >= url.size()) return false;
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
  return SDL_OpenURL(std::string(url).c_str()) == 0;
}

std::string system_language() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string language;
  if (locales != nullptr && locales[0].language != nullptr) {
    for (const char* c = locales[0].language; *c != '\0' && language.size() < 2; ++c) {
      language.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*c))));
    }
  }
  SDL_free(locales);
  return language.size() == 2 ? language : std::string{};
}

bool has_touchscreen() { return SDL_GetNumTouchDevices() > 0; }

bool is_debug_build() { return log::is_debug_build(); }

}  // namespace aq::os
