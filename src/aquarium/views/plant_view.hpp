#pragma once
// One plant of the open aquarium: its stage picture standing on the view's origin, sized by
// stage and progress, mirrored when the record asks, with a pop on arrival and a
// squash-and-stretch when it reaches the next stage.

#include <memory>
#include <string>

#include "base/record.hpp"
#include "engine/core/node2d.hpp"

namespace aq {

class Sprite;
class Tween;

class PlantView : public Node2D {
public:
  static constexpr double STAGE_BASE_SCALES[] = {0.36, 0.48, 0.58};
  static constexpr double STAGE_PROGRESS_SCALE_BONUSES[] = {0.035, 0.035, 0.015};

  explicit PlantView(std::string name = "PlantView");

  void setup(const Record& plant, const std::string& aquarium_type);
  void refresh_stage(const Record& plant, const std::string& aquarium_type);
  void play_spawn_pulse();
  void play_stage_pulse(const std::string& texture_path = "");

  // The rest scale for a stage and progress in an aquarium type.
  static double visual_scale(int64_t stage, double progress, const std::string& aquarium_type);

  int stage_index() const { return stage_index_; }
  double base_scale() const { return base_scale_; }
  bool is_pulsing() const;
  Sprite& picture() const { return *picture_; }

private:
  void apply_texture(const std::string& path);
  void start_pulse();

  Sprite* picture_ = nullptr;
  int stage_index_ = -1;
  double base_scale_ = 1.0;
  std::shared_ptr<Tween> pulse_;
};

}  // namespace aq
