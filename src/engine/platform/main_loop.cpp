#include "engine/platform/main_loop.hpp"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <chrono>
#include <thread>
#endif

#include "base/log.hpp"
#include "engine/core/frame_clock.hpp"
#include "engine/platform/browser_rest.hpp"
#include "engine/platform/desktop_window.hpp"
#include "engine/platform/frame_pacer.hpp"
#include "engine/tree/scene_tree.hpp"

namespace aq {

namespace {

struct PassResult {
  bool keep_running = true;
  bool presented = false;
};

struct LoopContext {
  DesktopWindow* window;
  SceneTree* tree;
  Color background;
  BrowserRest rest;
  int frames_per_pass = 1;
};

void route_event(const SDL_Event& event, DesktopWindow& window, SceneTree& tree) {
  if (window.handle_event(event)) {
    tree.handle_window_event(event.window);
  } else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
    tree.forget_layer_pictures();  // the renderer lost what it showed, and its layers' pictures
  } else {
    tree.handle_sdl_event(event);
  }
}

PassResult run_pass(DesktopWindow& window, SceneTree& tree, Color background) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) return {false, false};
    route_event(event, window, tree);
  }
  tree.frame();
  // A hidden or minimised window shows nothing: what changed is drawn once it shows again.
  const bool presented = window.is_shown() && tree.draw_if_changed(background);
  if (presented) window.renderer().present(tree.drawn_areas());
  return {!tree.quit_requested(), presented};
}

#ifdef __EMSCRIPTEN__
void pace_browser_frames(LoopContext& ctx, int frames_per_pass) {
  if (frames_per_pass == ctx.frames_per_pass) return;
  ctx.frames_per_pass = frames_per_pass;
  emscripten_set_main_loop_timing(EM_TIMING_RAF, frames_per_pass);
}

void browser_frame(void* arg) {
  auto* ctx = static_cast<LoopContext*>(arg);
  const PassResult pass = run_pass(*ctx->window, *ctx->tree, ctx->background);
  if (!pass.keep_running) {
    emscripten_cancel_main_loop();
    return;
  }
  pace_browser_frames(*ctx, ctx->rest.after_pass(pass.presented));
}

// Called as SDL queues an event (from the page's handlers): a resting loop runs at the next frame.
int wake_browser_loop(void* arg, SDL_Event* /*event*/) {
  auto* ctx = static_cast<LoopContext*>(arg);
  pace_browser_frames(*ctx, ctx->rest.wake());
  return 0;
}
#else
// The desktop loop: each pass waits out the rest of its display interval, so a screen never
// runs faster than the display, with or without vsync, drawn or not.
void run_desktop_loop(DesktopWindow& window, SceneTree& tree, Color background) {
  const SdlFrameClock clock;
  FramePacer pacer(window.display_hz(), window.has_vsync());
  bool judged_paced = pacer.presents_paced();
  for (;;) {
    const double started = clock.now_seconds();
    const PassResult pass = run_pass(window, tree, background);
    if (!pass.keep_running) break;
    pacer.set_display_hz(window.display_hz());
    const double wait = pacer.finish_pass(started, clock.now_seconds(), pass.presented);
    if (pacer.presents_paced() != judged_paced) {
      judged_paced = pacer.presents_paced();
      log::info("MainLoop", judged_paced ? "presents wait for the display" : "presents do not wait for the display: the loop paces itself");
    }
    if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
}
#endif

}  // namespace

bool run_one_frame(DesktopWindow& window, SceneTree& tree, Color background) { return run_pass(window, tree, background).keep_running; }

void run_main_loop(DesktopWindow& window, SceneTree& tree, Color background) {
  tree.set_renderer(&window.renderer());
#ifdef __EMSCRIPTEN__
  // The page paces the frames; a sleep here would only block it.
  static LoopContext context{&window, &tree, background};
  context = LoopContext{&window, &tree, background};
  SDL_AddEventWatch(wake_browser_loop, &context);
  emscripten_set_main_loop_arg(browser_frame, &context, 0, 1);
#else
  run_desktop_loop(window, tree, background);
  tree.shutdown();
#endif
}

}  // namespace aq
