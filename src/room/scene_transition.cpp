/*
 * Hides a screen change behind a white rectangle on a persistent layer. The rectangle turns fully
 * white at once, the tree changes the screen beneath it, and after a short wait a tween takes its
 * alpha to zero. The is_transitioning_ flag spans the whole run, and finish() ends both the failed
 * and the successful path.
 */
#include "room/scene_transition.hpp"

#include "base/log.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/ui/color_rect.hpp"

namespace aq {

SceneTransition::SceneTransition(SceneTree& tree) : tree_(tree) { ensure_overlay(); }

ColorRect* SceneTransition::overlay() const { return overlay_.get(); }

void SceneTransition::ensure_overlay() {
  // A living overlay is reused; one that has been destroyed is replaced before the next fade.
  if (overlay_.alive()) return;
  CanvasLayer& layer = tree_.persistent_layer(LAYER_ORDER, "SceneTransition");
  auto& white = layer.add<ColorRect>("WhiteOverlay", Color{1, 1, 1, 1});
  white.set_anchors_preset(AnchorPreset::FullRect);
  white.set_mouse_filter(MouseFilter::Ignore);
  white.set_visible(false);
  white.set_alpha(0.0);
  overlay_ = white.handle<ColorRect>();
}

void SceneTransition::change_scene_with_white_fade(const std::string& scene_path, double fade_out_time,
                                                   std::function<void()> done) {
  if (is_transitioning_) {
    if (done) done();
    return;
  }
  ensure_overlay();
  ColorRect* white = overlay_.get();
  // Set before the screen changes, so a second request made while the change is running is turned
  // away by the check above.
  is_transitioning_ = true;
  white->set_visible(true);
  white->set_alpha(1.0);
  const SceneChangeResult changed = tree_.change_scene(scene_path);
  if (!changed.ok) {
    log::error_line("Failed to change scene to " + scene_path + ": " + changed.error);
    finish();
    if (done) done();
    return;
  }
  // The wait lets the new screen pass its first frames under full white before any of it shows
  // through.
  tree_.after_frames(FRAMES_UNDER_WHITE, *white, [this, fade_out_time, done] {
    ColorRect* overlay = overlay_.get();
    auto fade = tree_.create_tween(*overlay);
    fade->tween_property(*overlay, TweenProperty::Alpha, 0.0, fade_out_time);
    fade->finished.connect([this, done] {
      // The state is reset before `done` runs, so `done` may start another transition without
      // being ignored.
      finish();
      if (done) done();
    });
  });
}

void SceneTransition::finish() {
  if (ColorRect* white = overlay_.get()) {
    white->set_visible(false);
    white->set_alpha(0.0);
  }
  is_transitioning_ = false;
}

}  // namespace aq
