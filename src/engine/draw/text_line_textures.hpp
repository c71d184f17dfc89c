#pragma once
// Lines of text rendered white in a font, kept for every label that draws the same line in the same
// font (tinted as each draws it): a list built again, or rows that share a text, render it once.
// Lines a frame is about to draw can be asked for first and rendered together, font by font.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/draw/font_line_cache.hpp"
#include "engine/draw/text_line_workers.hpp"
#include "engine/draw/texture.hpp"
#include "engine/draw/texture_cache.hpp"

namespace aq {

class TextLineTextures {
public:
  static constexpr size_t KEPT_LINES = 256;

  TextLineTextures(const TextureCache& textures, TextLineWorkers& workers) : textures_(textures), workers_(workers) {}

  // The line in the font, rendered now or earlier; null for no font or no text.
  std::shared_ptr<Texture> get(const SizedFont* font, const std::string& line);
  // Notes a line that drawing will soon get, unless it is kept already.
  void request(const SizedFont* font, const std::string& line);
  // Renders the noted lines, those of one font one after another (a large batch on a few threads
  // at once), and forgets the notes.
  void render_requested();
  size_t requested() const { return requests_.size(); }
  // How many lines were rendered so far: tests tell repeated or needless rendering by it.
  uint64_t lines_rendered() const { return lines_rendered_; }

private:
  // The texture of a rendered line (null when it could not be), kept unless null; frees the surface.
  std::shared_ptr<Texture> keep_rendered(const SizedFont* font, const std::string& line, SDL_Surface* surface);

  const TextureCache& textures_;
  TextLineWorkers& workers_;
  FontLineCache<std::shared_ptr<Texture>> lines_{KEPT_LINES};
  FontLineRequests requests_;
  uint64_t lines_rendered_ = 0;
};

}  // namespace aq
