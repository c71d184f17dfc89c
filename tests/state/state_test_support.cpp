/*
 * Reads and writes whole files in binary, so that bytes compare exactly, and lists a folder's
 * names; a path that cannot be opened gives an empty text or an empty list.
 */
#include "state/state_test_support.hpp"

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace aq::testing_support {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

std::vector<std::string> list_folder(const std::string& path) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(path.c_str())) {
    while (dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
  }
  // readdir promises no order; sorting lets tests pick names by index.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace aq::testing_support
