#pragma once
// Small pieces the aquarium's panels and windows share: their colours, labels, the press
// bounce of a button, pictures with fallbacks, and the click of every button.

#include <memory>
#include <string>
#include <vector>

#include "base/color.hpp"
#include "engine/core/easing.hpp"
#include "engine/draw/font_cache.hpp"
#include "engine/draw/style_box.hpp"

namespace aq {

class BaseButton;
class Button;
class Control;
class Label;
class Node;
class Texture;
class Tween;

namespace panel_ui {

inline const Color PAPER = Color::from_rgba8(244, 232, 212);
inline const Color BORDER = Color::from_rgba8(74, 52, 36);
inline const Color INK = Color::from_rgba8(43, 43, 43);
inline const Color DARK_BROWN = Color::from_rgba8(74, 52, 36);
inline const Color MUTED_BROWN = Color::from_rgba8(0x5E, 0x51, 0x45);
inline const Color HINT_DISABLED = Color::from_rgba8(0x6B, 0x6B, 0x6B);
inline const Color HEADER_TAN = Color::from_rgba8(182, 134, 88);
inline const Color WHITE{1, 1, 1, 1};

// The rounded paper box with the dark border of the side panels.
StyleBox side_panel_face();
// The opaque warm paper face of the aquarium's modal windows.
StyleBox window_face();
// The translucent white box that holds an icon.
StyleBox icon_box_face();
// A button face of one fill: rounded, with the dark border when `border` is above 0.
StyleBox face(Color fill, double radius, double border = 0.0);

// The tan header of a side panel: white semibold text that lightens under the pointer.
void style_header(Button& header);
// A label that lets the pointer through.
Label& add_label(Node& parent, const std::string& name, FontFace face, int size, Color color, bool wrap = false);
// Every control under `root` lets the pointer through to the button that holds it.
void ignore_pointer(Node& root);
// Scales the control about its centre to `scale` and back, on a tween owned by the control.
std::shared_ptr<Tween> bounce(Control& control, double scale, double down_seconds, double up_seconds, Ease ease);
// The first of the pictures that loads, or null (outside a drawn tree, or when none loads).
std::shared_ptr<Texture> first_texture(const Node& node, const std::vector<std::string>& paths);
// The click played by hand: audio unlocked for the gesture, then the button sound.
void play_click();

}  // namespace panel_ui
}  // namespace aq

namespace aq::panel_ui {
// Takes every child out of `parent` at once (so sizes measured next see only the new ones),
// keeping them alive until the end of the frame, since a press handler may still run in one.
void clear_children_now(Node& parent);
}  // namespace aq::panel_ui
