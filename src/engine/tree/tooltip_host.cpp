/*
 * Shows a small text panel once the pointer has rested on a control that has a tooltip. Each step
 * compares the router's hovered control with the one being watched and counts the time spent on
 * it, while an input watcher hides the panel on a press or wheel turn. The panel is a child named
 * "Tip", and that name is how the other methods find it.
 */
#include "engine/tree/tooltip_host.hpp"

#include <algorithm>

#include "engine/tree/scene_tree.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"

namespace aq {

namespace {
const Vector2 POINTER_GAP{14.0, 20.0};
}

// Safe to call repeatedly: both layer and host are looked up by name before being created.
TooltipHost& TooltipHost::install(SceneTree& tree) {
  CanvasLayer& layer = tree.persistent_layer(LAYER, "TooltipLayer");
  if (auto* existing = dynamic_cast<TooltipHost*>(layer.find_child("TooltipHost"))) return *existing;
  return layer.add<TooltipHost>();
}

void TooltipHost::ready() {
  // The watcher leaves the event unhandled, so the press still reaches the controls.
  tree()->add_input_watcher(*this, [this](InputEvent& event) {
    if (event.is_pointer_press() || event.kind == InputKind::MouseWheel) {
      hide();
      suppressed_ = true;  // no tooltip again until the pointer moves to another control
    }
  });
}

bool TooltipHost::is_showing() const { return find_child("Tip") != nullptr && !find_child("Tip")->is_queued_self(); }

void TooltipHost::process(double dt) {
  Control* hovered = tree()->input().hovered();
  if (hovered != watched_.get()) {
    watched_ = hovered != nullptr ? hovered->handle<Control>() : Handle<Control>{};
    hovered_for_ = 0.0;
    suppressed_ = false;
    hide();
  }
  if (hovered == nullptr || suppressed_ || hovered->tooltip().empty() || !hovered->is_visible_in_tree()) return;
  // Time counts only while there is text to show. At 60 steps a second the 0.6 s delay is reached
  // on the 36th step, with a tolerance for rounding.
  hovered_for_ += dt;
  if (hovered_for_ + 1e-9 >= DELAY_SECONDS && !is_showing()) show(hovered->tooltip());
}

void TooltipHost::show(const std::string& text) {
  auto& tip = add<Panel>("Tip", style_);
  // Ignored by control_at(), so a tip lying under the pointer does not take the hover from its
  // control.
  tip.set_mouse_filter(MouseFilter::Ignore);
  auto& margin = tip.add<Margin>("Margin");
  margin.set_margins(style_.content_margin[0], style_.content_margin[1], style_.content_margin[2], style_.content_margin[3]);
  margin.set_mouse_filter(MouseFilter::Ignore);
  margin.set_anchors_preset(AnchorPreset::FullRect);
  auto& label = margin.add<Label>("Text", text);
  label.set_font(FontFace::Regular, 14);
  // Layout runs first so that the minimum size read below reflects the new text.
  tree()->layout();
  const Vector2 size = margin.minimum_size();
  const Vector2 view = tree()->viewport_size();
  const Vector2 at = tree()->input().pointer_position() + POINTER_GAP;
  // Keeps the tip inside the right and bottom edges: with a view 800 wide, a tip 120 wide and the
  // pointer at 750, x is min(764, 680) = 680.
  tip.set_rect({{std::min(at.x, view.x - size.x), std::min(at.y, view.y - size.y)}, size});
}

void TooltipHost::hide() {
  if (Node* tip = find_child("Tip")) {
    // The node stays in the tree until queued frees run, so it gives up its name at once and
    // show() can add a new "Tip" meanwhile.
    tip->set_name("TipClosing");
    tip->queue_free();
  }
}

}  // namespace aq
