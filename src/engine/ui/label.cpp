/*
 * Shows a text block as a control, measuring with the fonts of the host's renderer. The
 * single-property setters edit a copy of the style and hand it to set_style(), which queues a
 * redraw only when the text block reports a change. Drawing and texture requests share
 * text_clip(), so both work with the same clip.
 */
#include "engine/ui/label.hpp"

#include "engine/draw/renderer.hpp"

namespace aq {

Label::Label(std::string name, std::string text) : Control(std::move(name)) {
  set_mouse_filter(MouseFilter::Ignore);
  text_.set_text(std::move(text));
}

// Null while the label has no host or the host has no renderer; callers must check, and the
// measuring methods then return empty results.
FontCache* Label::fonts() const {
  NodeHost* t = host();
  return t != nullptr && t->renderer() != nullptr ? &t->renderer()->fonts() : nullptr;
}

void Label::set_font(FontFace face, int size) {
  TextStyle s = text_.style();
  s.face = face;
  s.size = size;
  set_style(s);
}

void Label::set_font_file(std::string path) {
  TextStyle s = text_.style();
  s.font_file = std::move(path);
  set_style(s);
}

void Label::set_color(Color color) {
  TextStyle s = text_.style();
  s.color = color;
  set_style(s);
}

void Label::set_outline(int size, Color color) {
  TextStyle s = text_.style();
  s.outline_size = size;
  s.outline_color = color;
  set_style(s);
}

void Label::set_align(HAlign h, VAlign v) {
  TextStyle s = text_.style();
  s.h_align = h;
  s.v_align = v;
  set_style(s);
}

void Label::set_wrap(bool wrap) {
  TextStyle s = text_.style();
  s.wrap = wrap;
  set_style(s);
}

void Label::set_max_lines(int lines) {
  TextStyle s = text_.style();
  s.max_lines = lines;
  set_style(s);
}

std::vector<std::string> Label::lines() const {
  FontCache* f = fonts();
  return f == nullptr ? std::vector<std::string>{} : text_.lines(*f, size().x);
}

Vector2 Label::content_minimum_size() const {
  FontCache* f = fonts();
  // The height depends on the width the label has now, so a wrapped label's minimum can change
  // once layout gives it another width.
  if (f == nullptr) return {};
  // A wrapping label fits any width and asks only for the height of its lines.
  return text_.style().wrap ? Vector2{0.0, text_.height(*f, size().x)} : text_.measure(*f, size().x);
}

std::optional<Rect2> Label::text_clip(const std::optional<Rect2>& outer) const {
  // The label's own clip narrows the one its parents set; it never widens it.
  if (!clip_text_) return outer;
  // Without an outer clip the label's own rectangle is the whole clip.
  return outer ? outer->intersection(global_rect()) : global_rect();
}

void Label::draw(Renderer& renderer, const DrawState& state) {
  if (!clip_text_) {
    text_.draw(renderer, state.transform, {{0, 0}, size()}, state.modulate);
    return;
  }
  // The outer clip is put back after drawing, or whatever is drawn next would be cut to this
  // label.
  const std::optional<Rect2> outer = renderer.clip();
  renderer.set_clip(text_clip(outer));
  text_.draw(renderer, state.transform, {{0, 0}, size()}, state.modulate);
  renderer.set_clip(outer);
}

// Takes the parents' clip as an argument, as nothing is being drawn yet and the renderer's current
// clip is not consulted.
void Label::request_drawing(Renderer& renderer, const DrawState& state, const std::optional<Rect2>& clip) {
  text_.request_textures(renderer, state.transform, {{0, 0}, size()}, text_clip(clip));
}

}  // namespace aq
