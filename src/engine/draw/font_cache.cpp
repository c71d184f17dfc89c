/*
 * Hands out sized fonts and measures lines of text in them. A font request looks in the sizes,
 * then in the faces opened per path and outline, then in the file bytes; what is missing is added
 * on the way and stays until the cache is destroyed. Widths come from a bounded cache, which is
 * filled one line at a time on demand or in batches by the workers from lines noted ahead.
 */
#include "engine/draw/font_cache.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/log.hpp"
#include "base/paths.hpp"

namespace aq {

namespace {
// Indexed by the FontFace enumerators in order.
constexpr const char* FACE_FILES[] = {
    "assets/fonts/Playpen_Sans/static/PlaypenSans-Regular.ttf",
    "assets/fonts/Playpen_Sans/static/PlaypenSans-SemiBold.ttf",
    "assets/fonts/Playpen_Sans/static/PlaypenSans-Bold.ttf",
};
}  // namespace

FontCache::FontCache() : line_workers_(std::make_unique<TextLineWorkers>(TextLineWorkers::for_this_machine())) {
  // Remembers whether this cache started the library, so the destructor quits it only in that
  // case.
  if (TTF_WasInit() == 0) ttf_started_here_ = TTF_Init() == 0;
}

FontCache::~FontCache() {
  // The workers' fonts are closed while the font library is still open.
  line_workers_.reset();
  // Fonts are closed by face rather than by size, since the sizes of one face share its font.
  for (auto& [key, face] : faces_) {
    if (face.font != nullptr) TTF_CloseFont(face.font);
  }
  if (ttf_started_here_) TTF_Quit();
}

std::string FontCache::face_path(FontFace face) { return FACE_FILES[static_cast<int>(face)]; }

const SizedFont* FontCache::open(const std::string& path, int size, int outline) {
  // Clamped before the key is built, so requests for 96 and 200 share one entry.
  size = std::clamp(size, MIN_SIZE, MAX_SIZE);
  const auto key = std::make_tuple(path, size, outline);
  if (auto it = sizes_.find(key); it != sizes_.end()) return &it->second;
  OpenFace& opened = face(path, size, outline);
  if (opened.font == nullptr) return nullptr;
  return &sizes_.emplace(key, SizedFont(opened, size)).first->second;
}

OpenFace& FontCache::face(const std::string& path, int size, int outline) {
  const auto key = std::make_pair(path, outline);
  if (auto it = faces_.find(key); it != faces_.end()) return it->second;
  OpenFace opened{nullptr, size, nullptr, outline};
  // A path starting with a slash is used as it stands; others are looked up under the resource
  // root.
  const std::string full = !path.empty() && path.front() == '/' ? path : resource_path(path);
  std::error_code ec;
  if (TTF_WasInit() != 0 && std::filesystem::is_regular_file(full, ec)) {
    const std::vector<char>& bytes = file_bytes(full);
    // A std::map does not move its elements when others are added, so this pointer stays good as
    // more files are read.
    opened.bytes = &bytes;
    // Opened over the bytes in memory: the font reads each new glyph from there, not from the disk.
    SDL_RWops* source = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_ttf close the source along with the font; the bytes themselves stay with
    // files_.
    opened.font = source != nullptr ? TTF_OpenFontRW(source, 1, size) : nullptr;
    if (opened.font != nullptr && outline > 0) TTF_SetFontOutline(opened.font, outline);
  }
  if (opened.font != nullptr) ++fonts_opened_;
  // A failed open is kept too, with a null font, so later requests do not try the file again.
  return faces_.emplace(key, opened).first->second;
}

const std::vector<char>& FontCache::file_bytes(const std::string& full_path) {
  auto it = files_.find(full_path);
  if (it != files_.end()) return it->second;
  std::vector<char> bytes;
  std::ifstream in(full_path, std::ios::binary);
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (bytes.empty()) log::warn_once("FontCache", "cannot read the font file " + full_path);
  return files_.emplace(full_path, std::move(bytes)).first->second;
}

const SizedFont* FontCache::font(FontFace face, int size, int outline) {
  const SizedFont* font = open(face_path(face), size, outline);
  if (font == nullptr && face != FontFace::Regular) font = open(face_path(FontFace::Regular), size, outline);
  if (font == nullptr) log::warn_once("FontCache", "the game's font is missing; run the set-up script");
  return font;
}

int FontCache::text_width(const SizedFont* font, std::string_view line) {
  if (font == nullptr || line.empty()) return 0;
  if (const auto known = widths_.find(font, line)) return *known;
  ++texts_measured_;
  int w = 0, h = 0;
  // The view need not end in a null character, which TTF_SizeUTF8 relies on, hence the copy.
  TTF_SizeUTF8(font->ready(), std::string(line).c_str(), &w, &h);
  widths_.keep(font, line, w);
  return w;
}

void FontCache::request_width(const SizedFont* font, std::string_view line) {
  if (font == nullptr || line.empty() || widths_.contains(font, line)) return;
  width_requests_.add(font, line);
}

// The limit equals the width cache's capacity: of 9000 noted lines the first 8192 are taken, and
// the others are measured when text_width() asks for them.
void FontCache::measure_requested() {
  std::vector<TextLineWorkers::Line> lines = width_requests_.take_grouped(
      KEPT_WIDTHS, [this](const SizedFont* font, const std::string& line) { return widths_.contains(font, line); });
  line_workers_->measure(lines);
  texts_measured_ += lines.size();
  for (const TextLineWorkers::Line& line : lines) widths_.keep(line.font, line.text, line.width);
}

const SizedFont* FontCache::font_file(std::string_view path, int size, int outline) {
  const SizedFont* font = open(std::string(path), size, outline);
  // The local variable hides the method of the same name, so this-> is needed to reach it.
  return font != nullptr ? font : this->font(FontFace::Regular, size, outline);
}

}  // namespace aq
