#pragma once
// A path under the system's temporary folder that no other test process uses at the same time,
// so that parallel test runs (and a sanitizer build beside a plain one) never share a file.

#include <atomic>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace aq::test {

inline std::filesystem::path unique_temp_path(const std::string& name) {
  static std::atomic<int> counter{0};
  const std::string unique = std::to_string(::getpid()) + "_" + std::to_string(counter++) + "_" + name;
  return std::filesystem::temp_directory_path() / unique;
}

}  // namespace aq::test
