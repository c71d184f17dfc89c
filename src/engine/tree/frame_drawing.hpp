#pragma once
// Draws a frame's canvas items on the screen. Each item becomes a step: a node drawn directly, or
// a cached layer's picture (drawn afresh first where it must be). Where the renderer keeps its
// screen between frames, the steps are also noted as prints, so that a loop frame draws only the
// areas where they differ from the last frame drawn, every step under an area clipped to it.

#include <cstdint>
#include <optional>
#include <vector>

#include <SDL.h>

#include "base/color.hpp"
#include "engine/draw/frame_prints.hpp"
#include "engine/tree/canvas_order.hpp"

namespace aq {

class Renderer;

class FrameDrawing {
public:
  // A screen that changes nearly everywhere frame after frame (a busy animation) gains nothing
  // from its prints: after so many loop frames in a row drawn whole for that, the next ones are
  // drawn whole without prints, until the pause ends and the prints are taken again.
  static constexpr int WHOLE_FRAMES_BEFORE_PAUSE = 3;
  static constexpr int FRAMES_PAUSED = 24;

  // Draws the items, cleared to the background first when one is given (and something of the
  // clear could show); only what changed since the last frame when `only_changes` and the screen
  // still shows that frame. A frame drawn whole for the asking leaves the screen unknown to the
  // next, which is drawn whole too.
  void draw(Renderer& renderer, std::vector<CanvasItem> items, Vector2 viewport,
            const std::optional<Color>& background, bool only_changes);
  // Draws the last frame's steps once more, whole, as they were drawn (the same pictures, the
  // same nodes drawn directly): what its areas must have shown. For tests, right after the frame.
  void draw_last_frame_whole(Renderer& renderer, Vector2 viewport);
  // The screen no longer shows the last frame drawn (uncovered, resized, another renderer).
  void forget_screen() { screen_known_ = false; }
  // The areas the last frame drew; none when it drew the whole screen.
  const std::optional<std::vector<SDL_Rect>>& drawn_areas() const { return drawn_areas_; }
  // Pixels the last frame drew (the screen's, when whole).
  uint64_t pixels_drawn() const { return pixels_drawn_; }
  // Off draws every frame whole (a reference for the areas).
  void set_areas_enabled(bool enabled) { areas_enabled_ = enabled; }
  bool areas_enabled() const { return areas_enabled_; }

private:
  struct Step {
    const CanvasItem* item = nullptr;
    bool picture = false;  // the item's cached layer, from its kept picture
  };
  void plan(Renderer& renderer, const CanvasItem& item, Vector2 viewport);
  void measure(Renderer& renderer);
  // Each of the last frame's areas cleared and drawn again, every step under it clipped to it.
  void draw_areas(Renderer& renderer);
  static void draw_step(Renderer& renderer, const Step& step);
  static void draw_node(Renderer& renderer, const CanvasItem& item);
  // True when the first item that draws anything is a kept picture, up to date, hiding the whole screen.
  static bool starts_with_kept_backdrop(const std::vector<CanvasItem>& items, Vector2 viewport);
  // The areas to draw, none for the whole screen.
  std::optional<std::vector<SDL_Rect>> areas_to_draw(Renderer& renderer, Vector2 viewport, bool only_changes);
  void pause_when_changing_everywhere(bool drawn_in_areas);
  // SDL makes a window's surface anew (after a resize, say) with no user data, at an address and
  // size that may well be the old one's: the surface drawn on carries this drawing's mark, by
  // which the next frame knows it still shows this one. False when the surface holds data of
  // another (then no frame on it is known).
  bool mark(SDL_Surface& screen);

  std::vector<CanvasItem> items_;  // of the last frame, which its steps point into
  std::vector<Step> steps_;
  std::optional<Color> background_;  // the last frame's, as given
  std::optional<Color> clear_;       // the last frame's clear, if it had one
  FramePrints prints_;     // of the last frame drawn
  FramePrints measured_;   // of this one, while it is worked out
  bool screen_known_ = false;
  SDL_Point screen_size_{0, 0};
  bool areas_enabled_ = true;
  int whole_in_a_row_ = 0;
  int paused_frames_ = 0;
  std::optional<std::vector<SDL_Rect>> drawn_areas_;
  uint64_t pixels_drawn_ = 0;
};

}  // namespace aq
