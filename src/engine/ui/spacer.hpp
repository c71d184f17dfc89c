#pragma once
// A flexible empty control that takes the spare room of a box.

#include "engine/ui/control.hpp"

namespace aq {

class Spacer : public Control {
public:
  explicit Spacer(std::string name = {}) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::Ignore);
    set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
    set_v_size_flags(SIZE_FILL | SIZE_EXPAND);
  }
};

}  // namespace aq
