#pragma once
// The children a container arranges: visible controls not queued for freeing, in order.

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

}  // namespace aq
