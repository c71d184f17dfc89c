/*
 * Applies the shared palette to buttons, labels and sliders. A plain button starts from the paper
 * box, and the routine for filled buttons then makes a version of that box for each state.
 */
#include "platform/popup_style.hpp"

#include <utility>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/slider.hpp"

namespace aq::popup_style {

StyleBox paper(Color fill, double radius, double outline) {
  // The margins are a default that a caller can replace with another set_margins call, as
  // style_button does.
  return StyleBox::flat(fill, radius).set_border(OUTLINE, outline).set_margins(12, 6);
}

void style_filled_button(Button& button, const ButtonFills& fills, const StyleBox& shape, Color ink, FontFace face, int size) {
  const std::pair<ButtonState, Color> faces[] = {{ButtonState::Normal, fills.normal},
                                                 {ButtonState::Hover, fills.hover},
                                                 {ButtonState::Pressed, fills.pressed},
                                                 {ButtonState::Disabled, fills.disabled}};
  for (const auto& [state, fill] : faces) {
    // A fresh copy per state keeps the border, radius and margins of the shape and changes only
    // the fill.
    StyleBox filled = shape;
    filled.bg_color = fill;
    button.set_style(state, filled);
  }
  button.set_font_color(ButtonState::Normal, ink);
  button.set_font_color(ButtonState::Disabled, MUTED_INK);
  // Starts from the button's present text style so that fields not set here keep their values.
  TextStyle text = button.text_style();
  text.face = face;
  text.size = size;
  text.h_align = HAlign::Center;
  text.v_align = VAlign::Center;
  button.set_text_style(text);
}

void style_button(Button& button, FontFace face, int size, Vector2 padding) {
  style_filled_button(button, {BUTTON, BUTTON_HOVER, BUTTON_PRESSED, BUTTON_DISABLED},
                      paper(BUTTON, 14, 3).set_margins(padding.x, padding.y), INK, face, size);
}

Label& add_label(Node& parent, const std::string& name, FontFace face, int size, Color color, bool wrap) {
  auto& label = parent.add<Label>(name);
  label.set_font(face, size);
  label.set_color(color);
  label.set_wrap(wrap);
  // Lets clicks and hover reach the control under the label.
  label.set_mouse_filter(MouseFilter::Ignore);
  return label;
}

void style_slider(Slider& slider) {
  slider.set_track_style(StyleBox::flat(TRACK, 8).set_border(OUTLINE, 2));
  slider.set_fill_style(StyleBox::flat(FILL, 8));
  slider.set_grabber(PAPER, 11);
}

}  // namespace aq::popup_style
