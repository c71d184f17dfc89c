#pragma once
// The frame the list windows share: a shade over the whole screen, the window panel above it
// (clipped, so a long list never draws past its rounded edge), a margin and one column inside;
// and the two rows such a column usually holds, the growing list and the close row.

#include <string>

#include "engine/draw/style_box.hpp"

namespace aq {

class Button;
class Control;
class Dimmer;
class Panel;
class Scroll;
class VBox;
struct Vector2;

struct DimmedWindowLook {
  Color shade;
  StyleBox face;
  double margin_left = 0, margin_top = 0, margin_right = 0, margin_bottom = 0;
  double separation = 0;
};

struct DimmedWindow {
  Dimmer& shade;
  Panel& window;
  VBox& column;
};

// Adds "Dimmer", then `window_name` holding "Margin/Box", to `owner`, each filling the owner
// but the window, which the owner places.
DimmedWindow add_dimmed_window(Control& owner, const DimmedWindowLook& look, const std::string& window_name = "Window");

// A scroll list named "List" that takes the column's spare height.
Scroll& add_growing_list(VBox& column, const StyleBox& track, const StyleBox& grabber, double grabber_width = 12);

// "Bottom": a gap, then the button "CloseButton" of `size` on the right.
Button& add_close_row(VBox& column, Vector2 size);

}  // namespace aq
