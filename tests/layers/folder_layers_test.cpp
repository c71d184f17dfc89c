// The folders of src/ are layers, and so are the folders of the engine: a folder may include from
// another only when that other never includes back, directly or through a chain of folders.

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// For each folder under `root`, the other folders it includes from and one file that does so.
using FolderIncludes = std::map<std::string, std::map<std::string, std::string>>;

// The folders of `root` are named in includes after `prefix` ("engine/" for "engine/core/node.hpp").
FolderIncludes read_folder_includes(const fs::path& root, const std::string& prefix = "") {
  // The pattern allows blanks around the hash sign and captures the text between the quotes.
  // Includes in angle brackets never match, so library headers add nothing to the map.
  const std::regex include_line(R"re(^\s*#\s*include\s*"([^"]+)")re");
  FolderIncludes includes;
  std::set<std::string> folders;
  // This pass does not descend: just the direct subfolders of root are layers. It has to finish
  // before the files are read, because the check of a target against this set needs the whole
  // list.
  for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
    if (entry.is_directory()) folders.insert(entry.path().filename().string());
  }
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".hpp")) continue;
    // The first part of the relative path decides the layer, so top/deep/t.hpp counts as "top". A
    // file lying directly in root is entered under its own file name, which is no folder name and
    // so can't become a target or part of a loop.
    const std::string folder = fs::relative(entry.path(), root).begin()->string();
    std::ifstream file(entry.path());
    std::string line;
    std::smatch match;
    while (std::getline(file, line)) {
      if (!std::regex_search(line, match, include_line)) continue;
      const std::string included = match[1].str();
      // The search starts behind the prefix. For "engine/core/node.hpp" with "engine/" the slash
      // is found at 11, and the target is the 4 characters from 7, "core". An include shorter than
      // the prefix, or with no further slash, gives npos and is skipped.
      const size_t slash = included.find('/', prefix.size());
      if (included.compare(0, prefix.size(), prefix) != 0 || slash == std::string::npos) continue;
      const std::string target = included.substr(prefix.size(), slash - prefix.size());
      if (target == folder || folders.count(target) == 0) continue;
      // emplace keeps the entry already there, so a pair of folders remembers the first file met
      // and later ones change nothing.
      includes[folder].emplace(target, fs::relative(entry.path(), root).string());
    }
  }
  return includes;
}

// Depth-first search that appends to path the folders it enters after from, so the caller puts the
// starting folder in itself. On success path ends with to; on failure it is as it was before the
// call.
bool reaches(const FolderIncludes& includes, const std::string& from, const std::string& to,
             std::set<std::string>& seen, std::vector<std::string>& path) {
  if (from == to) return true;
  // A folder seen before either failed already or is still being searched further up. Stopping
  // here keeps the recursion finite when the graph holds a loop that does not pass through to.
  if (!seen.insert(from).second) return false;
  auto found = includes.find(from);
  if (found == includes.end()) return false;
  for (const auto& [next, file] : found->second) {
    path.push_back(next);
    if (reaches(includes, next, to, seen, path)) return true;
    path.pop_back();
  }
  return false;
}

// Each include that closes a loop of folders, as "a -> b -> a (a/file.hpp)"; empty when none does.
std::vector<std::string> folder_loops(const FolderIncludes& includes) {
  std::vector<std::string> loops;
  for (const auto& [folder, targets] : includes) {
    for (const auto& [target, file] : targets) {
      // Both are new for each include, since folders ruled out for one goal may lead to another. A
      // loop of three folders is therefore listed three times, once from each of its includes.
      std::set<std::string> seen;
      std::vector<std::string> path{folder, target};
      if (!reaches(includes, target, folder, seen, path)) continue;
      std::string text;
      for (const std::string& step : path) text += (text.empty() ? "" : " -> ") + step;
      loops.push_back(text + " (" + file + ")");
    }
  }
  return loops;
}

void write_file(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  // The temporary stream is closed at the end of the statement, so the text is written out before
  // a scan reads the file.
  std::ofstream(path) << text;
}

TEST(FolderLayers, no_folder_of_the_game_includes_back_from_a_folder_it_includes) {
  const FolderIncludes includes = read_folder_includes(fs::path(AQUARIUM_SOURCE_DIR) / "src");
  // An empty map has no loops, so a scan that read nothing would pass the check below. Requiring
  // one known include rules that out.
  ASSERT_TRUE(includes.count("rules") && includes.at("rules").count("base"))
      << "the scan found no include of the records from the rules";
  EXPECT_EQ(folder_loops(includes), std::vector<std::string>{});
}

TEST(FolderLayers, no_folder_of_the_engine_includes_back_from_a_folder_it_includes) {
  const FolderIncludes includes = read_folder_includes(fs::path(AQUARIUM_SOURCE_DIR) / "src" / "engine", "engine/");
  ASSERT_TRUE(includes.count("ui") && includes.at("ui").count("core"))
      << "the scan found no include of the nodes from the controls";
  EXPECT_EQ(folder_loops(includes), std::vector<std::string>{});
}

TEST(FolderLayers, a_loop_through_three_folders_is_found_and_a_one_way_chain_is_not) {
  const fs::path root = fs::path(testing::TempDir()) / "folder_layers_src";
  // Files left by an interrupted run would add includes of their own.
  fs::remove_all(root);
  write_file(root / "low/a.hpp", "#include <string>\n#include \"low/b.hpp\"\n");
  write_file(root / "mid/m.cpp", "#include \"low/a.hpp\"\n");
  // The blanks around the hash sign and the nested folder must not hide the include of mid.
  // "other" is no folder under root, so it is ignored; mid/m.hpp does not exist either, but the
  // scan asks just for its folder.
  write_file(root / "top/deep/t.hpp", "  #  include \"mid/m.hpp\"\n#include \"other/x.hpp\"\n");
  EXPECT_EQ(folder_loops(read_folder_includes(root)), std::vector<std::string>{});

  write_file(root / "low/c.cpp", "#include \"top/deep/t.hpp\"\n");
  const std::vector<std::string> loops = folder_loops(read_folder_includes(root));
  // The new include turns top -> mid -> low into a ring, reported once for each of its three
  // includes. The map is sorted by folder name, which puts the loop starting at low first.
  ASSERT_EQ(loops.size(), 3u);
  EXPECT_EQ(loops[0], "low -> top -> mid -> low (low/c.cpp)");
  fs::remove_all(root);
}

TEST(FolderLayers, below_a_prefix_only_the_includes_that_name_it_join_the_folders) {
  const fs::path root = fs::path(testing::TempDir()) / "folder_layers_prefix";
  fs::remove_all(root);
  // None of these three joins low to top: the first two lack the prefix, and "pre/low.hpp" has no
  // folder after it. That leaves the single include top -> low, which is no loop.
  write_file(root / "low/a.hpp", "#include \"low/b.hpp\"\n#include \"top/t.hpp\"\n#include \"pre/low.hpp\"\n");
  write_file(root / "top/t.hpp", "#include \"pre/low/a.hpp\"\n");
  EXPECT_EQ(folder_loops(read_folder_includes(root, "pre/")), std::vector<std::string>{});

  write_file(root / "low/c.cpp", "#include \"pre/top/t.hpp\"\n");
  EXPECT_EQ(folder_loops(read_folder_includes(root, "pre/")),
            (std::vector<std::string>{"low -> top -> low (low/c.cpp)", "top -> low -> top (top/t.hpp)"}));
  fs::remove_all(root);
}

}  // namespace
