#pragma once
// Questions and requests to the operating system: opening a link in the browser, the system
// locale's language, touch screens, and whether this is a debug build.

#include <string>
#include <string_view>

namespace aq::os {

// True for an http:// or https:// address without spaces or control characters.
bool is_openable_link(std::string_view url);
// Opens the link in the system browser; false when refused or it could not be opened.
bool open_link(std::string_view url);
// The two-letter lower-case language of the user's first preferred locale ("ru"), or "".
std::string system_language();
bool has_touchscreen();
bool is_debug_build();

}  // namespace aq::os
