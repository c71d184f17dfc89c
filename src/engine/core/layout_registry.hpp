#pragma once
// Screen layouts by name ("scenes/rooms/room_scene_01"): each is a C++ builder function that
// creates the screen's root node and its named children.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.hpp"

namespace aq {

class LayoutRegistry {
public:
  using Builder = std::function<std::unique_ptr<Node>()>;

  // Registers (or replaces) the builder of a layout.
  void add(std::string name, Builder builder);
  bool has(std::string_view name) const;
  // A freshly built layout, or null when the name is unknown or the builder made nothing.
  std::unique_ptr<Node> build(std::string_view name) const;
  std::vector<std::string> names() const;

private:
  std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace aq
