#pragma once
// The system pointer: shown or hidden, arrow or hand; system cursors are made once and kept.

#include <SDL.h>

#include "engine/input/cursor_shape.hpp"

namespace aq {

class PointerCursor {
public:
  PointerCursor() = default;
  ~PointerCursor();
  PointerCursor(const PointerCursor&) = delete;
  PointerCursor& operator=(const PointerCursor&) = delete;

  void set_visible(bool visible);
  bool is_visible() const { return visible_; }
  void set_shape(CursorShape shape);
  CursorShape shape() const { return shape_; }

private:
  SDL_Cursor* cursors_[2] = {nullptr, nullptr};
  CursorShape shape_ = CursorShape::Arrow;
  bool visible_ = true;
};

}  // namespace aq
