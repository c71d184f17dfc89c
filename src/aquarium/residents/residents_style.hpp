#pragma once
// The look of the residents window and its cards: the palette, the three font weights and the
// flat rounded buttons (close, sale, removal and speed-up), shared by the window and its list.

#include <string>

#include "base/color.hpp"
#include "engine/draw/font_cache.hpp"
#include "engine/draw/style_box.hpp"

namespace aq {

class Button;
class Label;
class Node;

namespace residents_style {

inline const Color TEXT_COLOR{0.1686, 0.1686, 0.1686, 1};
inline const Color MUTED_TEXT_COLOR{0.3686, 0.3176, 0.2706, 1};
inline const Color TITLE_COLOR{0.34, 0.21, 0.12, 1};
inline const Color PANEL_BG{0.94, 0.91, 0.85, 0.96};
inline const Color CARD_BG{1, 1, 1, 0.22};
inline const Color CARD_BG_ALT{1, 1, 1, 0.14};
inline const Color PREVIEW_BG{1, 1, 1, 0.18};
inline const Color DIMMER_COLOR{0, 0, 0, 0.34};
inline const Color CHIP_GOLD = Color::from_rgba8(246, 228, 164);
inline const Color REWARD_GOLD = Color::from_rgba8(244, 206, 92);
inline const Color GRABBER_TAN = Color::from_rgba8(196, 160, 112);

inline constexpr const char* FONT_REGULAR_PATH = "assets/fonts/Playpen_Sans/static/PlaypenSans-Regular.ttf";
inline constexpr const char* FONT_SEMIBOLD_PATH = "assets/fonts/Playpen_Sans/static/PlaypenSans-SemiBold.ttf";
inline constexpr const char* FONT_BOLD_PATH = "assets/fonts/Playpen_Sans/static/PlaypenSans-Bold.ttf";

// The faces of one button look: fill, hover and pressed colours, and the text colour.
struct ButtonLook {
  Color normal;
  Color hover;
  Color pressed;
  Color text;
};

// Warm brown close button; green sale; amber removal of a dead fish; yellow speed-up.
extern const ButtonLook PRIMARY;
extern const ButtonLook SALE;
extern const ButtonLook REMOVAL;
extern const ButtonLook SECONDARY;

// A rounded box with the dark outline of every card and button.
StyleBox outlined(Color fill, double radius, double border);
// Gives a button its faces (greyed when disabled), text at the size in the semibold face, no padding to spare.
void style_button(Button& button, const ButtonLook& look, int font_size);
// A label that ignores the pointer, in one of the three faces.
Label& add_label(Node& parent, const std::string& name, FontFace face, int size, Color color);

}  // namespace residents_style
}  // namespace aq
