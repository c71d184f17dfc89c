/*
 * Runs a scene tree without a display, for tests: the constructor starts SDL and one of three
 * renderers, and the tree is then stepped, drawn and sent made-up input. Whatever the renderer,
 * the drawn picture ends up in surface_, which the pixel checks, comparisons and PNG saving read.
 * Input goes straight to the tree rather than through SDL's event queue, stamped with the tree's
 * own time. Mouse position and held buttons are remembered between calls, so that each motion
 * event agrees with the ones before it.
 */
#include "engine/headless/headless.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/log.hpp"
#include "engine/ui/control.hpp"

namespace aq {

namespace {
constexpr int WIDTH = static_cast<int>(SceneTree::VIEWPORT_WIDTH);
constexpr int HEIGHT = static_cast<int>(SceneTree::VIEWPORT_HEIGHT);
constexpr SDL_TouchID TOUCH_DEVICE = 1;
}  // namespace

Headless::Headless(HeadlessRenderer kind) {
  // The dummy drivers are only defaults: a driver already named in the environment is kept.
  if (std::getenv("SDL_VIDEODRIVER") == nullptr) SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (std::getenv("SDL_AUDIODRIVER") == nullptr) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  tree_ = std::make_unique<SceneTree>();
  tree_->set_frame_clock(&frame_clock_);
  // The dummy driver has no OpenGL; the offscreen one draws it without a display.
  if (kind == HeadlessRenderer::OpenGL) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  // The hint holds for the whole process, so it is taken back once video has started, or later
  // instances of another kind would get the offscreen driver too.
  if (kind == HeadlessRenderer::OpenGL) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!video) {
    log::error("Headless", std::string("SDL did not start: ") + SDL_GetError());
    return;
  }
  video_started_ = true;
  // Only an instance that found SDL_ttf not running starts it, and only that instance quits it in
  // the destructor.
  if (TTF_WasInit() == 0) ttf_started_ = TTF_Init() == 0;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
  // Returning here leaves renderer_ null while tree_ already exists; the destructor copes with any
  // of these parts being absent.
  if (surface_ == nullptr || !start(kind)) return;
  renderer_ = std::make_unique<Renderer>(sdl_renderer_);
  // This kind draws directly into surface_, so its picture needs no copying; the two window kinds
  // rely on read_back instead.
  if (kind == HeadlessRenderer::Software) renderer_->set_screen_surface(surface_);
  tree_->set_renderer(renderer_.get());
}

bool Headless::start(HeadlessRenderer kind) {
  switch (kind) {
    case HeadlessRenderer::Software: return start_software();
    case HeadlessRenderer::SoftwareWindow: return start_software_window();
    case HeadlessRenderer::OpenGL: return start_opengl();
  }
  return false;
}

bool Headless::start_software() {
  sdl_renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (sdl_renderer_ == nullptr) log::error("Headless", std::string("no software renderer: ") + SDL_GetError());
  return sdl_renderer_ != nullptr;
}

bool Headless::start_software_window() {
  window_ = SDL_CreateWindow("headless", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_HIDDEN);
  sdl_renderer_ = window_ != nullptr ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (sdl_renderer_ == nullptr) log::error("Headless", std::string("no software renderer on a window: ") + SDL_GetError());
  return sdl_renderer_ != nullptr;
}

