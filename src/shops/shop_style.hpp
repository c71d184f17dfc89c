#pragma once
// The look shared by the five shop windows: colours, card faces by meaning, button faces, and
// the factors by which a card that cannot be bought greys its pictures.

#include "base/color.hpp"
#include "engine/draw/style_box.hpp"

namespace aq {

class Button;

namespace shop_style {

inline const Color TEXT = Color::from_rgba8(43, 43, 43);
inline const Color MUTED = Color::from_rgba8(94, 81, 69);
inline const Color BORDER = Color::from_rgba8(74, 52, 36);
inline const Color GRABBER = Color::from_rgba8(150, 98, 58);
inline const Color GRABBER_HOVER = Color::from_rgba8(182, 128, 84);
inline const Color GREEN = Color::from_rgba8(58, 128, 64);
inline const Color DARK_GREEN = Color::from_rgba8(30, 84, 36);
inline const Color BROWN_GOLD = Color::from_rgba8(150, 104, 24);
inline const Color DIMMER{0, 0, 0, 0.34};
inline const Color CONFIRM_DIMMER{0, 0, 0, 0.42};
// Pictures and coin icons of a card that cannot be bought.
inline constexpr double GREYED = 0.55;

Color scaled(Color c, double factor);
Color lighter(Color c, double by);

StyleBox window_panel();
// The frame's card looks: available, available under the pointer, locked.
StyleBox card_available(bool hover = false);
StyleBox card_locked(Color border = TEXT);
// A card fill in any colour with a border.
StyleBox card_face(Color fill, Color border);
// A framed light box for a picture (dark when the card cannot be bought).
StyleBox picture_box(bool dark, Color border = TEXT);

enum class ButtonLook { Brown, Green, Orange, Cream };
// Normal, hover, pressed and a grey disabled face in the look's colour, semibold text.
void style_button(Button& button, ButtonLook look, int font_size);
// Every face of a card that is itself a button: `normal`, and `hover` under the pointer.
void style_card_button(Button& card, const StyleBox& normal, const StyleBox& hover);

}  // namespace shop_style
}  // namespace aq
