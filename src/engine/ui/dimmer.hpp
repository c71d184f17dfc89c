#pragma once
// A full-screen shade under a window: it stops every pointer event and reports presses on it.

#include "engine/ui/color_rect.hpp"

namespace aq {

class Dimmer : public ColorRect {
public:
  explicit Dimmer(std::string name = "Dimmer", Color color = {0.0, 0.0, 0.0, 0.55});

  // A press that landed on the shade itself, outside the window above it.
  Signal<> pressed;

  void gui_input(InputEvent& event) override;
};

}  // namespace aq
