#pragma once
// Questions and requests to the operating system: opening a link in the browser, the system
// locale's language and whether this is a debug build.

#include <string>
#include <string_view>

namespace aq::os {

// True for an http:// or https:// address with a host and without spaces or control characters.
bool is_openable_link(std::string_view url);
// Opens the link in the system browser; false (warned) when refused or it could not be opened.
bool open_link(std::string_view url);
// The two-letter lower-case language of the system locale ("ru"), or "" (see base/system_locale.hpp).
std::string system_language();
bool is_debug_build();

}  // namespace aq::os
