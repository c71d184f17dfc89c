/*
 * Turns a plant record into a picture that grows: a refresh normalizes the record, finds the
 * stage's texture and works out the rest scale that the pulses end on. The shown stage, the rest
 * scale and the current tween are shared between these steps, and a stage of -1 marks a view not
 * filled yet. setup returns to that mark before refreshing, so a first fill sets the texture at
 * once, while a later stage change leaves the swap to the stage pulse.
 */
#include "aquarium/views/plant_view.hpp"

#include <algorithm>

#include "aquarium/views/aquarium_scene_visuals.hpp"
#include "aquarium/views/view_assets.hpp"
#include "base/log.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/draw/texture.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/tree/tween.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "rules/plants/plant_catalog.hpp"

namespace aq {

PlantView::PlantView(std::string name) : Node2D(std::move(name)) { picture_ = &add<Sprite>("Picture"); }

double PlantView::visual_scale(int64_t stage, double progress, const std::string& aquarium_type) {
  // Both scale tables have three entries, so stage 5 is sized like stage 2.
  const auto s = static_cast<size_t>(std::clamp<int64_t>(stage, 0, 2));
  const double p = std::clamp(progress, 0.0, 1.0);
  // Smoothstep, level at both ends: progress 0.25 eases to 0.15625 and 0.5 to 0.5, so stage 0 at
  // half progress has a growth of 0.36 + 0.035 * 0.5 = 0.3775.
  const double eased = p * p * (3.0 - 2.0 * p);
  const double growth = STAGE_BASE_SCALES[s] + STAGE_PROGRESS_SCALE_BONUSES[s] * eased;
  return growth * 0.72 / AquariumSceneVisuals::scene_scale_of(aquarium_type);
}

void PlantView::setup(const Record& plant, const std::string& aquarium_type) {
  stage_index_ = -1;
  refresh_stage(plant, aquarium_type);
}

void PlantView::refresh_stage(const Record& plant, const std::string& aquarium_type) {
  views::ViewRules rules;
  const Record normalized = AquariumPlantRuntime::normalize_plant_dict(plant, rules.context());
  const std::string plant_id = rec::get_string(normalized, "plant_id", PlantCatalog::BASIC_BUSH_ID);
  const int stage = static_cast<int>(std::max<int64_t>(0, rec::get_int(normalized, "stage_index")));
  const double progress =
      rec::has(normalized, "stage_progress") ? rec::get_real(normalized, "stage_progress")
                                              : AquariumPlantRuntime::get_stage_progress(normalized, rules.context());
  const std::string path = PlantCatalog::get_stage_texture_path(plant_id, stage);
  const bool stage_changed = stage_index_ >= 0 && stage_index_ != stage;
  picture_->set_flip_h(rec::get_bool(normalized, "flip_h"));
  // Set before the pulse starts, because play_stage_pulse reads it as its rest size.
  base_scale_ = visual_scale(stage, progress, aquarium_type);
  if (stage_changed) {
    stage_index_ = stage;
    play_stage_pulse(path);
    return;
  }
  if (stage_index_ < 0) {
    stage_index_ = stage;
    apply_texture(path);
  }
  // A running pulse owns the scale; its last callback picks up the new base scale.
  if (!is_pulsing()) set_scale({base_scale_, base_scale_});
}

bool PlantView::is_pulsing() const { return pulse_ && pulse_->is_running(); }

void PlantView::apply_texture(const std::string& path) {
  auto texture = views::load_texture(*this, path);
  picture_->set_texture(texture);
  picture_->set_centered(false);
  if (!texture) {
    picture_->set_offset({});
    if (log::is_debug_build()) log::warn_once("PlantView", "Plant texture missing: " + path);
    return;
  }
  // Puts the node's origin at the bottom middle of the picture, so scaling grows the plant from
  // its foot: a 100 by 80 texture is offset by (-50, -80).
  picture_->set_offset({-texture->width() * 0.5, -static_cast<double>(texture->height())});
}

void PlantView::start_pulse() {
  // The old tween is killed first so that two never drive the scale together. Outside a tree the
  // pointer ends up null, and the callers then jump straight to the final look.
  if (pulse_) pulse_->kill();
  pulse_ = tree() != nullptr ? tree()->create_tween(*this) : nullptr;
}

void PlantView::play_spawn_pulse() {
  start_pulse();
  set_scale({0.0, 0.0});
  if (!pulse_) {
    set_scale({base_scale_, base_scale_});
    return;
  }
  const double rest = base_scale_;
  pulse_->tween_property(*this, TweenProperty::Scale, Vector2{rest * 1.12, rest * 1.12}, 0.22, Ease::BackOut);
  pulse_->tween_property(*this, TweenProperty::Scale, Vector2{rest, rest}, 0.14, Ease::SineOut);
  // Reads base_scale_ afresh, since a refresh during the pulse may have changed it after `rest`
  // was taken.
  pulse_->tween_callback([this] { set_scale({base_scale_, base_scale_}); });
}

void PlantView::play_stage_pulse(const std::string& texture_path) {
  start_pulse();
  if (!pulse_) {
    if (!texture_path.empty()) apply_texture(texture_path);
    set_scale({base_scale_, base_scale_});
    return;
  }
  const double rest = base_scale_;
  pulse_->tween_property(*this, TweenProperty::Scale, Vector2{rest * 0.88, rest * 0.88}, 0.1, Ease::SineInOut);
  // The picture is swapped at the smallest size, between squash and stretch. The path is captured
  // by value because the callback runs after this call has returned.
  pulse_->tween_callback([this, texture_path] {
    if (!texture_path.empty()) apply_texture(texture_path);
  });
  pulse_->tween_property(*this, TweenProperty::Scale, Vector2{rest * 1.12, rest * 1.12}, 0.16, Ease::SineInOut);
  pulse_->tween_property(*this, TweenProperty::Scale, Vector2{rest, rest}, 0.12, Ease::SineInOut);
  pulse_->tween_callback([this] { set_scale({base_scale_, base_scale_}); });
}

}  // namespace aq
