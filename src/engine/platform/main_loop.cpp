#include "engine/platform/main_loop.hpp"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/core/scene_tree.hpp"
#include "engine/platform/desktop_window.hpp"

namespace aq {

namespace {

#ifndef __EMSCRIPTEN__
constexpr Uint32 FRAME_MS_WITHOUT_VSYNC = 16;
#endif

struct LoopContext {
  DesktopWindow* window;
  SceneTree* tree;
  Color background;
};

#ifdef __EMSCRIPTEN__
void browser_frame(void* arg) {
  auto* ctx = static_cast<LoopContext*>(arg);
  if (!run_one_frame(*ctx->window, *ctx->tree, ctx->background)) emscripten_cancel_main_loop();
}
#endif

}  // namespace

bool run_one_frame(DesktopWindow& window, SceneTree& tree, Color background) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) return false;
    if (window.handle_event(event)) {
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        tree.window_resized.emit({double(event.window.data1), double(event.window.data2)});
      }
      continue;
    }
    tree.handle_sdl_event(event);
  }
  tree.frame();
  window.renderer().clear(background);
  tree.draw();
  window.renderer().present();
#ifndef __EMSCRIPTEN__
  // In the browser the page paces the frames; a sleep there would only block it.
  if (!window.has_vsync()) SDL_Delay(FRAME_MS_WITHOUT_VSYNC);
#endif
  return !tree.quit_requested();
}

void run_main_loop(DesktopWindow& window, SceneTree& tree, Color background) {
  tree.set_renderer(&window.renderer());
#ifdef __EMSCRIPTEN__
  static LoopContext context{&window, &tree, background};
  context = LoopContext{&window, &tree, background};
  emscripten_set_main_loop_arg(browser_frame, &context, 0, 1);
#else
  while (run_one_frame(window, tree, background)) {
  }
  tree.shutdown();
#endif
}

}  // namespace aq
