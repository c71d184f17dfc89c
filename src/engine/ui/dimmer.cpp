/*
 * Marks each event except the mouse wheel as handled, then emits pressed if it was a pointer
 * press.
 */
#include "engine/ui/dimmer.hpp"

namespace aq {

Dimmer::Dimmer(std::string name, Color color) : ColorRect(std::move(name), color) {
  set_mouse_filter(MouseFilter::Stop);
  set_anchors_preset(AnchorPreset::FullRect);
}

void Dimmer::gui_input(InputEvent& event) {
  if (event.kind == InputKind::MouseWheel) return;
  event.set_handled();
  if (event.is_pointer_press()) pressed.emit();
}

}  // namespace aq
