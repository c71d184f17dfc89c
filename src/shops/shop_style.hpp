#pragma once
// The look shared by the five shop windows: colours, card faces by meaning, button faces, and
// the factors by which a card that cannot be bought greys its pictures.

#include "base/color.hpp"
#include "engine/draw/style_box.hpp"
#include "room/room_popup_style.hpp"

namespace aq {

class Button;

namespace shop_style {

// The room's warm paper colours, shared by every window of the game.
inline const Color TEXT = room_style::INK;
inline const Color MUTED = room_style::MUTED;
inline const Color BORDER = room_style::BORDER;
inline const Color GRABBER = room_style::WARM_BROWN;
inline const Color GRABBER_HOVER = Color::from_rgba8(182, 128, 84);
inline const Color GREEN = Color::from_rgba8(58, 128, 64);
inline const Color DARK_GREEN = Color::from_rgba8(30, 84, 36);
inline const Color BROWN_GOLD = Color::from_rgba8(150, 104, 24);
inline const Color DIMMER = room_style::DIMMER;
inline const Color CONFIRM_DIMMER{0, 0, 0, 0.42};
// Pictures and coin icons of a card that cannot be bought.
inline constexpr double GREYED = 0.55;

Color scaled(Color c, double factor);

StyleBox window_panel();
// The frame's card looks: available, available under the pointer, locked.
StyleBox card_available(bool hover = false);
// The available look (lighter under the pointer) of a card that can be bought, else the locked look.
StyleBox card_available(bool hover, bool can_buy);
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
