#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/log.hpp"

namespace aq {
namespace {

// Collects warnings until it goes; each one is a fresh destination for the log.
struct WarningSink {
  std::vector<std::string> lines;
  WarningSink() {
    log::set_sink([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Warning) lines.push_back(line);
    });
  }
  ~WarningSink() { log::set_sink({}); }
};

TEST(Log, a_once_only_warning_reaches_each_destination_once) {
  {
    WarningSink first;
    log::warn_once("Cup", "too many fish");
    log::warn_once("Cup", "too many fish");
    log::warn_once("Jar", "too many fish");  // another tag is another warning
    EXPECT_EQ(first.lines, (std::vector<std::string>{"[Cup] too many fish", "[Jar] too many fish"}));
  }
  WarningSink second;
  log::warn_once("Cup", "too many fish");
  log::warn_once("Cup", "too many fish");
  EXPECT_EQ(second.lines, std::vector<std::string>{"[Cup] too many fish"});
}

}  // namespace
}  // namespace aq
