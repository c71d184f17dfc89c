/*
 * Picks the folder for the game's data and creates it. resolve asks choose for the first source
 * that is set and passes the result to ensure_exists; a failure is only logged, and the path is
 * returned all the same.
 */
#include "state/data_folder.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "base/log.hpp"
#include "base/paths.hpp"

namespace aq {

namespace {
// An unset variable and an empty one look the same to choose, so both fall through to the next
// source.
std::string env_text(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

bool is_directory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
}  // namespace

std::string DataFolder::choose(const std::string& platform_folder) {
  // The override is used exactly as given, without the game's folder name that the XDG and HOME
  // paths get.
  if (std::string dir = env_text(ENV_OVERRIDE); !dir.empty()) return dir;
  if (!platform_folder.empty()) return platform_folder;
  if (std::string xdg = env_text("XDG_DATA_HOME"); !xdg.empty()) return join_path(xdg, GAME_FOLDER_NAME);
  if (std::string home = env_text("HOME"); !home.empty()) {
    return join_path(join_path(home, ".local/share"), GAME_FOLDER_NAME);
  }
  return ".";
}

std::string DataFolder::resolve(const std::string& platform_folder) {
  std::string folder = choose(platform_folder);
  if (!ensure_exists(folder)) log::warn("DataFolder", "could not create the data folder: " + folder);
  return folder;
}

bool DataFolder::ensure_exists(const std::string& folder) {
  if (folder.empty()) return false;
  // Starting at 1 skips a leading slash: "/a/b/c" tries "/a", then "/a/b", and the folder itself
  // follows below. mkdir results are not checked, because the final test decides.
  for (size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
    const std::string parent = folder.substr(0, slash);
    if (!is_directory(parent)) ::mkdir(parent.c_str(), 0755);
  }
  if (!is_directory(folder)) ::mkdir(folder.c_str(), 0755);
  return is_directory(folder);
}

}  // namespace aq
