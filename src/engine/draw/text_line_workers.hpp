#pragma once
// A batch of lines measured, or rendered, on a few threads at once. Shaping the game's face costs
// 0.1 to 0.5 ms a line (its handwriting alternates look at every letter's neighbours), and a list
// of many rows asks for a hundred lines in one layout. SDL_ttf's fonts must not be shared between
// threads, but distinct ones may be used at once: each worker works with fonts of its own, opened
// here on the calling thread (opening and closing touch FreeType's shared state) over the same
// file bytes, at the same sizes and outlines, so every width and every pixel is the one the given
// font would give.

#include <atomic>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include <SDL_ttf.h>

#include "engine/draw/sized_font.hpp"

namespace aq {

class TextLineWorkers {
public:
  struct Line {
    const SizedFont* font = nullptr;
    std::string text;
    int width = 0;
    SDL_Surface* rendered = nullptr;  // owned by the caller once rendered
  };
  // Batches smaller than this are measured on the calling thread alone.
  static constexpr size_t LINES_WORTH_SHARING = 16;

  // No workers measures every line on the calling thread.
  explicit TextLineWorkers(unsigned workers);
  ~TextLineWorkers();
  TextLineWorkers(const TextLineWorkers&) = delete;
  TextLineWorkers& operator=(const TextLineWorkers&) = delete;

  // The workers this machine is worth (none where threads are not to be had).
  static unsigned for_this_machine();

  // Sets every line's width (0 where its font cannot measure it). Lines of one font should be
  // together: each turn of a font to another size empties its store of glyphs.
  void measure(std::vector<Line>& lines) { share(lines, Work::Measure); }
  // Renders every line white, as TTF_RenderUTF8_Blended does (null where it cannot be).
  void render(std::vector<Line>& lines) { share(lines, Work::RenderWhite); }
  unsigned workers() const { return static_cast<unsigned>(fonts_.size()); }

private:
  enum class Work { Measure, RenderWhite };
  void share(std::vector<Line>& lines, Work work);
  // A worker's own font for a face: opened once, its sizes taking turns as the face's do.
  struct OwnFont {
    TTF_Font* font = nullptr;
    int size = 0;
  };
  using OwnFonts = std::map<const OpenFace*, OwnFont>;

  // Opens, before the worker starts, the fonts it may need for the lines; false when one cannot be.
  bool open_fonts(OwnFonts& own, const std::vector<Line>& lines);
  // Does the work for lines not yet taken until none is left, with the worker's fonts, or with the
  // fonts as given (own is null).
  static void work_taken(OwnFonts* own, std::vector<Line>& lines, std::atomic<size_t>& next, Work work);
  static void work_line(OwnFonts* own, Line& line, Work work);

  std::vector<OwnFonts> fonts_;  // one set per worker
};

}  // namespace aq
