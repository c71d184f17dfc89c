#pragma once
// The prints of one drawn frame, step by step in draw order (a step is one node's drawing or one
// cached layer's picture), each step known by a key that stays the same from frame to frame.

#include <cstdint>
#include <optional>
#include <vector>

#include "base/color.hpp"
#include "engine/draw/draw_print.hpp"

namespace aq {

class FramePrints {
public:
  struct Step {
    const void* key = nullptr;
    uint32_t first = 0;  // its prints: [first, end)
    uint32_t end = 0;
  };

  void clear() {
    steps_.clear();
    prints_.clear();
    ground_.reset();
  }
  // The colour the frame is cleared to under its steps, if any: wherever no step hides it, it is
  // what the screen shows.
  void set_ground(const std::optional<Color>& colour) { ground_ = colour; }
  const std::optional<Color>& ground() const { return ground_; }
  // The prints added from now on belong to a new step.
  void begin_step(const void* key) {
    const auto at = static_cast<uint32_t>(prints_.size());
    steps_.push_back({key, at, at});
  }
  void add(DrawPrint print) {
    prints_.push_back(std::move(print));
    if (!steps_.empty()) steps_.back().end = static_cast<uint32_t>(prints_.size());
  }
  const std::vector<Step>& steps() const { return steps_; }
  const DrawPrint& print(uint32_t index) const { return prints_[index]; }
  // True when any print of the step touches the area.
  bool step_touches(size_t step, const SDL_Rect& area) const;

private:
  std::vector<Step> steps_;
  std::vector<DrawPrint> prints_;
  std::optional<Color> ground_;
};

}  // namespace aq
