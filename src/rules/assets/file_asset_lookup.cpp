/*
 * Answers asset lookups from disk, counting regular files and not directories.
 */
#include "rules/assets/file_asset_lookup.hpp"

#include <filesystem>

#include "base/paths.hpp"

namespace aq {

bool FileAssetLookup::exists(const std::string& path) const {
  // With an error code passed in, a filesystem failure reads as false instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(resource_path(path), ec);
}

}  // namespace aq
