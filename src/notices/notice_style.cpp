/*
 * Applies the paper look to the panels, buttons and labels of the notice windows by adjusting what
 * popup_style provides. It also clears out a window's old widgets before a rebuild. The functions
 * keep no state and work only on the nodes passed in.
 */
#include "notices/notice_style.hpp"

#include <utility>

#include "engine/core/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace aq::notice_style {

StyleBox window_panel() { return popup_style::paper(PAPER, 22, 3).set_margins(0); }

void style_button(Button& button, int font_size, FontFace face) { popup_style::style_button(button, face, font_size); }

void style_primary_button(Button& button, int font_size) {
  // The shared look goes on first, and the three highlighted faces then replace its normal, hover
  // and pressed boxes.
  style_button(button, font_size, FontFace::SemiBold);
  const std::pair<ButtonState, Color> faces[] = {{ButtonState::Normal, PRIMARY},
                                                 {ButtonState::Hover, PRIMARY_HOVER},
                                                 {ButtonState::Pressed, PRIMARY_PRESSED}};
  for (const auto& [state, fill] : faces) {
    button.set_style(state, popup_style::paper(fill, 14, 3).set_margins(popup_style::BUTTON_PADDING.x,
                                                                        popup_style::BUTTON_PADDING.y));
  }
}

void style_flat_button(Button& button, Color fill, Color border, double border_width, int font_size) {
  style_button(button, font_size);
  const StyleBox face = StyleBox::flat(fill, 12).set_border(border, border_width).set_margins(8, 4);
  // One box serves all three states, so the face does not change under the pointer or while
  // pressed.
  for (ButtonState state : {ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed}) button.set_style(state, face);
}

Label& add_label(Node& parent, const std::string& name, FontFace face, int size, Color color, bool wrap) {
  return popup_style::add_label(parent, name, face, size, color, wrap);
}

void discard_children(Node& parent) {
  for (const auto& child : parent.children()) {
    // A second rebuild in the same frame still finds the children discarded by the first, and
    // these need no further work.
    if (child->is_queued_self()) continue;
    child->set_visible(false);
    child->set_name("Discarded");
    child->queue_free();
  }
}

}  // namespace aq::notice_style
