#pragma once
// A text control: face, size, colour, outline, alignment, word wrap, maximum lines with an ellipsis.

#include <string>
#include <vector>

#include "engine/draw/text_block.hpp"
#include "engine/ui/control.hpp"

namespace aq {

class Label : public Control {
public:
  explicit Label(std::string name = {}, std::string text = {});

  void set_text(std::string text) {
    if (text_.set_text(std::move(text))) queue_redraw();
  }
  const std::string& text() const { return text_.text(); }
  void set_style(const TextStyle& style) {
    if (text_.set_style(style)) queue_redraw();
  }
  const TextStyle& style() const { return text_.style(); }
  void set_font(FontFace face, int size);
  void set_font_file(std::string path);
  void set_color(Color color);
  void set_outline(int size, Color color);
  void set_align(HAlign h, VAlign v = VAlign::Top);
  void set_wrap(bool wrap);
  void set_max_lines(int lines);
  // Cuts the drawn text to the label's rectangle.
  void set_clip_text(bool clip) { assign_drawn(clip_text_, clip); }

  // The lines at the current width (empty outside a tree with a renderer).
  std::vector<std::string> lines() const;
  Vector2 content_minimum_size() const override;
  void draw(Renderer& renderer, const DrawState& state) override;
  void request_measures(FontCache& fonts, double widest) const override { text_.request_measures(fonts, widest); }
  void request_drawing(Renderer& renderer, const DrawState& state, const std::optional<Rect2>& clip) override;

private:
  FontCache* fonts() const;
  // The clip the text is drawn under, within the one its parents set.
  std::optional<Rect2> text_clip(const std::optional<Rect2>& outer) const;

  mutable TextBlock text_;
  bool clip_text_ = false;
};

}  // namespace aq
