#include "aquarium/stories/story_look.hpp"

#include <algorithm>
#include <utility>

#include "engine/ui/button.hpp"

namespace aq::story_look {
namespace {

// The faces of a story button; the text keeps its colours unless `recolour_text` (a top button
// in its attention look keeps its own white text).
void set_faces(Button& button, double radius, Color border, double border_width, bool recolour_text = true) {
  const std::pair<ButtonState, Color> faces[] = {{ButtonState::Normal, BUTTON_BG},
                                                 {ButtonState::Hover, BUTTON_BG_HOVER},
                                                 {ButtonState::Pressed, BUTTON_BG_PRESSED},
                                                 {ButtonState::Disabled, BUTTON_BG}};
  for (const auto& [state, fill] : faces) {
    button.set_style(state, StyleBox::flat(fill, radius).set_border(border, border_width).set_margins(10, 4));
    if (recolour_text) button.set_font_color(state, TEXT_COLOR);
  }
}

}  // namespace

void style_screen_button(Button& button, int font_size, double radius) {
  set_faces(button, radius, TEXT_COLOR, 3.0);
  TextStyle text = button.text_style();
  text.face = FontFace::SemiBold;
  text.size = font_size;
  text.h_align = HAlign::Center;
  text.v_align = VAlign::Center;
  button.set_text_style(text);
  button.set_cursor_shape(CursorShape::Hand);
}

void style_attention_button(Button& button, double alpha) {
  Color white{1.0, 1.0, 1.0, std::clamp(alpha, 0.2, 0.85)};
  set_faces(button, 12.0, white, 4.0, false);
}

}  // namespace aq::story_look
