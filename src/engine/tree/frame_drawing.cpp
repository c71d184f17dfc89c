/*
 * Turns canvas items into a flat list of steps, then paints either the changed areas or the whole
 * screen. Planning comes first and may render layer pictures; measuring then runs the steps once
 * to take their prints, and comparing those with the previous frame's prints gives the areas. The
 * items, steps and prints stay in the object after the frame, because the next comparison and a
 * repeated whole drawing depend on them.
 */
#include "engine/tree/frame_drawing.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/draw/screen_damage.hpp"

namespace aq {

void FrameDrawing::draw(Renderer& renderer, std::vector<CanvasItem> items, Vector2 viewport,
                        const std::optional<Color>& background, bool only_changes) {
  // Steps hold pointers into items_, so the new items are in place before planning and the vector
  // must not change until the steps are rebuilt.
  items_ = std::move(items);
  background_ = background;
  // Decided before plan can render anything, so a backdrop picture that is out of date at this
  // point does not suppress the clear.
  clear_ = background && !starts_with_kept_backdrop(items_, viewport) ? background : std::nullopt;
  steps_.clear();
  for (const CanvasItem& item : items_) plan(renderer, item, viewport);
  // An empty list is still a value: it means nothing changed and nothing is painted, whereas
  // nullopt means the whole screen.
  drawn_areas_ = areas_to_draw(renderer, viewport, only_changes);
  if (drawn_areas_) {
    draw_areas(renderer);
  } else {
    draw_last_frame_whole(renderer, viewport);
  }
}

void FrameDrawing::draw_areas(Renderer& renderer) {
  pixels_drawn_ = 0;
  for (const SDL_Rect& area : *drawn_areas_) {
    renderer.set_frame_clip(area);
    if (clear_) renderer.clear_area(area, *clear_);
    for (size_t i = 0; i < steps_.size(); ++i) {
      // Index i fits both lists, since measure begins one print step for each entry of steps_ and
      // the swap has made prints_ this frame's.
      if (prints_.step_touches(i, area)) draw_step(renderer, steps_[i]);
    }
    pixels_drawn_ += static_cast<uint64_t>(area.w) * static_cast<uint64_t>(area.h);
  }
  renderer.set_frame_clip(std::nullopt);
  renderer.set_clip(std::nullopt);
}

void FrameDrawing::draw_last_frame_whole(Renderer& renderer, Vector2 viewport) {
  if (clear_) renderer.clear(*clear_);
  for (const Step& step : steps_) draw_step(renderer, step);
  renderer.set_clip(std::nullopt);
  pixels_drawn_ = static_cast<uint64_t>(viewport.x * viewport.y);
}

void FrameDrawing::plan(Renderer& renderer, const CanvasItem& item, Vector2 viewport) {
  if (item.cached == nullptr) {
    steps_.push_back({&item, false});
    return;
  }
  CachedLayer& layer = *item.cached;
  const bool current = layer.is_current(item.placements);
  auto draw_contents = [&] {
    for (const CanvasItem& inner : item.contents) draw_node(renderer, inner);
  };
  // A current picture is reused without calling render. If the layer prefers direct drawing or
  // render fails, its contents become separate steps, so they still appear. Rendering happens
  // here, before any print target or frame clip is set for this frame.
  if (!layer.draws_directly(!current, item.placements) &&
      (current || layer.render(renderer, item.placements, viewport, draw_contents))) {
    steps_.push_back({&item, true});
    return;
  }
  for (const CanvasItem& inner : item.contents) steps_.push_back({&inner, false});
}

void FrameDrawing::draw_node(Renderer& renderer, const CanvasItem& item) {
  renderer.set_clip(item.clip);
  item.node->draw(renderer, item.state);
}

void FrameDrawing::draw_step(Renderer& renderer, const Step& step) {
  if (!step.picture) {
    draw_node(renderer, *step.item);
    return;
  }
  renderer.set_clip(std::nullopt);  // what the nodes' clips cut away is not in the picture
  step.item->cached->draw(renderer);
}

// Runs the same draw_step that paints later, so prints and painting follow the same calls. The
// print target and salt are reset at the end, before the real drawing starts.
void FrameDrawing::measure(Renderer& renderer) {
  measured_.clear();
  renderer.set_prints(&measured_);
  for (const Step& step : steps_) {
    // A picture drawn afresh is another picture at the same place.
    const CanvasItem& item = *step.item;
    measured_.begin_step(step.picture ? static_cast<const void*>(item.cached) : static_cast<const void*>(item.node));
    renderer.set_print_salt(step.picture ? item.cached->renders() : 0);
    draw_step(renderer, step);
  }
  measured_.set_ground(background_);
  renderer.set_print_salt(0);
  renderer.set_prints(nullptr);
}

std::optional<std::vector<SDL_Rect>> FrameDrawing::areas_to_draw(Renderer& renderer, Vector2 viewport, bool only_changes) {
  SDL_Surface* screen = renderer.kept_screen();
  // Only a loop frame draws its areas; a frame drawn whole otherwise is not worth its prints.
  if (screen == nullptr || !only_changes || !areas_enabled_ || paused_frames_ > 0) {
    paused_frames_ = std::max(0, paused_frames_ - 1);
    // Without prints of this frame there is nothing to compare the next one with, so the next
    // measured frame is drawn whole too.
    screen_known_ = false;
    return std::nullopt;
  }
  measure(renderer);
  // The screen shows the last frame drawn only while it is the surface that frame was drawn on,
  // of the same size.
  const SDL_Point size{screen->w, screen->h};
  const bool same_screen = screen_known_ && screen->userdata == this && size.x == screen_size_.x && size.y == screen_size_.y;
  std::optional<std::vector<SDL_Rect>> areas;
  if (same_screen) {
    // Limited to the smaller of surface and viewport: a 1280x720 surface with a 1280x700 viewport
    // gives 1280x700.
    const SDL_Rect whole{0, 0, std::min(size.x, static_cast<int>(viewport.x)), std::min(size.y, static_cast<int>(viewport.y))};
    areas = screen_damage::changed_areas(prints_, measured_, whole);
    pause_when_changing_everywhere(areas.has_value());
  }
  // Swapped even when no areas were found, so that the next frame compares with this one.
  std::swap(prints_, measured_);
  screen_known_ = mark(*screen);
  screen_size_ = size;
  return areas;
}

bool FrameDrawing::mark(SDL_Surface& screen) {
  if (screen.userdata == nullptr || screen.userdata == this) {
    screen.userdata = this;
    return true;
  }
  log::warn_once("FrameDrawing", "the screen's surface holds data of another: every frame is drawn whole");
  return false;
}

// After 3 compared frames in a row without areas, the next 24 calls skip measuring. The 25th
// measures but has no known screen, so the 26th is the first that can draw areas again. One frame
// drawn in areas resets the count.
void FrameDrawing::pause_when_changing_everywhere(bool drawn_in_areas) {
  whole_in_a_row_ = drawn_in_areas ? 0 : whole_in_a_row_ + 1;
  if (whole_in_a_row_ < WHOLE_FRAMES_BEFORE_PAUSE) return;
  whole_in_a_row_ = 0;
  paused_frames_ = FRAMES_PAUSED;
}

bool FrameDrawing::starts_with_kept_backdrop(const std::vector<CanvasItem>& items, Vector2 viewport) {
  // The first item that draws anything (the root and plain holders draw nothing).
  auto first = std::find_if(items.begin(), items.end(), [](const CanvasItem& item) {
    return item.cached != nullptr || item.node->has_own_drawing();
  });
  // A kept picture is drawn as it is kept: an opaque one over the whole screen hides the clear.
  return first != items.end() && first->cached != nullptr && first->cached->is_current(first->placements) &&
         first->cached->covers_opaquely({{0, 0}, viewport});
}

}  // namespace aq