bool Headless::start_opengl() {
#if defined(__SANITIZE_ADDRESS__)
  // The GL driver, loaded and let go at run time, leaves allocations the leak checker reports as
  // ours: under the address sanitizer the tests that ask for OpenGL are skipped.
  log::info("Headless", "no OpenGL under the address sanitizer");
  return false;
#endif
  window_ = SDL_CreateWindow("headless", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  // With index -1 SDL picks the render driver itself and the hint only steers that choice, which
  // is why the name of the driver obtained is checked afterwards.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  sdl_renderer_ = window_ != nullptr ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
                                     : nullptr;
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  SDL_RendererInfo info{};
  if (sdl_renderer_ != nullptr && SDL_GetRendererInfo(sdl_renderer_, &info) == 0 && std::string_view(info.name) == "opengl") {
    return true;
  }
  // Not every machine has OpenGL without a display: the tests that ask for it are skipped.
  log::info("Headless", std::string("no OpenGL renderer: ") + SDL_GetError());
  // A renderer of another driver is given up here, and the pointer cleared so that the destructor
  // does not destroy it twice. The window is left for the destructor.
  if (sdl_renderer_ != nullptr) SDL_DestroyRenderer(sdl_renderer_);
  sdl_renderer_ = nullptr;
  return false;
}

// The order matters: the tree holds a pointer to renderer_, which draws through sdl_renderer_,
// which in turn draws on the window or into surface_. Each goes before what it uses, and SDL
// itself goes last.
Headless::~Headless() {
  tree_.reset();
  renderer_.reset();
  if (sdl_renderer_ != nullptr) SDL_DestroyRenderer(sdl_renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
  if (ttf_started_) TTF_Quit();
  if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Headless::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves before the step, so the step already sees the new frame's time.
    frame_clock_.advance(SceneTree::STEP_SECONDS);
    tree_->step();
  }
}

void Headless::advance_seconds(double seconds) {
  // Part of a step counts as a whole one: if a step were 1/60 s, 0.51 s would be 30.6 steps and
  // run 31. Taking off 1e-6 keeps a rounding error such as 30.0000000001 from adding a frame.
  const int frames = static_cast<int>(std::ceil(seconds / SceneTree::STEP_SECONDS - 1e-6));
  step(frames);
  // Only whole seconds reach the wall clock: 2.7 passes on 2, and 0.5 passes on 0.
  wall_clock_.advance(static_cast<int64_t>(seconds));
}

void Headless::draw(Color background) {
  if (!ok()) return;
  renderer_->clear(background);
  tree_->draw();
  read_back();
}

void Headless::run_frames(int frames, Color background) {
  for (int i = 0; i < frames; ++i) {
    step();
    // A frame in which the tree draws nothing is neither read back nor counted, so presented_ can
    // be less than the frames run.
    if (ok() && tree_->draw_if_changed(background)) {
      read_back();
      ++presented_;
    }
  }
}

void Headless::read_back() {
  if (window_ == nullptr) return;
  if (SDL_RenderReadPixels(sdl_renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface_->pixels, surface_->pitch) != 0) {
    log::warn_once("Headless", std::string("the drawn frame could not be read back: ") + SDL_GetError());
  }
}

bool Headless::presented_picture_is_current(Color background) {
  if (!ok()) return false;
  const auto* pixels = static_cast<const uint8_t*>(surface_->pixels);
  // The shown picture is copied first because draw overwrites surface_, which holds the fresh
  // drawing afterwards.
  const std::vector<uint8_t> shown(pixels, pixels + static_cast<size_t>(surface_->pitch) * static_cast<size_t>(surface_->h));
  draw(background);
  return std::equal(shown.begin(), shown.end(), pixels);
}

bool Headless::drawn_areas_match_whole_frame() {
  if (!ok()) return false;
  const auto* pixels = static_cast<const uint8_t*>(surface_->pixels);
  const std::vector<uint8_t> shown(pixels, pixels + static_cast<size_t>(surface_->pitch) * static_cast<size_t>(surface_->h));
  tree_->draw_last_frame_whole();
  // Without a window read_back does nothing, so queued drawing must be flushed into surface_
  // before the comparison.
  SDL_RenderFlush(sdl_renderer_);
  read_back();
  return std::equal(shown.begin(), shown.end(), pixels);
}

bool Headless::remake_window_surface() {
  if (window_ == nullptr || !ok() || !renderer_->keeps_screen()) return false;
  const SDL_Surface* old = SDL_GetWindowSurface(window_);
  SDL_SetWindowSize(window_, WIDTH + 1, HEIGHT);
  SDL_SetWindowSize(window_, WIDTH, HEIGHT);
  SDL_FlushEvent(SDL_WINDOWEVENT);  // never read: the tree is not told
  // True means SDL hands out a surface at the same address as before the two resizes. The old
  // pointer is only compared, never read, since its surface may be freed by now.
  return SDL_GetWindowSurface(window_) == old;
}

void Headless::window_event(Uint8 event, int data1, int data2) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  e.window.data1 = data1;
  e.window.data2 = data2;
  e.window.timestamp = now_ms();
  tree_->handle_window_event(e.window);
}

