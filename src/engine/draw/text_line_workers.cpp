#include "engine/draw/text_line_workers.hpp"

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

SDL_Surface* rendered_in(TTF_Font* font, const std::string& text) {
  return font != nullptr ? TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}) : nullptr;
}

}  // namespace

TextLineWorkers::TextLineWorkers(unsigned workers) : fonts_(workers) {}

TextLineWorkers::~TextLineWorkers() {
  for (OwnFonts& own : fonts_) {
    for (auto& [face, font] : own) {
      if (font.font != nullptr) TTF_CloseFont(font.font);
    }
  }
}

unsigned TextLineWorkers::for_this_machine() {
#if defined(__EMSCRIPTEN__)
  return 0;  // the web build has no threads
#else
  const unsigned cores = std::thread::hardware_concurrency();
  return cores <= 1 ? 0 : std::min(MOST_WORKERS, cores - 1);
#endif
}

bool TextLineWorkers::open_fonts(OwnFonts& own, const std::vector<Line>& lines) {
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
      log::warn_once("TextLineWorkers", std::string("a worker could not open its font, working alone: ") + SDL_GetError());
      return false;
    }
    // The same settings as the face's own font: its outline (nothing else is set on it).
    if (face.outline > 0) TTF_SetFontOutline(opened.font, face.outline);
    opened.size = sized->size();
    own.emplace(&face, opened);
  }
  return true;
}

void TextLineWorkers::work_taken(OwnFonts* own, std::vector<Line>& lines, std::atomic<size_t>& next, Work work) {
  for (size_t i = next++; i < lines.size(); i = next++) work_line(own, lines[i], work);
}

void TextLineWorkers::work_line(OwnFonts* own, Line& line, Work work) {
  TTF_Font* font = nullptr;
  if (line.font != nullptr && own == nullptr) {
    font = line.font->ready();
  } else if (line.font != nullptr) {
    OwnFont& mine = own->at(&line.font->face());
    if (mine.size != line.font->size() && TTF_SetFontSize(mine.font, line.font->size()) == 0) mine.size = line.font->size();
    // A size the worker's font refused is left to the calling thread.
    if (mine.size != line.font->size()) {
      line.width = LEFT_TO_CALLER;
      return;
    }
    font = mine.font;
  }
  if (work == Work::Measure) {
    line.width = width_in(font, line.text);
  } else {
    line.rendered = rendered_in(font, line.text);
    line.width = line.rendered != nullptr ? line.rendered->w : 0;
  }
}

void TextLineWorkers::share(std::vector<Line>& lines, Work work) {
  // Each thread takes the next line not yet taken: shaping costs by the letter, and a thread can
  // be slower than another. The lines of a font come together, so a thread seldom turns its font
  // to another size (which empties its store of glyphs).
  std::atomic<size_t> next{0};
  std::vector<std::thread> running;
  if (lines.size() >= LINES_WORTH_SHARING) {
    for (OwnFonts& own : fonts_) {
      if (!open_fonts(own, lines)) break;
      try {
        running.emplace_back(work_taken, &own, std::ref(lines), std::ref(next), work);
      } catch (const std::system_error& e) {
        log::warn_once("TextLineWorkers", std::string("no thread to work on text with, working alone: ") + e.what());
        break;
      }
    }
  }
  // The calling thread works with the fonts as given, until every line is taken.
  work_taken(nullptr, lines, next, work);
  for (std::thread& worker : running) worker.join();
  for (Line& line : lines) {
    if (line.width == LEFT_TO_CALLER) work_line(nullptr, line, work);
  }
}

}  // namespace aq
