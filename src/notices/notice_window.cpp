/*
 * Runs the shared life of a notice window: building once, framing, opening, closing and taking
 * Esc. ready() or a derived class calls ensure_built, which calls the derived build(), and that
 * makes its widgets inside the panel from rebuild_frame. show_animated and start_close then drive
 * the visibility, with closing_ guarding a fade in progress. The values that differ between
 * windows come from look_.
 */
#include "notices/notice_window.hpp"

#include <algorithm>

#include "engine/tree/scene_tree.hpp"
#include "engine/tree/tween.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dimmer.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "notices/notice_style.hpp"
#include "platform/aquarium_localization.hpp"
#include "platform/button_click_sound.hpp"
#include "room/room_services.hpp"

namespace aq {

// build() is not called here, because a virtual call in a constructor would not reach the derived
// class.
NoticeWindow::NoticeWindow(std::string name, NoticeLook look) : Control(std::move(name)), look_(look) {
  set_anchors_preset(AnchorPreset::FullRect);
  set_z_index(look_.draw_order);
  // Without a dimmer the window itself lets presses through to the screen beneath.
  set_mouse_filter(look_.dimmer_alpha < 0.0 ? MouseFilter::Ignore : MouseFilter::Stop);
  set_visible(false);
}

void NoticeWindow::ready() {
  ensure_built();
  if (look_.listens_to_language) {
    if (auto* l10n = room::l10n()) {
      l10n->language_changed.connect_unique(*this, "notice_language", [this](const std::string&) { on_language_changed(); });
    }
  }
  if (look_.takes_cancel_key) {
    tree()->add_input_watcher(*this, [this](InputEvent& event) {
      // The conditions are tested at each key press, since the watcher stays registered while the
      // window is hidden. Ignoring echoes keeps one held key from closing several windows in a
      // row.
      if (!is_visible_in_tree() || !event.is_key_press(SDLK_ESCAPE) || event.echo || covered_by_higher_notice()) return;
      event.set_handled();
      on_cancel_key();
    });
  }
}

// Another shown window beside this one that takes the key and draws above it gets it first.
bool NoticeWindow::covered_by_higher_notice() const {
  if (parent() == nullptr) return false;
  for (const auto& sibling : parent()->children()) {
    const auto* other = dynamic_cast<const NoticeWindow*>(sibling.get());
    if (other == nullptr || other == this || !other->is_visible() || !other->look_.takes_cancel_key) continue;
    // The comparison is strict, so windows of equal order do not cover each other.
    if (other->look_.draw_order > look_.draw_order) return true;
  }
  return false;
}

void NoticeWindow::ensure_built() {
  if (built_) return;
  // Set before build() runs, because build() may call a method that itself calls ensure_built, as
  // OfflineReportPopup does through refresh_language. Setting it afterwards would recurse without
  // end.
  built_ = true;
  build();
}

Panel& NoticeWindow::rebuild_frame() {
  notice_style::discard_children(*this);
  if (look_.dimmer_alpha >= 0.0) {
    auto& dimmer = add<Dimmer>(DIMMER_NAME, Color{0, 0, 0, look_.dimmer_alpha});
    dimmer.pressed.connect(*this, [this] {
      if (look_.dimmer_press == DimmerPress::Close) on_dimmer_pressed();
    });
  }
  // Added after the dimmer so that it lies above it. panel_ now points to the new panel, so
  // pointers to widgets of the previous build must be replaced by the caller.
  panel_ = &add<Panel>(PANEL_NAME, notice_style::window_panel());
  panel_->set_clip_contents(true);
  return *panel_;
}

VBox& NoticeWindow::rebuild_frame_rows(double horizontal, double top, double bottom, double separation) {
  auto& margin = rebuild_frame().add<Margin>("Margin");
  margin.set_margins(horizontal, top, horizontal, bottom);
  margin.set_anchors_preset(AnchorPreset::FullRect);
  auto& rows = margin.add<VBox>("Rows");
  rows.set_separation(separation);
  return rows;
}

Button& NoticeWindow::add_button(Node& parent, const std::string& name, int font_size, bool skip_click) {
  auto& button = parent.add<Button>(name);
  notice_style::style_button(button, font_size);
  if (skip_click) button.set_marker(SKIP_BUTTON_CLICK_SOUND, true);
  if (look_.click_sound) connect_button_click_sound(button);
  return button;
}

Vector2 NoticeWindow::viewport() const {
  return tree() != nullptr ? tree()->viewport_size() : Vector2{SceneTree::VIEWPORT_WIDTH, SceneTree::VIEWPORT_HEIGHT};
}

void NoticeWindow::fit_panel(Vector2 size) {
  if (panel_ == nullptr) return;
  const Vector2 screen = viewport();
  // A panel of 520 by 430 on a 1280 by 720 screen gets its corner at 380, 145.
  panel_->set_rect({{(screen.x - size.x) / 2.0, (screen.y - size.y) / 2.0}, size});
  panel_->set_pivot(size * 0.5);
}

Node& NoticeWindow::animated(AnimatedPart part) {
  // Before a panel exists the window itself is animated.
  if (part == AnimatedPart::Panel && panel_ != nullptr) return *panel_;
  return *this;
}

void NoticeWindow::show_animated() {
  set_visible(true);
  play_open_animation();
}

void NoticeWindow::play_open_animation() {
  auto* grow = dynamic_cast<Node2D*>(&animated(look_.open_part));
  auto* fade = dynamic_cast<Node2D*>(&animated(look_.open_fade_part));
  // Undoes what an earlier closing left behind, such as alpha 0. It comes before the tree check so
  // that a window outside a tree is still shown in full.
  set_alpha(1.0);
  if (panel_ != nullptr) {
    panel_->set_alpha(1.0);
    panel_->set_scale({1.0, 1.0});
  }
  if (tree() == nullptr) return;
  if (grow == this || fade == this) set_pivot(size() * 0.5);
  grow->set_scale({look_.open_from_scale, look_.open_from_scale});
  fade->set_alpha(0.0);
  auto tween = tree()->create_tween(*this);
  const Ease ease = look_.open_overshoot ? Ease::BackOut : Ease::SineOut;
  tween->tween_property(*grow, TweenProperty::Scale, Vector2{1.0, 1.0}, look_.open_scale_seconds, ease);
  // parallel() makes the fade run alongside the growth instead of after it.
  tween->parallel().tween_property(*fade, TweenProperty::Alpha, 1.0, look_.open_fade_seconds, Ease::SineOut);
}

bool NoticeWindow::start_close(const std::function<void()>& before_fade, const std::function<void()>& after) {
  if (look_.close_seconds <= 0.0) {
    if (before_fade) before_fade();
    set_visible(false);
    if (after) after();
    return true;
  }
  if (closing_) return false;
  // Set before before_fade runs, so a close requested from inside that callback is refused.
  closing_ = true;
  if (before_fade) before_fade();
  auto finish = [this, after] {
    set_visible(false);
    // Cleared before after() runs, so that callback may open the window and close it again.
    closing_ = false;
    if (after) after();
  };
  auto* target = dynamic_cast<Node2D*>(&animated(look_.close_part));
  // No tween can run without a tree, so the close finishes at once and both callbacks still run.
  if (target == nullptr || tree() == nullptr) {
    finish();
    return true;
  }
  if (target == this) set_pivot(size() * 0.5);
  auto tween = tree()->create_tween(*this);
  const double to = look_.close_to_scale;
  if (to != 1.0) tween->tween_property(*target, TweenProperty::Scale, Vector2{to, to}, look_.close_seconds, Ease::SineIn);
  tween->parallel().tween_property(*target, TweenProperty::Alpha, 0.0, look_.close_seconds, Ease::SineIn);
  // chain() holds the callback back until the scale and the fade have both ended.
  tween->chain().tween_callback(finish);
  return true;
}

}  // namespace aq
