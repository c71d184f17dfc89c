/*
 * Turns paths, names and action ids into mouse events on the test world and steps frames so the
 * screen can react. Lookups lay out the tree first and give null for anything hidden, and a press
 * on null returns false, so a missing button surfaces in the test as a failed press. Presses on
 * the screen's own buttons clear story windows beforehand, and the two drags hold the mouse down
 * until the care tool stops or the time runs out.
 */
#include "aquarium/screen/screen_play_driver.hpp"

#include <cmath>

#include "aquarium/panels/aquarium_actions_panel.hpp"
#include "aquarium/panels/aquarium_status_panel.hpp"
#include "aquarium/panels/panel_action_button.hpp"
#include "aquarium/screen/care_tools.hpp"
#include "aquarium/views/aquarium_cleaning_overlay.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/scroll.hpp"

namespace aq::screen_test {

namespace {
constexpr double FRAME = 1.0 / 60.0;
}

Control* ScreenPlayDriver::find(const std::string& path) const {
  world_.h.tree().layout();
  auto* control = world_.h.find(path) != nullptr ? dynamic_cast<Control*>(world_.h.find(path)) : nullptr;
  return control != nullptr && control->is_visible_in_tree() ? control : nullptr;
}

namespace {
// Searches depth first and skips a hidden child with its whole branch, so a button of the same
// name in a closed window is not picked. The starting node itself is never matched.
Control* first_named(Node& node, const std::string& name) {
  for (const auto& child : node.children()) {
    if (!child->is_visible_in_tree()) continue;
    auto* control = dynamic_cast<Control*>(child.get());
    if (control != nullptr && child->name() == name) return control;
    if (Control* found = first_named(*child, name)) return found;
  }
  return nullptr;
}
}  // namespace

Control* ScreenPlayDriver::find_named(const std::string& under, const std::string& name) const {
  world_.h.tree().layout();
  return find_named(world_.h.find(under), name);
}

Control* ScreenPlayDriver::find_named(Node* under, const std::string& name) const {
  world_.h.tree().layout();
  return under != nullptr ? first_named(*under, name) : nullptr;
}

// True means the click was sent, not that the control acted on it: a disabled button gives true as
// well.
bool ScreenPlayDriver::press(Control* control) {
  if (control == nullptr || !control->is_visible_in_tree()) return false;
  world_.h.tree().layout();
  for (Node* up = control->parent(); up != nullptr; up = up->parent()) {
    auto* list = dynamic_cast<Scroll*>(up);
    if (list == nullptr) continue;
    // A control at 80 under a list top of 100 gives above = -20, which scrolls back by 20; a
    // bottom 30 px past the list's gives below = 30, which scrolls on by 30.
    const double above = control->global_rect().top() - list->global_rect().top();
    const double below = control->global_rect().bottom() - list->global_rect().bottom();
    if (above < 0) list->set_scroll_offset(list->scroll_offset() + above);
    if (below > 0) list->set_scroll_offset(list->scroll_offset() + below);
    // Laid out again before going further up, so an outer list measures the control where the
    // inner one has just put it.
    world_.h.tree().layout();
  }
  world_.h.click(control->global_rect().center());
  world_.h.step();
  return true;
}

void ScreenPlayDriver::settle() {
  // In the room there is no aquarium scene, so this returns before touching any window.
  if (world_.scene() == nullptr || !world_.scene()->has_any_modal_popup_open()) return;
  // The birth notice is closed by its own button, the others as the test world closes them.
  if (Control* close = find_named("UI/FishBirthPopup", "CloseButton")) {
    press(close);
    world_.wait(0.5);
  }
  world_.dismiss_story_windows();
}

bool ScreenPlayDriver::press_top_button(const std::string& path) {
  settle();
  Control* button = find(path);
  if (button == nullptr) return false;
  const Rect2 box = button->global_rect();
  // Aims 6 px above the lower edge because the middle may lie under the strip, which would take
  // the press.
  world_.h.click({box.center().x, box.bottom() - 6.0});
  world_.h.step();
  return true;
}

bool ScreenPlayDriver::press_status_action(const std::string& id) {
  settle();
  AquariumStatusPanel* panel = world_.scene()->status_panel();
  if (panel->is_collapsed()) {  // the events panel folds it; its header opens it again
    press("UI/StatusPanel/Root/HeaderButton");
    // Gives the panel time to unfold, so the button is measured at its final place.
    world_.wait(0.8);
  }
  return press(panel->quick_action(id));
}

bool ScreenPlayDriver::press_actions_panel(const std::string& id) {
  settle();
  AquariumActionsPanel* panel = world_.scene()->actions_panel();
  if (panel->is_collapsed()) {  // the feeding tool folds it away; its header opens it again
    press("UI/ActionsPanel/Root/HeaderButton");
    world_.wait(0.8);
  }
  return press(panel->action_button(id));
}

Vector2 ScreenPlayDriver::water_middle() const { return world_.scene()->pivot()->global_position(); }

// The offset is in the pivot's own coordinates, so the point follows the pivot wherever the layout
// puts it.
Vector2 ScreenPlayDriver::above_water() const { return world_.scene()->pivot()->to_global({40, -190}); }

void ScreenPlayDriver::pour_until_done(double max_seconds) {
  const Vector2 at = above_water();
  world_.h.mouse_move(at);
  world_.h.step();
  world_.h.mouse_down(at);
  // A limit of 3.0 seconds comes to about 180 frames; the loop ends sooner if the tool stops by
  // itself.
  const int frames = static_cast<int>(max_seconds / FRAME);
  for (int i = 0; i < frames && world_.scene()->care_tools().is_feeding(); ++i) {
    // Even frames go 9 px right and odd ones 9 px left, so the bottle swings 18 px between frames.
    world_.h.mouse_move(at + Vector2{i % 2 == 0 ? 9.0 : -9.0, 0.0}, true);
    // The clock moves a second on every sixtieth frame, first at i = 59, to keep pace with the
    // frames played.
    if (i % 60 == 59) world_.clock.advance(1);
    world_.h.step();
  }
  // Released even when the tool ended early, so the button is not still held at the next press.
  world_.h.mouse_up(at);
  world_.h.step();
}

void ScreenPlayDriver::scrub_until_done(double max_seconds) {
  AquariumCleaningOverlay* sponge = world_.scene()->cleaning_overlay();
  const Vector2 middle = water_middle();
  world_.h.mouse_move(middle);
  world_.h.step();
  world_.h.mouse_down(middle);
  const int frames = static_cast<int>(max_seconds / FRAME);
  for (int i = 0; i < frames && world_.scene()->care_tools().is_cleaning(); ++i) {
    // Rubs small circles over the first spot still on the glass.
    Vector2 target = middle;
    // The target is chosen anew each frame: once a spot's alpha reaches zero the sponge moves to
    // the next, and with none left it rubs the middle.
    for (const auto& spot : sponge->spots()) {
      if (spot.alpha <= 0.0) continue;
      target = sponge->to_global(spot.position);
      break;
    }
    // Each frame turns the circle by 0.9 radians, so a round of 12 px radius takes about seven
    // frames.
    const double t = i * 0.9;
    world_.h.mouse_move(target + Vector2{std::sin(t) * 12.0, std::cos(t) * 12.0}, true);
    if (i % 60 == 59) world_.clock.advance(1);
    world_.h.step();
  }
  world_.h.mouse_up(middle);
  world_.h.step();
}

}  // namespace aq::screen_test
