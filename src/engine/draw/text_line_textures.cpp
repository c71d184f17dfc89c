#include "engine/draw/text_line_textures.hpp"

namespace aq {

void TextLineTextures::request(const SizedFont* font, const std::string& line) {
  if (font == nullptr || line.empty() || lines_.contains(font, line)) return;
  requests_.add(font, line);
}

void TextLineTextures::render_requested() {
  // Lines past the cache's capacity are left to drawing.
  requests_.run_grouped(KEPT_LINES, [this](const SizedFont* font, const std::string& line) { get(font, line); });
}

std::shared_ptr<Texture> TextLineTextures::get(const SizedFont* font, const std::string& line) {
  if (font == nullptr || line.empty()) return nullptr;
  if (auto known = lines_.find(font, line)) return *known;
  ++lines_rendered_;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font->ready(), line.c_str(), white);
  std::shared_ptr<Texture> texture = textures_.from_surface(surface);
  if (surface != nullptr) SDL_FreeSurface(surface);
  // A line that failed to render is tried again next time rather than remembered as nothing.
  if (texture) lines_.keep(font, line, texture);
  return texture;
}

}  // namespace aq
