/*
 * Builds the shared faces, header look, labels and press bounce of the panels, and wraps the
 * room's texture lookup and click sound. The face builders return a fresh StyleBox by value, so a
 * caller can alter its copy freely. The functions keep no state between calls; the tween from
 * bounce() is handed to the caller, and clear_children_now() leaves its removed nodes to the scene
 * tree's deferred queue.
 */
#include "aquarium/panels/panel_ui.hpp"

#include "engine/tree/scene_tree.hpp"
#include "engine/tree/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "platform/popup_style.hpp"
#include "room/room_popup_style.hpp"
#include "room/room_services.hpp"

namespace aq::panel_ui {

StyleBox side_panel_face() {
  StyleBox box = StyleBox::flat(PAPER, 18).set_border(BORDER, 3);
  box.set_shadow({0, 0, 0, 0.18}, 8, {0, 4});
  return box;
}

StyleBox window_face() {
  StyleBox box = room_style::window_panel();
  // The room's window style sets the rest of the look; forcing alpha to 1 changes this copy alone.
  box.bg_color.a = 1.0;
  return box;
}

StyleBox icon_box_face() { return StyleBox::flat({1, 1, 1, 0.55}, 10).set_border(BORDER, 2); }

StyleBox face(Color fill, double radius, double border) {
  StyleBox box = StyleBox::flat(fill, radius);
  if (border > 0.0) box.set_border(BORDER, border);
  return box;
}

void style_header(Button& header) {
  header.set_style(ButtonState::Normal, face(HEADER_TAN, 12));
  header.set_style(ButtonState::Hover, face(HEADER_TAN.lighter(0.15), 12));
  header.set_style(ButtonState::Pressed, face(HEADER_TAN.darker(0.12), 12));
  header.set_style(ButtonState::Disabled, face(HEADER_TAN, 12));
  // The text stays white in all four states, so the fill alone shows hover and press, and Disabled
  // looks the same as Normal.
  for (ButtonState state : {ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed, ButtonState::Disabled}) {
    header.set_font_color(state, WHITE);
  }
  // Read, change and write back, so the text settings not named here keep their values.
  TextStyle text = header.text_style();
  text.face = FontFace::SemiBold;
  text.size = 25;
  text.h_align = HAlign::Center;
  text.v_align = VAlign::Center;
  header.set_text_style(text);
  header.set_cursor_shape(CursorShape::Hand);
}

Label& add_label(Node& parent, const std::string& name, FontFace face, int size, Color color, bool wrap) {
  return popup_style::add_label(parent, name, face, size, color, wrap);
}

// Changes the descendants and leaves `root` itself as it was, so a button passed as root still
// receives the press. A child that is no Control is skipped, but its own children are still
// visited.
void ignore_pointer(Node& root) {
  for (const auto& child : root.children()) {
    if (auto* control = dynamic_cast<Control*>(child.get())) control->set_mouse_filter(MouseFilter::Ignore);
    ignore_pointer(*child);
  }
}

std::shared_ptr<Tween> bounce(Control& control, double scale, double down_seconds, double up_seconds, Ease ease) {
  if (control.tree() == nullptr) return nullptr;
  control.set_pivot(control.size() * 0.5);
  // Starts from full size even when an earlier bounce was cut short; an earlier tween is not
  // stopped here, so a caller that restarts kills the one it holds.
  control.set_scale({1, 1});
  auto tween = control.tree()->create_tween(control);
  tween->tween_property(control, TweenProperty::Scale, Vector2{scale, scale}, down_seconds, ease);
  tween->tween_property(control, TweenProperty::Scale, Vector2{1, 1}, up_seconds, ease);
  return tween;
}

std::shared_ptr<Texture> first_texture(const Node& node, const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    if (auto picture = room::texture(node, path)) return picture;
  }
  return nullptr;
}

void play_click() { room::play_button_click(); }

}  // namespace aq::panel_ui

namespace aq::panel_ui {

void clear_children_now(Node& parent) {
  SceneTree* tree = parent.tree();
  while (parent.child_count() > 0) {
    std::shared_ptr<Node> old(parent.remove_child(*parent.child(0)));
    // The empty lambda exists for its capture: it holds the node until the deferred call has run.
    // Without a tree nothing defers, and `old` lets go at the end of this pass.
    if (tree != nullptr) tree->call_deferred([old] {});
  }
}

}  // namespace aq::panel_ui
