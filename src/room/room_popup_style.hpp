#pragma once
// The warm paper look shared by the room's windows: colours, panel and button styles.

#include "base/color.hpp"
#include "engine/draw/style_box.hpp"

namespace aq {

class Button;

namespace room_style {

inline const Color PAPER{0.94, 0.91, 0.85, 0.92};
inline const Color INK{0.1686, 0.1686, 0.1686, 1};
inline const Color MUTED{0.3686, 0.3176, 0.2706, 1};
inline const Color BORDER = Color::from_rgba8(74, 52, 36);
inline const Color WARM_BROWN = Color::from_rgba8(150, 98, 58);
inline const Color DIMMER{0, 0, 0, 0.34};

StyleBox window_panel();
// The faint track and warm grabber of the room's scrolling lists.
StyleBox list_track();
StyleBox list_grabber();
// A button face of one fill with the dark border.
StyleBox button_face(Color fill, double radius = 14);
// The warm brown button with light text, used for close and back buttons.
void style_warm_button(Button& button, int font_size);
// The light paper button with dark text, used for actions in lists.
void style_paper_button(Button& button, int font_size);

}  // namespace room_style
}  // namespace aq
