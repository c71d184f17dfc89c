#pragma once
// A text button with a style box and a font colour per state; children may add a layout of their own.

#include <optional>

#include "engine/draw/style_box.hpp"
#include "engine/draw/text_block.hpp"
#include "engine/ui/base_button.hpp"

namespace aq {

class Button : public BaseButton {
public:
  explicit Button(std::string name = {}, std::string text = {});

  void set_text(std::string text) {
    if (text_.set_text(std::move(text))) queue_redraw();
  }
  const std::string& text() const { return text_.text(); }
  void set_text_style(const TextStyle& style) {
    if (text_.set_style(style)) queue_redraw();
  }
  const TextStyle& text_style() const { return text_.style(); }
  // A state without its own style box uses the normal one.
  void set_style(ButtonState state, const StyleBox& box) { assign_drawn(styles_[static_cast<int>(state)], box); }
  void set_font_color(ButtonState state, Color color) { assign_drawn(font_colors_[static_cast<int>(state)], color); }

  Vector2 content_minimum_size() const override;
  void draw(Renderer& renderer, const DrawState& state) override;
  void request_measures(FontCache& fonts, double widest) const override { text_.request_measures(fonts, widest); }
  void request_drawing(Renderer& renderer, const DrawState& state, const std::optional<Rect2>& clip) override;

private:
  const StyleBox& current_style() const;
  // Where the text goes within the face's content margins.
  Rect2 text_rect(const StyleBox& box) const;

  mutable TextBlock text_;
  std::optional<StyleBox> styles_[4];
  std::optional<Color> font_colors_[4];
};

}  // namespace aq
