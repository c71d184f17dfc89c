/*
 * Builds the speed-up button and the card from flat style boxes. Both use the same BORDER colour
 * at width 2, so changing that colour alters them together.
 */
#include "aquarium/timers/timers_style.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/margin.hpp"
#include "platform/fitted_panel.hpp"
#include "platform/popup_style.hpp"

namespace aq::timers_style {

void style_speedup_button(Button& button, FontFace face, int size) {
  popup_style::style_filled_button(button, {SPEEDUP_YELLOW, SPEEDUP_HOVER, SPEEDUP_PRESSED, SPEEDUP_DISABLED},
                                   StyleBox::flat(SPEEDUP_YELLOW, 10).set_border(BORDER, 2).set_margins(10, 4),
                                   Color{0, 0, 0, 1}, face, size);
}

Margin& add_card(Node& parent, const std::string& name, Color fill) {
  auto& card = parent.add<FittedPanel>(name, StyleBox::flat(fill, 12).set_border(BORDER, 2));
  card.set_mouse_filter(MouseFilter::Ignore);
  auto& margin = card.add<Margin>("Margin");
  margin.set_margins(10, 7, 10, 8);
  // The inner margin is returned instead of the card, so content added to it keeps its distance
  // from the border.
  return margin;
}

}  // namespace aq::timers_style
