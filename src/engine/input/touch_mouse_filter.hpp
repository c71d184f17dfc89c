#pragma once
// Recognises the mouse events a browser synthesises after a touch: any mouse event within
// 700 ms and 24 px of the last touch is taken for one (desktop SDL marks them itself).

#include <cstdint>
#include <optional>

#include "base/vector2.hpp"

namespace aq {

class TouchMouseFilter {
public:
  static constexpr uint32_t WINDOW_MS = 700;
  static constexpr double RADIUS_PX = 24.0;

  void note_touch(Vector2 position, uint32_t timestamp_ms) { last_ = Touch{position, timestamp_ms}; }
  bool is_synthetic(Vector2 position, uint32_t timestamp_ms) const;

private:
  struct Touch {
    Vector2 position;
    uint32_t timestamp_ms;
  };
  std::optional<Touch> last_;
};

}  // namespace aq
