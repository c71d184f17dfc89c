#pragma once
// The look shared by the timer panels and windows: the yellow speed-up button and the game's
// paper colours.

#include <string>

#include "base/color.hpp"
#include "engine/draw/font_cache.hpp"

namespace aq {

class Button;
class Margin;
class Node;

namespace timers_style {

inline const Color INK = Color::from_rgba8(43, 43, 43);
inline const Color MUTED_INK{0.3686, 0.3176, 0.2706, 1.0};
inline const Color BORDER = Color::from_rgba8(74, 52, 36);
inline const Color SPEEDUP_YELLOW = Color::from_rgba8(0xF3, 0xC9, 0x3A);
inline const Color SPEEDUP_HOVER = Color::from_rgba8(0xFF, 0xD8, 0x4D);
inline const Color SPEEDUP_PRESSED = Color::from_rgba8(0xD8, 0xAF, 0x20);
inline const Color SPEEDUP_DISABLED{0.72, 0.70, 0.64, 1.0};

// Yellow faces with black text, greyed when disabled, the pointing hand when enabled.
void style_speedup_button(Button& button, FontFace face, int size);
// A rounded card with a dark border that grows with what it holds and ignores the pointer; its
// content goes into the returned margin.
Margin& add_card(Node& parent, const std::string& name, Color fill);

}  // namespace timers_style
}  // namespace aq
