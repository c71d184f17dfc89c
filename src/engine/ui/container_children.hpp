#pragma once
// The children a container arranges: visible controls not queued for freeing, in order, and the
// smallest size that holds each of them.

#include <algorithm>
#include <vector>

#include "engine/ui/control.hpp"

namespace aq {

inline std::vector<Control*> arranged_children(const Node& container) {
  std::vector<Control*> out;
  for (const auto& child : container.children()) {
    auto* control = dynamic_cast<Control*>(child.get());
    if (control != nullptr && control->is_visible() && !control->is_queued_self()) out.push_back(control);
  }
  return out;
}

// The widest and the tallest of the arranged children's minimum sizes; each child is asked once,
// since asking a child walks its whole subtree.
inline Vector2 largest_minimum_size(const Node& container) {
  Vector2 size;
  for (const Control* child : arranged_children(container)) {
    const Vector2 m = child->minimum_size();
    size.x = std::max(size.x, m.x);
    size.y = std::max(size.y, m.y);
  }
  return size;
}

}  // namespace aq
