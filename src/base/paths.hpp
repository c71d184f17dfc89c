#pragma once
// Where the game's read-only files (data/, assets/, scenes/) live.

#include <string>
#include <string_view>

namespace aq {

// The folder holding data/ and assets/: $AQUARIUM_RESOURCE_DIR when set, else the folder the
// build was configured for when it still holds assets/, else the current folder.
std::string resource_root();
// resource_root() joined with a relative path such as "assets/ui/coin.png".
std::string resource_path(std::string_view relative);

// Joins two path pieces with one '/'.
std::string join_path(std::string_view a, std::string_view b);

}  // namespace aq
