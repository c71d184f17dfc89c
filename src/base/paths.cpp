/*
 * Builds file paths under a root that is worked out again on each call, so a changed environment
 * variable or working folder affects the next path.
 */
#include "base/paths.hpp"

#include <cstdlib>
#include <filesystem>

#ifndef AQUARIUM_RESOURCE_DIR
#define AQUARIUM_RESOURCE_DIR "."
#endif

namespace aq {

std::string join_path(std::string_view a, std::string_view b) {
  if (a.empty()) return std::string(b);
  if (b.empty()) return std::string(a);
  std::string out(a);
  if (out.back() != '/') out.push_back('/');
  // Drops one slash only: "a/" and "/b" give "a/b", but "a" and "//b" give "a//b".
  if (b.front() == '/') b.remove_prefix(1);
  out.append(b);
  return out;
}

std::string resource_root() {
  if (const char* env = std::getenv("AQUARIUM_RESOURCE_DIR"); env != nullptr && *env != '\0') return env;
  std::error_code ec;
  // With the error code, a failed lookup counts as no folder instead of throwing.
  if (std::filesystem::is_directory(join_path(AQUARIUM_RESOURCE_DIR, "assets"), ec)) return AQUARIUM_RESOURCE_DIR;
  return ".";
}

std::string resource_path(std::string_view relative) { return join_path(resource_root(), relative); }

}  // namespace aq
