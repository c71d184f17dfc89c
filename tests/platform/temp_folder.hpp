#pragma once
// A fresh folder for one test's files, removed with the object.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace aq::test {

class TempFolder {
public:
  TempFolder() {
    std::random_device device;
    path_ = std::filesystem::temp_directory_path() / ("aq_platform_" + std::to_string(device()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string path() const { return path_.string(); }
  // Writes `text` to a file under the folder, creating its parent folders.
  std::string write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
  }

private:
  std::filesystem::path path_;
};

}  // namespace aq::test
