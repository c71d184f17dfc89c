/*
 * Makes itself the log's sink and stores the lines for a test to compare or search. The destructor
 * sets an empty sink, not the one before it, so two captures must not overlap.
 */
#pragma once
// Collects the log lines written while it lives.

#include <algorithm>
#include <string>
#include <vector>

#include "base/log.hpp"

namespace aq::test {

class LogCapture {
public:
  LogCapture() {
    log::set_sink([this](LogLevel, const std::string& line) { lines_.push_back(line); });
  }
  ~LogCapture() { log::set_sink({}); }
  // The sink holds this object's address; a copy would receive no lines, and its end would cut off
  // the original.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& part) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
  void clear() { lines_.clear(); }

private:
  std::vector<std::string> lines_;
};

}  // namespace aq::test
