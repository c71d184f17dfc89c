#pragma once
// Lines of text rendered white in a font, kept for every label that draws the same line in the same
// font (tinted as each draws it): a list built again, or rows that share a text, render it once.

#include <memory>
#include <string>

#include "engine/draw/font_line_cache.hpp"
#include "engine/draw/texture.hpp"
#include "engine/draw/texture_cache.hpp"

namespace aq {

class TextLineTextures {
public:
  static constexpr size_t KEPT_LINES = 256;

  explicit TextLineTextures(const TextureCache& textures) : textures_(textures) {}

  // The line in the font, rendered now or earlier; null for no font or no text.
  std::shared_ptr<Texture> get(const SizedFont* font, const std::string& line);

private:
  const TextureCache& textures_;
  FontLineCache<std::shared_ptr<Texture>> lines_{KEPT_LINES};
};

}  // namespace aq
