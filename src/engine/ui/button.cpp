/*
 * Paints a style box with centred text over it, choosing the box and the font colour by the state
 * the base class reports. Measuring, texture requests and drawing all take their margins from the
 * current style, so the text rectangle is the same for requests and drawing in a given state.
 */
#include "engine/ui/button.hpp"

#include "engine/draw/renderer.hpp"

namespace aq {

namespace {
const StyleBox DEFAULT_STYLE = StyleBox::flat(Color::from_rgba8(236, 214, 180), 8).set_margins(12, 6);
}

Button::Button(std::string name, std::string text) : BaseButton(std::move(name)) {
  text_.set_text(std::move(text));
  TextStyle style;
  style.h_align = HAlign::Center;
  style.v_align = VAlign::Center;
  text_.set_style(style);
}

const StyleBox& Button::current_style() const {
  const auto& own = styles_[static_cast<int>(state())];
  if (own) return *own;
  // Slot 0 is Normal. The static default comes last, so there is a box to return by reference even
  // when no style was set.
  return styles_[0] ? *styles_[0] : DEFAULT_STYLE;
}

Vector2 Button::content_minimum_size() const {
  const Vector2 margins = current_style().margin_size();
  NodeHost* t = host();
  // Text cannot be measured without the renderer's fonts, so the minimum is then the margins
  // alone.
  if (t == nullptr || t->renderer() == nullptr || text_.text().empty()) return margins;
  return text_.measure(t->renderer()->fonts(), 0.0) + margins;
}

Rect2 Button::text_rect(const StyleBox& box) const {
  return {{box.content_margin[0], box.content_margin[1]}, size() - box.margin_size()};
}

void Button::request_drawing(Renderer& renderer, const DrawState& state, const std::optional<Rect2>& clip) {
  if (!text_.text().empty()) text_.request_textures(renderer, state.transform, text_rect(current_style()), clip);
}

void Button::draw(Renderer& renderer, const DrawState& state) {
  const StyleBox& box = current_style();
  renderer.draw_style_box(box, state.transform, {{0, 0}, size()}, state.modulate);
  if (text_.text().empty()) return;
  const Rect2 inner = text_rect(box);
  const auto& own = font_colors_[static_cast<int>(this->state())];
  // Falls back to the Normal colour; if that is unset too, the text draw receives null.
  const auto& colour = own ? own : font_colors_[0];
  text_.draw(renderer, state.transform, inner, state.modulate, colour ? &*colour : nullptr);
}

}  // namespace aq
