/*
 * Passes visibility and shape on to SDL only while its video subsystem runs, and makes each system
 * cursor when its shape is first needed.
 */
#include "engine/input/pointer_cursor.hpp"

namespace aq {

namespace {
// Indexed by CursorShape, so the order must match the enum's.
constexpr SDL_SystemCursor SYSTEM_CURSORS[] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND};
}

PointerCursor::~PointerCursor() {
  for (SDL_Cursor* c : cursors_) {
    if (c != nullptr) SDL_FreeCursor(c);
  }
}

void PointerCursor::set_visible(bool visible) {
  visible_ = visible;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void PointerCursor::set_shape(CursorShape shape) {
  if (shape == shape_) return;
  shape_ = shape;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  const int index = static_cast<int>(shape);
  if (cursors_[index] == nullptr) cursors_[index] = SDL_CreateSystemCursor(SYSTEM_CURSORS[index]);
  // After a failed creation the slot stays null, and the next change to this shape tries again.
  if (cursors_[index] != nullptr) SDL_SetCursor(cursors_[index]);
}

}  // namespace aq
