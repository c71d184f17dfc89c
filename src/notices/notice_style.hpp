#pragma once
// The paper look of the goal and notice windows, on top of the platform windows' shared style:
// the panel, the two button faces, the card tints of the goals window and the way a window
// throws away the widgets of its previous build.

#include <string>

#include "base/color.hpp"
#include "engine/draw/font_cache.hpp"
#include "engine/draw/style_box.hpp"
#include "platform/popup_style.hpp"

namespace aq {

class Button;
class Label;
class Node;

namespace notice_style {

using popup_style::INK;
using popup_style::MUTED_INK;
using popup_style::PAPER;

inline const Color CARD = popup_style::CARD;
inline const Color CARD_READY = Color::from_rgba8(255, 236, 160);
inline const Color CARD_LOCKED = Color::from_rgba8(214, 208, 198);
inline const Color ICON_BACK = Color::from_rgba8(255, 250, 238);
inline const Color ICON_BACK_LOCKED = Color::from_rgba8(190, 182, 170);
inline const Color BORDER = popup_style::OUTLINE;
inline const Color ATTENTION_BORDER = Color::from_rgba8(255, 196, 64);
inline const Color TAB_SELECTED = Color::from_rgba8(232, 164, 96);
inline const Color PRIMARY = Color::from_rgba8(236, 150, 82);
inline const Color PRIMARY_HOVER = Color::from_rgba8(244, 170, 108);
inline const Color PRIMARY_PRESSED = Color::from_rgba8(214, 132, 70);
inline const Color TOAST = Color{0.16, 0.12, 0.08, 0.86};
constexpr double BORDER_WIDTH = 2.0;
constexpr double ATTENTION_BORDER_WIDTH = 4.0;

StyleBox window_panel();
// The shared button faces with the game's font at a size.
void style_button(Button& button, int font_size, FontFace face = FontFace::Regular);
// The highlighted face of a window's main button.
void style_primary_button(Button& button, int font_size);
// A button face of one fill and border (tabs and their attention border).
void style_flat_button(Button& button, Color fill, Color border, double border_width, int font_size);
// A label in the game's ink that takes no input; wrapped unless told otherwise.
Label& add_label(Node& parent, const std::string& name, FontFace face, int size, Color color = INK, bool wrap = true);
// Hides, renames and frees every child at the end of the frame: a button being pressed is not
// destroyed under the pointer, and the new build's names are the only ones found.
void discard_children(Node& parent);

}  // namespace notice_style
}  // namespace aq
