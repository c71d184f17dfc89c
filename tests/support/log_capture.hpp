#pragma once
// Collects the log lines written while it lives: every line, and the warnings and errors apart.

#include <algorithm>
#include <string>
#include <vector>

#include "base/log.hpp"

namespace aq::test {

class LogCapture {
public:
  LogCapture() {
    log::set_sink([this](LogLevel level, const std::string& line) {
      lines_.push_back(line);
      if (level >= LogLevel::Warning) warnings.push_back(line);
    });
  }
  ~LogCapture() { log::set_sink({}); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // Whether any line, or any warning, holds `part`.
  bool contains(const std::string& part) const { return holds(lines_, part); }
  bool warned(const std::string& part) const { return holds(warnings, part); }
  void clear() {
    lines_.clear();
    warnings.clear();
  }

  std::vector<std::string> warnings;

private:
  static bool holds(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
  std::vector<std::string> lines_;
};

}  // namespace aq::test
