#pragma once
// The first screen: the logo and the brand label fade in, hold, fade out, and the room follows
// under the white fade. It takes no input and cannot be skipped.

#include "engine/core/layout_registry.hpp"
#include "engine/ui/center.hpp"

namespace aq {

inline constexpr const char* STARTUP_SPLASH_LAYOUT = "scenes/startup_splash";

class StartupSplash : public Center {
public:
  static constexpr double LOGO_DELAY = 0.25;
  static constexpr double LOGO_FADE = 0.8;
  static constexpr double BRAND_DELAY = 0.15;
  static constexpr double BRAND_FADE = 0.65;
  static constexpr double HOLD_TIME = 1.05;
  static constexpr double CONTENT_FADE_OUT = 0.65;
  static constexpr double SCENE_REVEAL_FADE = 0.85;
  static constexpr const char* NEXT_SCENE_PATH = "scenes/rooms/room_scene_01";
  static constexpr const char* BRAND_TEXT = "Tirel Game";

  StartupSplash();

  void ready() override;
  void draw(Renderer& renderer, const DrawState& state) override;

private:
  void fade_in(const char* path, double seconds, std::function<void()> then);
  void wait(double seconds, std::function<void()> then);
  void fade_out_content();
  void change_to_room();
};

// Registers the splash layout under STARTUP_SPLASH_LAYOUT.
void register_startup_splash_layout(LayoutRegistry& layouts);

}  // namespace aq
