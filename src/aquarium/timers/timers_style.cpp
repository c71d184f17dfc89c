#include "aquarium/timers/timers_style.hpp"

#include <utility>

#include "engine/ui/button.hpp"
#include "engine/ui/margin.hpp"
#include "platform/fitted_panel.hpp"

namespace aq::timers_style {

void style_speedup_button(Button& button, FontFace face, int size) {
  const std::pair<ButtonState, Color> faces[] = {{ButtonState::Normal, SPEEDUP_YELLOW},
                                                 {ButtonState::Hover, SPEEDUP_HOVER},
                                                 {ButtonState::Pressed, SPEEDUP_PRESSED},
                                                 {ButtonState::Disabled, SPEEDUP_DISABLED}};
  for (const auto& [state, fill] : faces) {
    button.set_style(state, StyleBox::flat(fill, 10).set_border(BORDER, 2).set_margins(10, 4));
  }
  for (ButtonState state : {ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed}) {
    button.set_font_color(state, Color{0, 0, 0, 1});
  }
  button.set_font_color(ButtonState::Disabled, MUTED_INK);
  TextStyle text = button.text_style();
  text.face = face;
  text.size = size;
  text.h_align = HAlign::Center;
  text.v_align = VAlign::Center;
  button.set_text_style(text);
}

Margin& add_card(Node& parent, const std::string& name, Color fill) {
  auto& card = parent.add<FittedPanel>(name, StyleBox::flat(fill, 12).set_border(BORDER, 2));
  card.set_mouse_filter(MouseFilter::Ignore);
  auto& margin = card.add<Margin>("Margin");
  margin.set_margins(10, 7, 10, 8);
  return margin;
}

}  // namespace aq::timers_style
