#include "engine/draw/text_line_textures.hpp"

#include <vector>

namespace aq {

void TextLineTextures::request(const SizedFont* font, const std::string& line) {
  if (font == nullptr || line.empty() || lines_.contains(font, line)) return;
  requests_.add(font, line);
}

void TextLineTextures::render_requested() {
  // Lines past the cache's capacity are left to drawing.
  std::vector<TextLineWorkers::Line> lines = requests_.take_grouped(
      KEPT_LINES, [this](const SizedFont* font, const std::string& line) { return lines_.contains(font, line); });
  workers_.render(lines);
  for (const TextLineWorkers::Line& line : lines) keep_rendered(line.font, line.text, line.rendered);
}

std::shared_ptr<Texture> TextLineTextures::get(const SizedFont* font, const std::string& line) {
  if (font == nullptr || line.empty()) return nullptr;
  if (auto known = lines_.find(font, line)) return *known;
  const SDL_Color white{255, 255, 255, 255};
  return keep_rendered(font, line, TTF_RenderUTF8_Blended(font->ready(), line.c_str(), white));
}

std::shared_ptr<Texture> TextLineTextures::keep_rendered(const SizedFont* font, const std::string& line, SDL_Surface* surface) {
  ++lines_rendered_;
  std::shared_ptr<Texture> texture = textures_.from_surface(surface);
  if (surface != nullptr) SDL_FreeSurface(surface);
  // A line that failed to render is tried again next time rather than remembered as nothing.
  if (texture) lines_.keep(font, line, texture);
  return texture;
}

}  // namespace aq
