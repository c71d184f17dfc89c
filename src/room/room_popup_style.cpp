/*
 * Makes the shared panel and button looks; the two public button styles differ only in fill and
 * text colour and pass through one helper.
 */
#include "room/room_popup_style.hpp"

#include "engine/ui/button.hpp"

namespace aq::room_style {

namespace {

void style_button(Button& button, Color fill, Color text, int font_size) {
  button.set_style(ButtonState::Normal, button_face(fill));
  // Hover and press shift the given fill by 0.12, while the border from button_face stays the
  // same. The disabled face is one fixed grey, whatever the fill.
  button.set_style(ButtonState::Hover, button_face(fill.lighter(0.12)));
  button.set_style(ButtonState::Pressed, button_face(fill.darker(0.12)));
  button.set_style(ButtonState::Disabled, button_face({0.78, 0.76, 0.73, 1}));
  button.set_font_color(ButtonState::Normal, text);
  button.set_font_color(ButtonState::Disabled, {0.45, 0.43, 0.41, 1});
  // Starts from the button's present text style, so fields other than face and size keep their
  // values.
  TextStyle style = button.text_style();
  style.face = FontFace::SemiBold;
  style.size = font_size;
  button.set_text_style(style);
  button.set_cursor_shape(CursorShape::Hand);
}

}  // namespace

StyleBox window_panel() {
  StyleBox box = StyleBox::flat(PAPER, 20).set_border(BORDER, 4);
  box.set_shadow({0, 0, 0, 0.25}, 12, {0, 6});
  return box;
}

StyleBox list_track() { return StyleBox::flat({0, 0, 0, 0.08}, 6); }
StyleBox list_grabber() { return StyleBox::flat(WARM_BROWN, 6); }

StyleBox button_face(Color fill, double radius) {
  return StyleBox::flat(fill, radius).set_border(BORDER, 3).set_margins(14, 6);
}

void style_warm_button(Button& button, int font_size) {
  style_button(button, WARM_BROWN, {1.0, 0.97, 0.92, 1}, font_size);
}

void style_paper_button(Button& button, int font_size) {
  style_button(button, Color::from_rgba8(250, 226, 180), INK, font_size);
}

}  // namespace aq::room_style
