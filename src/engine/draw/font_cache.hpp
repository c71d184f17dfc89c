#pragma once
// Fonts by file, size and outline: the game's three faces by name, or any font file (checked to
// exist and to open as a font, else the regular face stands in). Each file is opened once per
// outline; its sizes take turns on that font (see SizedFont).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <SDL_ttf.h>

#include "engine/draw/font_line_cache.hpp"
#include "engine/draw/glyph_advances.hpp"
#include "engine/draw/text_line_workers.hpp"
#include "engine/draw/sized_font.hpp"

namespace aq {

enum class FontFace { Regular, SemiBold, Bold };

class FontCache {
public:
  static constexpr int MIN_SIZE = 6;
  static constexpr int MAX_SIZE = 96;
  static constexpr size_t KEPT_WIDTHS = 8192;

  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // The face at a size, or null when not even the regular face can be opened.
  const SizedFont* font(FontFace face, int size, int outline = 0);
  // A font file (relative to the resource root) with the regular face as the fallback.
  const SizedFont* font_file(std::string_view path, int size, int outline = 0);
  // The same, set to the size for direct TTF calls (until another size of its file is used).
  TTF_Font* get(FontFace face, int size, int outline = 0) { return ready(font(face, size, outline)); }
  TTF_Font* get_file(std::string_view path, int size, int outline = 0) { return ready(font_file(path, size, outline)); }
  static std::string face_path(FontFace face);

  // The pixel width of one line in a font (0 for no font or no text), remembered across labels.
  int text_width(const SizedFont* font, std::string_view line);
  // Notes a line whose width a layout is about to ask; measure_requested() measures the noted
  // lines font by font, as each turn to another size of a font file empties its store of glyphs,
  // a large batch on a few threads at once (see TextLineWorkers).
  void request_width(const SizedFont* font, std::string_view line);
  void measure_requested();
  bool knows_width(const SizedFont* font, std::string_view line) const { return widths_.contains(font, line); }
  // A quick guess at that width, from the characters' advances alone: it asks the font no shaping.
  int width_estimate(const SizedFont* font, std::string_view line) { return advances_.line_advance(font, line); }
  // How many lines the font measured so far (remembered widths not counted): tests tell repeated
  // measuring by it.
  uint64_t texts_measured() const { return texts_measured_; }
  // The threads that share large batches of lines (measured here, rendered by TextLineTextures).
  TextLineWorkers& line_workers() { return *line_workers_; }
  // How many times a font file was opened (a new size of an open file is none).
  uint64_t fonts_opened() const { return fonts_opened_; }

private:
  static TTF_Font* ready(const SizedFont* font) { return font != nullptr ? font->ready() : nullptr; }
  const SizedFont* open(const std::string& path, int size, int outline);
  // The file opened at the outline (at the size first asked), or a face with no font when it cannot be.
  OpenFace& face(const std::string& path, int size, int outline);
  // The whole of a font file, read once; every outline of it is opened over these bytes.
  const std::vector<char>& file_bytes(const std::string& full_path);
  // Declared before faces_: the fonts read from these bytes and are closed first.
  std::map<std::string, std::vector<char>> files_;
  std::map<std::pair<std::string, int>, OpenFace> faces_;
  std::map<std::tuple<std::string, int, int>, SizedFont> sizes_;
  // After files_ (their fonts read its bytes); let go first in the destructor.
  std::unique_ptr<TextLineWorkers> line_workers_;
  bool ttf_started_here_ = false;
  uint64_t texts_measured_ = 0;
  uint64_t fonts_opened_ = 0;
  // Declared after sizes_: their keys name fonts that live as long as the cache.
  FontLineCache<int> widths_{KEPT_WIDTHS};
  FontLineRequests width_requests_;
  GlyphAdvances advances_;
};

}  // namespace aq
