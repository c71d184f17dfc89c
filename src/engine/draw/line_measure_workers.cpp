#include "engine/draw/line_measure_workers.hpp"

#include <algorithm>
#include <atomic>
#include <string>
#include <system_error>
#include <thread>

#include "base/log.hpp"

namespace aq {

namespace {

constexpr unsigned MOST_WORKERS = 3;
constexpr int LEFT_TO_CALLER = -1;

int width_in(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  return font != nullptr && TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
}

}  // namespace

LineMeasureWorkers::LineMeasureWorkers(unsigned workers) : fonts_(workers) {}

LineMeasureWorkers::~LineMeasureWorkers() {
  for (OwnFonts& own : fonts_) {
    for (auto& [face, font] : own) {
      if (font.font != nullptr) TTF_CloseFont(font.font);
    }
  }
}

unsigned LineMeasureWorkers::for_this_machine() {
#if defined(__EMSCRIPTEN__)
  return 0;  // the web build has no threads
#else
  const unsigned cores = std::thread::hardware_concurrency();
  return cores <= 1 ? 0 : std::min(MOST_WORKERS, cores - 1);
#endif
}

bool LineMeasureWorkers::open_fonts(OwnFonts& own, const std::vector<Line>& lines) {
  for (const Line& line : lines) {
    const SizedFont* sized = line.font;
    if (sized == nullptr || own.contains(&sized->face())) continue;
    const OpenFace& face = sized->face();
    OwnFont opened;
    SDL_RWops* source = face.bytes != nullptr && !face.bytes->empty()
                            ? SDL_RWFromConstMem(face.bytes->data(), static_cast<int>(face.bytes->size()))
                            : nullptr;
    opened.font = source != nullptr ? TTF_OpenFontRW(source, 1, sized->size()) : nullptr;
    if (opened.font == nullptr) {
      log::warn_once("LineMeasureWorkers", std::string("a worker could not open its font, measuring alone: ") + SDL_GetError());
      return false;
    }
    // The same settings as the face's own font: its outline (nothing else is set on it).
    if (face.outline > 0) TTF_SetFontOutline(opened.font, face.outline);
    opened.size = sized->size();
    own.emplace(&face, opened);
  }
  return true;
}

void LineMeasureWorkers::measure_taken(OwnFonts* own, std::vector<Line>& lines, std::atomic<size_t>& next) {
  for (size_t i = next++; i < lines.size(); i = next++) measure_line(own, lines[i]);
}

void LineMeasureWorkers::measure_line(OwnFonts* own, Line& line) {
  if (line.font == nullptr) {
    line.width = 0;
  } else if (own == nullptr) {
    line.width = width_in(line.font->ready(), line.text);
  } else {
    OwnFont& font = own->at(&line.font->face());
    if (font.size != line.font->size() && TTF_SetFontSize(font.font, line.font->size()) == 0) font.size = line.font->size();
    // A size the worker's font refused is left to the calling thread.
    line.width = font.size == line.font->size() ? width_in(font.font, line.text) : LEFT_TO_CALLER;
  }
}

void LineMeasureWorkers::measure(std::vector<Line>& lines) {
  // Each thread takes the next line not yet taken: shaping costs by the letter, and a thread can
  // be slower than another. The lines of a font come together, so a thread seldom turns its font
  // to another size (which empties its store of glyphs).
  std::atomic<size_t> next{0};
  std::vector<std::thread> running;
  if (lines.size() >= LINES_WORTH_SHARING) {
    for (OwnFonts& own : fonts_) {
      if (!open_fonts(own, lines)) break;
      try {
        running.emplace_back(measure_taken, &own, std::ref(lines), std::ref(next));
      } catch (const std::system_error& e) {
        log::warn_once("LineMeasureWorkers", std::string("no thread to measure text on, measuring alone: ") + e.what());
        break;
      }
    }
  }
  // The calling thread measures with the fonts as given, until every line is taken.
  measure_taken(nullptr, lines, next);
  for (std::thread& worker : running) worker.join();
  for (Line& line : lines) {
    if (line.width == LEFT_TO_CALLER) measure_line(nullptr, line);
  }
}

}  // namespace aq
