#pragma once
// The picture box of a goals-window card: a plain image with an optional overlay and tint, a
// layered fish drawing from a folder of stage images, or the item's placeholder text. A picture
// layer whose path is set but does not load is warned about once per path for the window's life.

#include <memory>
#include <set>
#include <string>

#include "base/record.hpp"

namespace aq {

class Control;
class Node;
class Texture;

class MissingLayerWarnings {
public:
  // Logs the warning for this path unless it was logged before.
  void warn(const std::string& path);
  bool warned(const std::string& path) const { return paths_.count(path) > 0; }

private:
  std::set<std::string> paths_;
};

namespace goal_icon {

constexpr const char* DEFAULT_FISH_DIR = "assets/fish/test_fish/";

// The picture at a path through the node's renderer; null when empty, missing or not a picture.
std::shared_ptr<Texture> load(const Node& node, const std::string& path);
// "adult_overlay.png" and "adult.png" style names of a fish stage (any other stage: adult).
std::string colour_layer_file(const std::string& stage);
std::string line_layer_file(const std::string& stage);

// Adds the square box of `size` under `parent`; `fallback` is the placeholder when the item has none.
Control& add_icon_box(Node& parent, const Record& item, double size, const std::string& fallback,
                      MissingLayerWarnings& warnings);

}  // namespace goal_icon
}  // namespace aq