SDL_Color Headless::pixel(int x, int y) const {
  if (surface_ == nullptr || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
  // Pitch counts bytes, so the row is found on a byte pointer and only then read as 32-bit pixels:
  // with a pitch of 400, pixel (3, 2) starts at byte 800 + 12 = 812.
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
  const uint32_t value = reinterpret_cast<const uint32_t*>(row)[x];
  SDL_Color c;
  SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

bool Headless::save_png(const std::string& path) const { return surface_ != nullptr && IMG_SavePNG(surface_, path.c_str()) == 0; }

uint32_t Headless::now_ms() const { return static_cast<uint32_t>(tree_->ticks_msec()) + 1000; }

void Headless::send(SDL_Event& event) {
  event.common.timestamp = now_ms();
  tree_->handle_sdl_event(event);
}

void Headless::mouse_move(Vector2 at, bool left_held) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = static_cast<Sint32>(std::lround(at.x));
  e.motion.y = static_cast<Sint32>(std::lround(at.y));
  // Relative motion is measured from the last position, so mouse_ may change only after these two
  // lines.
  e.motion.xrel = static_cast<Sint32>(std::lround(at.x - mouse_.x));
  e.motion.yrel = static_cast<Sint32>(std::lround(at.y - mouse_.y));
  e.motion.state = left_held ? SDL_BUTTON_LMASK : buttons_;
  mouse_ = at;
  send(e);
}

void Headless::mouse_down(Vector2 at) {
  if (!(at == mouse_)) mouse_move(at);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.x = static_cast<Sint32>(std::lround(at.x));
  e.button.y = static_cast<Sint32>(std::lround(at.y));
  // Remembered until mouse_up, so moves in between count as drags even when left_held is false.
  buttons_ |= SDL_BUTTON_LMASK;
  send(e);
}

void Headless::mouse_up(Vector2 at) {
  // The pointer travels to the release point with the button still held, so a release elsewhere
  // ends a drag.
  if (!(at == mouse_)) mouse_move(at, true);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_RELEASED;
  e.button.x = static_cast<Sint32>(std::lround(at.x));
  e.button.y = static_cast<Sint32>(std::lround(at.y));
  buttons_ &= ~SDL_BUTTON_LMASK;
  send(e);
}

void Headless::click(Vector2 at) {
  mouse_down(at);
  mouse_up(at);
}

void Headless::wheel(Vector2 at, double steps) {
  mouse_move(at);
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  // The whole-step field drops fractions that preciseY keeps: 0.5 steps give 0 here and 0.5 there.
  e.wheel.y = static_cast<Sint32>(steps);
  e.wheel.preciseY = static_cast<float>(steps);
  send(e);
}

void Headless::synthetic_mouse_click(Vector2 at) {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    // SDL puts this id on mouse events it makes from touches. No motion is sent, and mouse_ and
    // buttons_ stay as they were.
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<Sint32>(std::lround(at.x));
    e.button.y = static_cast<Sint32>(std::lround(at.y));
    send(e);
  }
}

namespace {

SDL_Event finger_event(Uint32 type, int64_t finger, Vector2 at) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = TOUCH_DEVICE;
  e.tfinger.fingerId = finger;
  // SDL gives finger positions as fractions of the window, so the middle of the viewport becomes
  // (0.5, 0.5).
  e.tfinger.x = static_cast<float>(at.x / WIDTH);
  e.tfinger.y = static_cast<float>(at.y / HEIGHT);
  e.tfinger.pressure = 1.0f;
  return e;
}

}  // namespace

void Headless::touch_down(int64_t finger, Vector2 at) {
  SDL_Event e = finger_event(SDL_FINGERDOWN, finger, at);
  send(e);
}

void Headless::touch_move(int64_t finger, Vector2 at) {
  SDL_Event e = finger_event(SDL_FINGERMOTION, finger, at);
  send(e);
}

void Headless::touch_up(int64_t finger, Vector2 at) {
  SDL_Event e = finger_event(SDL_FINGERUP, finger, at);
  send(e);
}

void Headless::tap(Vector2 at) {
  touch_down(0, at);
  touch_up(0, at);
}

void Headless::key(int32_t keycode, bool pressed, bool repeat) {
  SDL_Event e{};
  e.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.sym = keycode;
  send(e);
}

Node* Headless::find(std::string_view path) const {
  // The current scene is searched first, so a path found there wins over the same path from the
  // root.
  if (Node* screen = tree_->current_scene()) {
    if (Node* found = screen->get_node(path)) return found;
  }
  return tree_->root().get_node(path);
}

bool Headless::press(std::string_view path) {
  // Layout comes first so that the rectangle clicked is up to date. True means the click was sent
  // to the control's centre, not that the control took it.
  tree_->layout();
  auto* control = dynamic_cast<Control*>(find(path));
  if (control == nullptr || !control->is_visible_in_tree()) return false;
  click(control->global_rect().center());
  return true;
}

}  // namespace aq
