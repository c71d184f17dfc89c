#pragma once
// Laid-out, drawable text for labels and buttons: face, size, colour, outline, alignment,
// wrap and maximum lines. The lines and size are measured once per text, style and width (the
// few widths a layout asks about are kept side by side) and the line textures once per drawn
// width, until the text or the style changes.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/color.hpp"
#include "engine/core/rect2.hpp"
#include "engine/core/transform2d.hpp"
#include "engine/draw/font_cache.hpp"
#include "engine/draw/texture.hpp"

namespace aq {

class Renderer;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
  FontFace face = FontFace::Regular;
  std::string font_file;  // a font other than the three faces; empty uses the face
  int size = 16;
  Color color{0.1, 0.1, 0.1, 1.0};
  int outline_size = 0;
  Color outline_color{0.0, 0.0, 0.0, 1.0};
  HAlign h_align = HAlign::Left;
  VAlign v_align = VAlign::Top;
  bool wrap = false;
  int max_lines = 0;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

class TextBlock {
public:
  // Both answer whether the block changed.
  bool set_text(std::string text);
  const std::string& text() const { return text_; }
  bool set_style(const TextStyle& style);
  const TextStyle& style() const { return style_; }

  // The lines the text breaks into within a width.
  const std::vector<std::string>& lines(FontCache& fonts, double width);
  // The size the laid-out text covers within a width.
  Vector2 measure(FontCache& fonts, double width);
  // Its height alone, which wrapping text knows without measuring the lines it did not break.
  double height(FontCache& fonts, double width);
  double line_height(FontCache& fonts) const;
  // Width of one line of text in pixels at this style.
  double text_width(FontCache& fonts, std::string_view line) const;

  void draw(Renderer& renderer, const Transform2D& t, Rect2 rect, Color modulate, const Color* color_override = nullptr);
  // Before a layout: notes the lines the layout will surely measure, at any width up to `widest`,
  // while the block has no lines laid out yet.
  void request_measures(FontCache& fonts, double widest) const;
  // Asks the renderer for the line textures that drawing in the rectangle under the clip will
  // need and does not hold yet, so that a frame's new lines are rendered together.
  void request_textures(Renderer& renderer, const Transform2D& t, Rect2 rect, const std::optional<Rect2>& clip);

private:
  // The text broken within one width, the height it covers and, once asked, its widest line.
  struct Layout {
    double width = 0.0;
    std::vector<std::string> lines;
    double height = 0.0;
    std::optional<double> widest;
  };
  static constexpr size_t KEPT_LAYOUTS = 4;

  const SizedFont* font(FontCache& fonts, int outline = 0) const;
  void invalidate();
  Layout& layout_at(FontCache& fonts, double width);
  Vector2 size_of(FontCache& fonts, Layout& layout) const;
  void make_textures(Renderer& renderer, const Layout& layout);
  bool has_textures(const Renderer& renderer, const Layout& layout) const;
  // Where the lines may reach around the rectangle, whatever the alignment: within one text size.
  Rect2 reach(FontCache& fonts, Layout& layout, Rect2 rect) const;

  std::string text_;
  TextStyle style_;
  std::vector<Layout> layouts_;  // the most recently used first
  struct LineTextures {
    std::shared_ptr<Texture> fill;
    std::shared_ptr<Texture> outline;
  };
  std::vector<LineTextures> textures_;
  const void* textures_owner_ = nullptr;
  double textures_width_ = 0.0;
};

}  // namespace aq
