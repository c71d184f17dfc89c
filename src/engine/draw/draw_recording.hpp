#pragma once
// The SDL calls of drawn frames kept as plain data, so that a benchmark can replay the same
// content with bare SDL and tell the cost of the drawing from the cost of the engine around it.

#include <optional>
#include <vector>

#include <SDL.h>

namespace aq {

struct DrawRecording {
  enum class Kind { Clear, Clip, Geometry, FillRect, Copy };
  struct Op {
    Kind kind = Kind::Clear;
    SDL_Color color{};                 // clear, fill and the copy's tint
    std::optional<SDL_Rect> clip;      // clip: none to stop clipping
    SDL_Texture* texture = nullptr;    // geometry (may be none) and copy
    size_t first_vertex = 0, vertex_count = 0, first_index = 0, index_count = 0;
    SDL_FRect rect{};                  // fill, the copy's destination, a clear's area (none: all)
    SDL_Rect source{};                 // copy
    SDL_RendererFlip flip = SDL_FLIP_NONE;
  };
  std::vector<Op> ops;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;

  Op& add(Kind kind, SDL_Color color = {}) {
    Op& op = ops.emplace_back();
    op.kind = kind;
    op.color = color;
    return op;
  }
  void clear() {
    ops.clear();
    vertices.clear();
    indices.clear();
  }
};

}  // namespace aq
