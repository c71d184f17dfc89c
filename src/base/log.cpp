/*
 * Builds log lines and sends them to the installed sink or, without one, to the console. Tagged
 * messages are put together in write and passed to write_line, which the whole-line variants call
 * directly. One channel holds the sink, the warnings already given and the mutex that guards both.
 */
#include "base/log.hpp"

#include <cstdio>
#include <mutex>
#include <set>

namespace aq::log {

namespace {
// The log is the one process-wide channel: its sink and the warned-once set live here.
struct LogChannel {
  std::mutex mutex;
  Sink sink;
  std::set<std::string> warned;
};

LogChannel& channel() {
  // Built on first use, so logging also works while other static objects are still being
  // constructed.
  static LogChannel instance;
  return instance;
}

const char* level_name(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "";
}

void write_line(LogLevel level, const std::string& line) {
  LogChannel& ch = channel();
  std::lock_guard<std::mutex> lock(ch.mutex);
  if (ch.sink) {
    // Runs with the mutex held, and that mutex is not recursive, so a sink must not log or call
    // set_sink itself.
    ch.sink(level, line);
    return;
  }
  // Relies on the order of LogLevel: Warning and Error go to stderr with the level added, as in
  // "[Save] failed (error)".
  FILE* out = level >= LogLevel::Warning ? stderr : stdout;
  if (level >= LogLevel::Warning) {
    std::fprintf(out, "%s (%s)\n", line.c_str(), level_name(level));
  } else {
    std::fprintf(out, "%s\n", line.c_str());
  }
  std::fflush(out);
}

void write(LogLevel level, std::string_view tag, std::string_view message) {
  std::string line;
  line.reserve(tag.size() + message.size() + 3);
  line.append("[").append(tag).append("] ").append(message);
  write_line(level, line);
}
}  // namespace

bool is_debug_build() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

void info(std::string_view tag, std::string_view message) { write(LogLevel::Info, tag, message); }
void warn(std::string_view tag, std::string_view message) { write(LogLevel::Warning, tag, message); }
void warn_line(std::string_view line) { write_line(LogLevel::Warning, std::string(line)); }
void error(std::string_view tag, std::string_view message) { write(LogLevel::Error, tag, message); }
void error_line(std::string_view line) { write_line(LogLevel::Error, std::string(line)); }

void debug(std::string_view tag, std::string_view message) {
  if (is_debug_build()) write(LogLevel::Debug, tag, message);
}

void warn_once(std::string_view tag, std::string_view message) {
  std::string key;
  // The newline keeps pairs apart that would otherwise join alike, such as "ab" with "c" and "a"
  // with "bc".
  key.append(tag).append("\n").append(message);
  {
    // The lock covers only this block, because warn takes the same mutex again in write_line.
    LogChannel& ch = channel();
    std::lock_guard<std::mutex> lock(ch.mutex);
    if (!ch.warned.insert(key).second) return;
  }
  warn(tag, message);
}

void set_sink(Sink sink) {
  LogChannel& ch = channel();
  std::lock_guard<std::mutex> lock(ch.mutex);
  ch.sink = std::move(sink);
  // A new destination has seen none of the once-only warnings yet.
  ch.warned.clear();
}

}  // namespace aq::log
