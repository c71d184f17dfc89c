#pragma once
// Asset paths written as string literals in the game's sources; format patterns (with %) and
// folders are left out, they are checked through the concrete names they expand to.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "base/paths.hpp"

namespace aq::test {

// The "assets/....<extension>" literals of src/ (extension without its dot: "png", "ttf").
inline std::set<std::string> asset_paths_named_in_sources(const std::string& extension) {
  namespace fs = std::filesystem;
  std::set<std::string> out;
  const std::regex literal("\"(assets/[^\"%]*\\." + extension + ")\"");
  const fs::path src = fs::path(resource_root()) / "src";
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) out.insert((*it)[1]);
  }
  return out;
}

}  // namespace aq::test
