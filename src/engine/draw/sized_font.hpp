#pragma once
// One font file at one size and outline, as texts are measured and drawn in it. The file is
// opened once per outline and its sizes take turns on that one font: opening a font costs its
// first shaping dearly (the shaper reads the file's tables anew for each font opened), a turn to
// another size costs next to nothing. The address is stable while the cache lives, so caches of
// widths and rendered lines key on it.

#include <vector>

#include <SDL_ttf.h>

namespace aq {

// A font file opened at one outline, and the size it is set to now; with the file's bytes (kept by
// the cache) and the outline, from which another font of the same face can be opened.
struct OpenFace {
  TTF_Font* font = nullptr;
  int size = 0;
  const std::vector<char>* bytes = nullptr;
  int outline = 0;
};

class SizedFont {
public:
  SizedFont(OpenFace& face, int size) : face_(&face), size_(size) {}

  // The face set to this size, for the calls that follow: a use of another size of the same face
  // sets it anew.
  TTF_Font* ready() const;
  int size() const { return size_; }
  const OpenFace& face() const { return *face_; }
  // The distance from one line's baseline to the next, asked of the font once.
  int line_skip() const;

private:
  OpenFace* face_;
  int size_;
  mutable int line_skip_ = -1;
};

}  // namespace aq
