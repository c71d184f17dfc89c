#pragma once
// Shared helpers of the state tests: a temporary data folder and a captured log.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/log.hpp"

namespace aq::testing_support {

// A fresh folder under the system's temporary directory, removed with its files afterwards.
class TempFolder {
public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "aq_state_XXXXXX").string();
    path_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
  std::string path_;
};

// Collects log lines for the lifetime of the object.
class LogCapture {
public:
  LogCapture() {
    log::set_sink([this](LogLevel level, const std::string& line) {
      if (level >= LogLevel::Warning) warnings.push_back(line);
    });
  }
  ~LogCapture() { log::set_sink({}); }
  bool warned(const std::string& part) const {
    for (const auto& line : warnings) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::string> warnings;
};

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& text);
std::vector<std::string> list_folder(const std::string& path);

}  // namespace aq::testing_support
