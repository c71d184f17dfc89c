#include "engine/platform/desktop_window.hpp"

#include <algorithm>

#include "base/log.hpp"

namespace aq {

std::unique_ptr<DesktopWindow> DesktopWindow::open(const std::string& title) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log::error("DesktopWindow", std::string("no video: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WINDOWED_WIDTH,
                                        WINDOWED_HEIGHT, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    log::error("DesktopWindow", std::string("no window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  bool vsync = true;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) {
    vsync = false;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer == nullptr) {
    log::error("DesktopWindow", std::string("no renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_RenderSetLogicalSize(renderer, WINDOWED_WIDTH, WINDOWED_HEIGHT);
  return std::unique_ptr<DesktopWindow>(new DesktopWindow(window, renderer, vsync));
}

DesktopWindow::DesktopWindow(SDL_Window* window, SDL_Renderer* renderer, bool vsync)
    : window_(window), sdl_renderer_(renderer), renderer_(std::make_unique<Renderer>(renderer)), vsync_(vsync) {}

DesktopWindow::~DesktopWindow() {
  renderer_.reset();
  SDL_DestroyRenderer(sdl_renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool DesktopWindow::is_fullscreen() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void DesktopWindow::set_fullscreen(bool on) {
  if (on) {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_SetWindowFullscreen(window_, 0);
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  SDL_SetWindowSize(window_, WINDOWED_WIDTH, WINDOWED_HEIGHT);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

bool DesktopWindow::handle_event(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(window_)) return false;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      focus_changed.emit(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      focus_changed.emit(false);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      resized.emit({static_cast<double>(event.window.data1), static_cast<double>(event.window.data2)});
      break;
    default: break;
  }
  return true;
}

}  // namespace aq
