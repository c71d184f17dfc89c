/*
 * Settles on one folder at construction and maps each name to a path under it with path_of, which
 * reading, writing, checking and removing all go through. The folder does not change afterwards,
 * and the file operations report failure through nullopt or false.
 */
#include "engine/platform/user_data_folder.hpp"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/log.hpp"
#include "base/paths.hpp"

namespace aq {

namespace {
constexpr const char* ORGANISATION = "AquariumGame";
constexpr const char* APPLICATION = "Aquarium";
}  // namespace

UserDataFolder::UserDataFolder() {
  // A variable that is set but empty counts as unset. The working directory is the last resort.
  if (const char* env = std::getenv("AQUARIUM_DATA_DIR"); env != nullptr && *env != '\0') {
    folder_ = env;
  } else if (char* pref = SDL_GetPrefPath(ORGANISATION, APPLICATION)) {
    folder_ = pref;
    // SDL allocated this string, so it is released once folder_ holds its own copy.
    SDL_free(pref);
  } else {
    folder_ = ".";
  }
  while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
}

std::string UserDataFolder::path_of(std::string_view name) const { return join_path(folder_, name); }

std::optional<std::string> UserDataFolder::read(std::string_view name) const {
  std::ifstream in(path_of(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

bool UserDataFolder::write(std::string_view name, std::string_view contents) const {
  const std::string target = path_of(name);
  const std::string temporary = target + ".tmp";
  {
    // The inner scope closes the stream before the rename, and the flush brings out a late write
    // error while the old file is still in place.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    out.flush();
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, target, ec);
  if (ec) {
    log::warn("UserDataFolder", "could not replace " + std::string(name) + ": " + ec.message());
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

bool UserDataFolder::exists(std::string_view name) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(path_of(name), ec);
}

bool UserDataFolder::remove(std::string_view name) const {
  std::error_code ec;
  return std::filesystem::remove(path_of(name), ec);
}

}  // namespace aq
