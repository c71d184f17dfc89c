// The web build packs assets/ whole, so a font file there that the game never opens is dead
// weight in every download: the font files under assets/ are exactly those the sources name.

#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "assets/named_in_sources.hpp"
#include "base/paths.hpp"

namespace aq {
namespace {

namespace fs = std::filesystem;

std::set<std::string> font_files_under_assets() {
  std::set<std::string> out;
  const fs::path root(resource_root());
  for (const auto& entry : fs::recursive_directory_iterator(root / "assets")) {
    if (entry.is_regular_file() && entry.path().extension() == ".ttf") {
      out.insert(entry.path().lexically_relative(root).generic_string());
    }
  }
  return out;
}

TEST(FontAssets, every_font_file_packed_with_the_game_is_one_it_opens) {
  const std::set<std::string> named = test::asset_paths_named_in_sources("ttf");
  ASSERT_FALSE(named.empty());
  for (const std::string& file : font_files_under_assets()) {
    EXPECT_TRUE(named.count(file) == 1) << file << " is packed but no source opens it";
  }
}

}  // namespace
}  // namespace aq
