/*
 * Turns the palette into finished widgets for the residents window. Each ButtonLook supplies three
 * fills and a text colour; style_button wraps the fills in outlined boxes and adds a disabled face
 * common to all looks.
 */
#include "aquarium/residents/residents_style.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "platform/popup_style.hpp"

namespace aq::residents_style {

namespace {

const Color DISABLED_FILL{0.78, 0.76, 0.73, 1};
const Color DISABLED_TEXT{0.45, 0.43, 0.41, 1};

// Splits 0xRRGGBB by shifting and keeping the low byte: 0xC8955E gives 200, 149 and 94.
Color hex(uint32_t rgb) {
  return Color::from_rgba8(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
}

}  // namespace

const ButtonLook PRIMARY{hex(0xC8955E), hex(0xD8AA76), hex(0xAE7C48), TEXT_COLOR};
const ButtonLook SALE{hex(0x89C67A), hex(0x9ED88F), hex(0x6DAE60), TEXT_COLOR};
const ButtonLook REMOVAL{hex(0xD8B16A), hex(0xE8C27A), hex(0xB88F4D), TEXT_COLOR};
const ButtonLook SECONDARY{hex(0xF3C93A), hex(0xFFD84D), hex(0xD8AF20), {0, 0, 0, 1}};

StyleBox outlined(Color fill, double radius, double border) {
  return StyleBox::flat(fill, radius).set_border(TEXT_COLOR, border);
}

void style_button(Button& button, const ButtonLook& look, int font_size) {
  constexpr double RADIUS = 14;
  constexpr double BORDER = 3;
  const std::pair<ButtonState, Color> faces[] = {{ButtonState::Normal, look.normal},
                                                 {ButtonState::Hover, look.hover},
                                                 {ButtonState::Pressed, look.pressed},
                                                 {ButtonState::Disabled, DISABLED_FILL}};
  // Every state gets the same radius, border and margins, so a button changes only its fill
  // between states.
  for (const auto& [state, fill] : faces) button.set_style(state, outlined(fill, RADIUS, BORDER).set_margins(12, 4));
  button.set_font_color(ButtonState::Normal, look.text);
  button.set_font_color(ButtonState::Disabled, DISABLED_TEXT);
  // The present style is read, changed and set back, so fields not named here keep their values.
  TextStyle style = button.text_style();
  style.face = FontFace::SemiBold;
  style.size = font_size;
  style.color = look.text;
  button.set_text_style(style);
  button.set_cursor_shape(CursorShape::Hand);
}

// Passes false as the last argument, which callers of this wrapper cannot choose.
Label& add_label(Node& parent, const std::string& name, FontFace face, int size, Color color) {
  return popup_style::add_label(parent, name, face, size, color, false);
}

}  // namespace aq::residents_style
