/*
 * Brings up SDL video, a window and a renderer in that order, and wraps them in an object only
 * once all three exist. The destructor takes them down in reverse. In between, window events
 * passed to handle_event update the focus and refresh rate kept here and are sent on as signals,
 * while mode changes go through the window controls.
 */
#include "engine/platform/desktop_window.hpp"

#include "base/log.hpp"

namespace aq {

std::unique_ptr<DesktopWindow> DesktopWindow::open(const std::string& title) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log::error("DesktopWindow", std::string("no video: ") + SDL_GetError());
    return nullptr;
  }
  // SDL reads this hint when a texture is created, so it is set before there are any.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WINDOWED_WIDTH,
                                        WINDOWED_HEIGHT, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    log::error("DesktopWindow", std::string("no window: ") + SDL_GetError());
    // Each failure from here on undoes the steps that had succeeded, as no object exists yet whose
    // destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // The second try asks for neither acceleration nor vsync, so the constructor queries the
  // renderer it was given for its flags.
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    log::error("DesktopWindow", std::string("no renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_RenderSetLogicalSize(renderer, WINDOWED_WIDTH, WINDOWED_HEIGHT);
  return std::unique_ptr<DesktopWindow>(new DesktopWindow(window, renderer));
}

namespace {

bool renderer_has_vsync(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

double refresh_rate_of(SDL_Window* window) {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window);
  // A negative index means the display is unknown, and the check stops before asking for its mode.
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0.0;
  return mode.refresh_rate;
}

}  // namespace

DesktopWindow::DesktopWindow(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window),
      controls_(window),
      sdl_renderer_(renderer),
      renderer_(std::make_unique<Renderer>(renderer)),
      vsync_(renderer_has_vsync(renderer)),
      display_hz_(refresh_rate_of(window)) {}

bool DesktopWindow::is_shown() const { return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0; }

DesktopWindow::~DesktopWindow() {
  // Built on sdl_renderer_, so it has to go first; left to member destruction it would outlive the
  // SDL renderer.
  renderer_.reset();
  SDL_DestroyRenderer(sdl_renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void DesktopWindow::set_fullscreen(bool on) {
  if (on) {
    controls_.enter_fullscreen();
    return;
  }
  controls_.leave_fullscreen(WINDOWED_WIDTH, WINDOWED_HEIGHT);
  controls_.centre_on_display();
}

bool DesktopWindow::handle_event(const SDL_Event& event) {
  // Events of other windows are refused too, so the caller can offer them elsewhere.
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
    // The new display may refresh at another rate, so the value read at construction no longer
    // holds.
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: display_hz_ = refresh_rate_of(window_); break;
    default: break;
  }
  // True even for window events without a case above: it says the event belonged to this window,
  // not that something changed.
  return true;
}

}  // namespace aq
