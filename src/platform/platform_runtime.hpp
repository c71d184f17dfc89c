#pragma once
// Ties the platform services to the running scene tree: every press unlocks audio, F11 and Esc
// reach the fullscreen service, the fullscreen and focus services run every frame, and the
// window's focus notices reach the focus service. Lives under the root for the whole run.

#include "engine/core/node.hpp"
#include "engine/input/input_event.hpp"

namespace aq {

class AquariumAudioService;
class PlatformFocusService;
class PlatformPauseHooks;
class SceneTree;
class WindowModeService;

class PlatformRuntime final : public Node {
public:
  PlatformRuntime() : Node("PlatformRuntime") {}

  // The platform's notice that the application gained or lost the focus.
  void on_application_focus(bool focused);

  void ready() override;
  void process(double dt) override;

  // The current screen where it handles pause and resume itself.
  static PlatformPauseHooks* current_screen_hooks(SceneTree& tree);

private:
  void watch(InputEvent& event);
  void unhandled(InputEvent& event);
  AquariumAudioService* audio() const;
  WindowModeService* window_mode() const;
  PlatformFocusService* focus() const;

  bool hooked_ = false;
};

}  // namespace aq
