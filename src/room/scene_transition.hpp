#pragma once
// The white fade between the splash and the room, registered as "Scene_Transition": a layer at
// order 100 that outlives screen changes, with a full-screen white that lets input through.

#include <functional>
#include <string>

#include "base/service.hpp"
#include "engine/core/node_handle.hpp"

namespace aq {

class ColorRect;
class SceneTree;

class SceneTransition final : public Service {
public:
  static constexpr const char* SERVICE_NAME = "Scene_Transition";
  static constexpr int LAYER_ORDER = 100;
  static constexpr double DEFAULT_FADE_OUT = 0.75;
  static constexpr int FRAMES_UNDER_WHITE = 2;

  explicit SceneTransition(SceneTree& tree);

  // Changes to the layout under full white, waits two frames and fades the white away; `done`
  // runs when the white is gone, or at once when the call is ignored or the change fails.
  void change_scene_with_white_fade(const std::string& scene_path, double fade_out_time = DEFAULT_FADE_OUT,
                                    std::function<void()> done = {});
  bool is_transitioning() const { return is_transitioning_; }
  ColorRect* overlay() const;

private:
  void ensure_overlay();
  void finish();

  SceneTree& tree_;
  Handle<ColorRect> overlay_;
  bool is_transitioning_ = false;
};

}  // namespace aq
