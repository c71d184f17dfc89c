/*
 * Routes input, frame time and focus notices from the scene tree to the platform services. Each
 * service is looked up by its registered name at the moment of use, and a lookup that gives null
 * skips the work. Presses are seen only after ready() has run with a tree and installed the input
 * callbacks.
 */
#include "platform/platform_runtime.hpp"

#include <SDL.h>

#include "base/service_registry.hpp"
#include "engine/tree/scene_tree.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "platform/platform_focus_service.hpp"
#include "platform/platform_pause_hooks.hpp"
#include "platform/window_mode_service.hpp"

namespace aq {

namespace {

// Mouse buttons and keys report both ends of a press, so only the down half counts; a touch press
// has its own kind and needs no flag.
bool is_user_press(const InputEvent& event) {
  switch (event.kind) {
    case InputKind::MouseButton:
    case InputKind::Key:
      return event.pressed;
    case InputKind::TouchPress:
      return true;
    default:
      return false;
  }
}

ModeKey mode_key(const InputEvent& event) {
  if (event.key == SDLK_F11) return ModeKey::F11;
  if (event.key == SDLK_ESCAPE) return ModeKey::Escape;
  return ModeKey::Other;
}

}  // namespace

AquariumAudioService* PlatformRuntime::audio() const { return find_service<AquariumAudioService>("Aqua_Audio"); }

WindowModeService* PlatformRuntime::window_mode() const { return find_service<WindowModeService>("WindowModeService"); }

PlatformFocusService* PlatformRuntime::focus() const { return find_service<PlatformFocusService>("PlatformFocusService"); }

// Null both when there is no current scene and when its class does not implement the hooks.
PlatformPauseHooks* PlatformRuntime::current_screen_hooks(SceneTree& tree) {
  return dynamic_cast<PlatformPauseHooks*>(tree.current_scene());
}

void PlatformRuntime::ready() {
  // The flag is set only once a tree exists, so an early call can be retried; without it a
  // repeated call would register both callbacks again.
  if (hooked_ || tree() == nullptr) return;
  hooked_ = true;
  tree()->add_input_watcher(*this, [this](InputEvent& event) { watch(event); });
  tree()->add_unhandled_input(*this, [this](InputEvent& event) { unhandled(event); });
}

void PlatformRuntime::watch(InputEvent& event) {
  if (!is_user_press(event)) return;
  if (AquariumAudioService* sound = audio()) sound->notice_input(true, event.kind == InputKind::Key && event.echo);
}

void PlatformRuntime::unhandled(InputEvent& event) {
  if (event.kind != InputKind::Key) return;
  WindowModeService* modes = window_mode();
  // Only a key the service takes is marked handled; others stay free for later handlers.
  if (modes != nullptr && modes->handle_key(mode_key(event), event.pressed, event.echo)) event.set_handled();
}

void PlatformRuntime::process(double dt) {
  if (WindowModeService* modes = window_mode()) modes->process(dt);
  if (PlatformFocusService* service = focus()) service->process(dt);
}

void PlatformRuntime::on_application_focus(bool focused) {
  if (PlatformFocusService* service = focus()) service->notify_application_focus(focused);
}

}  // namespace aq
