#pragma once
// Console logging as lines with a bracketed tag: "[SaveFile] could not write ...", or for the
// few services whose lines begin with their own name, a whole line given as it is.
// Debug lines are printed only in debug builds; warn_once prints a given line once per run.

#include <functional>
#include <string>
#include <string_view>

namespace aq {

enum class LogLevel { Debug, Info, Warning, Error };

namespace log {

void info(std::string_view tag, std::string_view message);
void warn(std::string_view tag, std::string_view message);
void error(std::string_view tag, std::string_view message);
void debug(std::string_view tag, std::string_view message);
// Warns with `line` as it is, without a bracketed tag.
void warn_line(std::string_view line);
// Reports an error with `line` as it is, without a bracketed tag.
void error_line(std::string_view line);
// Warns only the first time this tag and message appear in the run.
void warn_once(std::string_view tag, std::string_view message);

// True in builds made without NDEBUG.
bool is_debug_build();

// Routes lines elsewhere (tests capture them); an empty function restores the console.
// Either way the once-only warnings start afresh, so each destination sees their first line.
using Sink = std::function<void(LogLevel, const std::string& line)>;
void set_sink(Sink sink);

}  // namespace log
}  // namespace aq
