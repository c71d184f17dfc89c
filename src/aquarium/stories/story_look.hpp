#pragma once
// The look of the aquarium screen's own code-built windows and buttons: dark text and frames on
// a warm button face, and the blinking white border of a top button that asks to be pressed.

#include "base/color.hpp"

namespace aq {

class Button;

namespace story_look {

inline const Color TEXT_COLOR{0.1686, 0.1686, 0.1686, 1.0};
inline const Color BUTTON_BG{0.84, 0.76, 0.61, 1.0};
inline const Color BUTTON_BG_HOVER{0.89, 0.8, 0.65, 1.0};
inline const Color BUTTON_BG_PRESSED{0.78, 0.69, 0.55, 1.0};

// The screen's button: its face with a 3-px dark border, the text semibold in the text colour.
void style_screen_button(Button& button, int font_size, double radius = 10.0);
// The attention look at opacity `alpha`: a 4-px white border (opacity held in 0.2..0.85),
// corners of 12, the usual faces.
void style_attention_button(Button& button, double alpha);

}  // namespace story_look
}  // namespace aq
