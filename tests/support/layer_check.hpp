#pragma once
// Checks that the cached layers of a screen show what drawing its nodes directly shows, and that
// copies drawn from resampled pictures show what drawing them directly shows: the largest
// difference of any colour channel between the two frames.

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "engine/headless/headless.hpp"
#include "engine/tree/scene_tree.hpp"

namespace aq::test {

inline std::vector<SDL_Color> drawn_pixels(Headless& h) {
  h.draw();
  std::vector<SDL_Color> pixels;
  pixels.reserve(static_cast<size_t>(SceneTree::VIEWPORT_WIDTH * SceneTree::VIEWPORT_HEIGHT));
  for (int y = 0; y < static_cast<int>(SceneTree::VIEWPORT_HEIGHT); ++y) {
    for (int x = 0; x < static_cast<int>(SceneTree::VIEWPORT_WIDTH); ++x) pixels.push_back(h.pixel(x, y));
  }
  return pixels;
}

// The largest difference of any colour channel between two frames, and where it is.
struct LayerDifference {
  int largest = 0;
  int x = 0, y = 0;
};

inline std::ostream& operator<<(std::ostream& out, const LayerDifference& d) {
  return out << d.largest << " at " << d.x << "," << d.y;
}

// The largest difference, and where it is, between two frames drawn alike.
inline LayerDifference largest_difference(const std::vector<SDL_Color>& a, const std::vector<SDL_Color>& b) {
  LayerDifference found;
  const int width = static_cast<int>(SceneTree::VIEWPORT_WIDTH);
  for (size_t i = 0; i < a.size(); ++i) {
    const int d = std::max({std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)});
    if (d > found.largest) found = {d, static_cast<int>(i) % width, static_cast<int>(i) / width};
  }
  return found;
}

// Draws the frame with the layers as they are kept and again with every node drawn directly
// (the frame is left drawn with the layers).
inline LayerDifference layer_difference(Headless& h) {
  const std::vector<SDL_Color> layered = drawn_pixels(h);
  h.tree().set_cached_layers_enabled(false);
  const std::vector<SDL_Color> direct = drawn_pixels(h);
  h.tree().set_cached_layers_enabled(true);
  h.draw();
  return largest_difference(layered, direct);
}

// Draws every node directly, twice with the renderer's resampled pictures (the second draws
// every copy drawn alike from one) and again with every copy resampled by SDL itself.
inline LayerDifference resampled_difference(Headless& h) {
  h.tree().set_cached_layers_enabled(false);
  h.draw();
  const std::vector<SDL_Color> from_pictures = drawn_pixels(h);
  h.renderer().set_resampled_copies(false);
  const std::vector<SDL_Color> direct = drawn_pixels(h);
  h.renderer().set_resampled_copies(true);
  h.tree().set_cached_layers_enabled(true);
  h.draw();
  return largest_difference(from_pictures, direct);
}

inline int largest_layer_difference(Headless& h) { return layer_difference(h).largest; }

// Blending a kept picture with see-through pixels (read back and divided by its alpha under the
// software renderer) rounds each channel at most this far from drawing directly.
inline constexpr int LAYER_TOLERANCE = 4;

}  // namespace aq::test
