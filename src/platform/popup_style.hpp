#pragma once
// The look the platform's windows share: warm paper panels with a dark outline, rounded
// buttons, and labels in the game's font.

#include <string>

#include "base/color.hpp"
#include "base/vector2.hpp"
#include "engine/draw/font_cache.hpp"
#include "engine/draw/style_box.hpp"

namespace aq {

class Button;
class Label;
class Node;
class Slider;

namespace popup_style {

inline const Color INK = Color::from_rgba8(74, 48, 32);
inline const Color MUTED_INK{0.3686, 0.3176, 0.2706, 1.0};
inline const Color PAPER = Color::from_rgba8(255, 244, 224);
inline const Color CARD = Color::from_rgba8(250, 232, 204);
inline const Color BUTTON = Color::from_rgba8(246, 206, 150);
inline const Color BUTTON_HOVER = Color::from_rgba8(252, 220, 172);
inline const Color BUTTON_PRESSED = Color::from_rgba8(228, 184, 124);
inline const Color BUTTON_DISABLED{0.72, 0.68, 0.6, 1.0};
inline const Color OUTLINE = Color::from_rgba8(92, 58, 38);
inline const Color TRACK = Color::from_rgba8(226, 204, 170);
inline const Color FILL = Color::from_rgba8(232, 140, 72);

// The text of every window's close cross.
inline constexpr const char* CLOSE_GLYPH = "×";

// A rounded paper box with a dark outline.
StyleBox paper(Color fill, double radius, double outline);
inline const Vector2 BUTTON_PADDING{12, 6};

// The fills of a button's four states.
struct ButtonFills {
  Color normal, hover, pressed, disabled;
};
// Gives each state of a button `shape` filled with that state's fill, `ink` for its text (muted
// when disabled) and the font, centred.
void style_filled_button(Button& button, const ButtonFills& fills, const StyleBox& shape, Color ink, FontFace face, int size);

// Gives a button the shared faces, a font and the pointing hand; `padding` keeps the text off
// the outline (a small square button needs less than the default).
void style_button(Button& button, FontFace face, int size, Vector2 padding = BUTTON_PADDING);
// Adds a label that ignores the pointer, wrapped unless told otherwise, in the game's ink.
Label& add_label(Node& parent, const std::string& name, FontFace face, int size, Color color = INK, bool wrap = true);
void style_slider(Slider& slider);

}  // namespace popup_style
}  // namespace aq
