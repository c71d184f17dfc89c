/*
 * Draws a background over the full size and, on top, a fill whose width is the value's share of
 * the range.
 */
#include "engine/ui/progress_bar.hpp"

#include <algorithm>

#include "engine/draw/renderer.hpp"

namespace aq {

ProgressBar::ProgressBar(std::string name) : Control(std::move(name)) {
  set_mouse_filter(MouseFilter::Ignore);
  background_ = StyleBox::flat({0.0, 0.0, 0.0, 0.15}, 5);
  fill_ = StyleBox::flat(Color::from_rgba8(96, 170, 120), 5);
}

// An empty or reversed range gives 0 instead of dividing by it; 55 in 0..110 gives 0.5.
double ProgressBar::ratio() const { return max_ > min_ ? std::clamp((value_ - min_) / (max_ - min_), 0.0, 1.0) : 0.0; }

void ProgressBar::draw(Renderer& renderer, const DrawState& state) {
  renderer.draw_style_box(background_, state.transform, {{0, 0}, size()}, state.modulate);
  const double w = size().x * ratio();
  if (w > 0.0) renderer.draw_style_box(fill_, state.transform, {{0, 0}, {w, size().y}}, state.modulate);
}

}  // namespace aq
