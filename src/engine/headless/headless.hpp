#pragma once
// The test harness: a scene tree drawn by the software renderer into a surface under the dummy
// video driver (or into a window's surface, or by OpenGL, see HeadlessRenderer), with fake frame
// and wall clocks, injected mouse, touch and key events, pixel reads, PNG capture, and finding a
// node by path to press it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "base/clock.hpp"
#include "engine/core/frame_clock.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/tree/scene_tree.hpp"

namespace aq {

// Which SDL renderer draws: the software one into a surface (every test); the software one into
// the surface of a hidden window of the dummy driver, as the desktop game draws, which SDL makes
// anew when the window is resized; or OpenGL in a hidden window of SDL's offscreen video driver
// where the machine has it. A window's drawing is read back after each.
enum class HeadlessRenderer { Software, SoftwareWindow, OpenGL };

class Headless {
public:
  explicit Headless(HeadlessRenderer kind = HeadlessRenderer::Software);
  ~Headless();
  Headless(const Headless&) = delete;
  Headless& operator=(const Headless&) = delete;

  // False when SDL or the renderer asked for could not start.
  bool ok() const { return renderer_ != nullptr; }
  SceneTree& tree() { return *tree_; }
  Renderer& renderer() { return *renderer_; }
  FakeFrameClock& frame_clock() { return frame_clock_; }
  FakeClock& wall_clock() { return wall_clock_; }

  // Time: each frame moves the fake clocks by one fixed step and runs it.
  void step(int frames = 1);
  void advance_seconds(double seconds);

  // Drawing: clears to the colour and draws the tree, always; then pixels can be read or saved.
  void draw(Color background = {0, 0, 0, 1});
  // Frames as the game's loop runs them on a 60 Hz display: each moves the clocks one fixed
  // step, runs it and draws (presents) only when the picture changed since the last drawing.
  void run_frames(int frames = 1, Color background = {0, 0, 0, 1});
  // Frames run_frames drew so far.
  int presented_frames() const { return presented_; }
  // True when the picture run_frames last left shows the tree as it is now, so no frame it
  // skipped lost a change. Draws afresh to compare (which answers any pending redraw).
  bool presented_picture_is_current(Color background = {0, 0, 0, 1});
  // True when the frame run_frames last drew in its changed areas shows exactly what drawing that
  // frame whole shows (then drawn whole, over it).
  bool drawn_areas_match_whole_frame();
  // A window event as the platform passes it on (SDL_WINDOWEVENT_EXPOSED, _SIZE_CHANGED, ...).
  void window_event(Uint8 event, int data1 = 0, int data2 = 0);
  // The window resized away and back (SoftwareWindow): SDL makes its surface anew at the same
  // size, and the tree is not told, as when a window change made during a frame is drawn before
  // its events are read. True when the new surface lies at the old one's address, as the
  // allocator often has it from the second time on (not under the address sanitizer, which
  // keeps freed memory from reuse for a while).
  bool remake_window_surface();
  // The pixels the last drawing left (read back from a window), ARGB8888.
  const SDL_Surface& screen() const { return *surface_; }
  SDL_Color pixel(int x, int y) const;
  bool save_png(const std::string& path) const;

  // Mouse, in logical pixels.
  void mouse_move(Vector2 at, bool left_held = false);
  void mouse_down(Vector2 at);
  void mouse_up(Vector2 at);
  void click(Vector2 at);
  void wheel(Vector2 at, double steps);
  // The mouse events SDL synthesises from a touch (marked with SDL_TOUCH_MOUSEID).
  void synthetic_mouse_click(Vector2 at);
  // Touch, per finger.
  void touch_down(int64_t finger, Vector2 at);
  void touch_move(int64_t finger, Vector2 at);
  void touch_up(int64_t finger, Vector2 at);
  void tap(Vector2 at);
  void key(int32_t keycode, bool pressed = true, bool repeat = false);

  // A node by path from the current screen ("Panel/Ok"), or from the root when not found there.
  Node* find(std::string_view path) const;
  // Clicks the centre of the control at the path; false when there is no visible control.
  bool press(std::string_view path);

private:
  bool start(HeadlessRenderer kind);
  bool start_software();
  bool start_software_window();
  bool start_opengl();
  // From a window: the frame just drawn, copied into the surface the pixels are read from.
  void read_back();
  void send(SDL_Event& event);
  uint32_t now_ms() const;

  SDL_Surface* surface_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_renderer_ = nullptr;
  bool video_started_ = false;
  bool ttf_started_ = false;
  std::unique_ptr<Renderer> renderer_;
  FakeFrameClock frame_clock_;
  FakeClock wall_clock_;
  std::unique_ptr<SceneTree> tree_;
  Vector2 mouse_;
  uint32_t buttons_ = 0;
  int presented_ = 0;
};

}  // namespace aq
