/*
 * Shares one font among sizes: each use first sets the face to its own size, skipping the call
 * when it already has it.
 */
#include "engine/draw/sized_font.hpp"

#include <string>

#include "base/log.hpp"

namespace aq {

TTF_Font* SizedFont::ready() const {
  if (face_->size != size_) {
    if (TTF_SetFontSize(face_->font, size_) == 0) {
      // Recorded only on success, so a refused size is asked for again next time.
      face_->size = size_;
    } else {
      log::warn_once("FontCache", "a font refused the size " + std::to_string(size_));
    }
  }
  return face_->font;
}

int SizedFont::line_skip() const {
  if (line_skip_ < 0) line_skip_ = TTF_FontLineSkip(ready());
  return line_skip_;
}

}  // namespace aq
