/*
 * Turns the shop palette into style boxes and puts them on buttons. The card functions all end in
 * card_face, so corner radius and border width are set in one place, and button faces likewise
 * share one helper. style_button derives its hover and pressed faces from a single fill, while
 * style_card_button takes finished faces from the caller.
 */
#include "shops/shop_style.hpp"

#include "engine/ui/button.hpp"

namespace aq::shop_style {

namespace {

struct LookColors {
  Color fill;
  Color text;
};

LookColors colors_of(ButtonLook look) {
  switch (look) {
    case ButtonLook::Green: return {Color::from_rgba8(104, 178, 98), Color::from_rgba8(250, 252, 244)};
    case ButtonLook::Orange: return {Color::from_rgba8(232, 146, 70), Color::from_rgba8(255, 250, 242)};
    case ButtonLook::Cream: return {Color::from_rgba8(252, 238, 206), TEXT};
    // Brown leaves the switch and takes the pair below, which also serves a value outside the
    // enum.
    case ButtonLook::Brown: break;
  }
  return {GRABBER, Color{1.0, 0.97, 0.92, 1}};
}

StyleBox face(Color fill) { return StyleBox::flat(fill, 14).set_border(BORDER, 3).set_margins(14, 6); }

}  // namespace

// Alpha is kept, so a factor below 1 darkens without making anything more transparent: white at
// 0.55 becomes (0.55, 0.55, 0.55, 1). Results are not clamped.
Color scaled(Color c, double factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

StyleBox window_panel() {
  StyleBox box = StyleBox::flat({0.94, 0.91, 0.85, 0.97}, 20).set_border(TEXT, 3);
  box.set_shadow({0, 0, 0, 0.25}, 12, {0, 6});
  return box;
}

// The fill is translucent white, and hovering only raises its opacity from 0.28 to 0.42.
StyleBox card_available(bool hover) { return card_face({1, 1, 1, hover ? 0.42 : 0.28}, TEXT); }

// A locked card ignores `hover`.
StyleBox card_available(bool hover, bool can_buy) { return can_buy ? card_available(hover) : card_locked(); }

StyleBox card_locked(Color border) { return card_face({0.16, 0.16, 0.16, 0.32}, border); }

StyleBox card_face(Color fill, Color border) { return StyleBox::flat(fill, 16).set_border(border, 2); }

StyleBox picture_box(bool dark, Color border) {
  return StyleBox::flat(dark ? Color{0.2, 0.2, 0.2, 0.3} : Color{1, 1, 1, 0.55}, 12).set_border(border, 2);
}

void style_button(Button& button, ButtonLook look, int font_size) {
  const LookColors colors = colors_of(look);
  button.set_style(ButtonState::Normal, face(colors.fill));
  button.set_style(ButtonState::Hover, face(colors.fill.lighter(0.14)));
  button.set_style(ButtonState::Pressed, face(scaled(colors.fill, 0.88)));
  button.set_style(ButtonState::Disabled, face({0.78, 0.76, 0.73, 1}));
  button.set_font_color(ButtonState::Normal, colors.text);
  button.set_font_color(ButtonState::Hover, colors.text);
  button.set_font_color(ButtonState::Pressed, colors.text);
  button.set_font_color(ButtonState::Disabled, {0.45, 0.43, 0.41, 1});
  // The current text style is copied and changed, so its other settings survive.
  TextStyle style = button.text_style();
  style.face = FontFace::SemiBold;
  style.size = font_size;
  button.set_text_style(style);
}

void style_card_button(Button& card, const StyleBox& normal, const StyleBox& hover) {
  card.set_style(ButtonState::Normal, normal);
  // Pressed keeps the normal face, and Disabled does too, so a locked look has to be passed in as
  // `normal`.
  card.set_style(ButtonState::Pressed, normal);
  card.set_style(ButtonState::Disabled, normal);
  card.set_style(ButtonState::Hover, hover);
}

}  // namespace aq::shop_style
