/*
 * Breaks a styled text into lines, sizes them and draws one texture per line, with a second one
 * under it for an outline. Line lists, sizes and drawing all start from layout_at, which keeps a
 * few layouts by width; draw then reuses the textures of the last width drawn. A change of text or
 * style empties both caches. The two request methods only announce widths and textures ahead of
 * time, and draw fetches what it lacks whether or not they ran.
 */
#include "engine/draw/text_block.hpp"

#include <algorithm>

#include "engine/core/color_ops.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/draw/text_layout.hpp"

namespace aq {

namespace {

// The quick guess at widths in a font that guides where wrapped lines break.
text_layout::Measure estimate_in(FontCache& fonts, const SizedFont* font) {
  // Holds the cache by reference, so the returned function must not outlive it.
  return [&fonts, font](std::string_view s) { return static_cast<double>(fonts.width_estimate(font, s)); };
}

}  // namespace

bool TextBlock::set_text(std::string text) {
  // Setting the same text again keeps the layouts and textures, so callers may do it freely.
  if (text == text_) return false;
  text_ = std::move(text);
  invalidate();
  return true;
}

bool TextBlock::set_style(const TextStyle& style) {
  if (style == style_) return false;
  style_ = style;
  invalidate();
  return true;
}

void TextBlock::invalidate() {
  layouts_.clear();
  textures_.clear();
  // Without an owner has_textures fails for every renderer, even where an empty layout would match
  // the empty texture list.
  textures_owner_ = nullptr;
}

const SizedFont* TextBlock::font(FontCache& fonts, int outline) const {
  return style_.font_file.empty() ? fonts.font(style_.face, style_.size, outline)
                                  : fonts.font_file(style_.font_file, style_.size, outline);
}

double TextBlock::text_width(FontCache& fonts, std::string_view line) const { return fonts.text_width(font(fonts), line); }

double TextBlock::line_height(FontCache& fonts) const {
  const SizedFont* f = font(fonts);
  return f == nullptr ? 0.0 : f->line_skip();
}

void TextBlock::request_measures(FontCache& fonts, double widest) const {
  if (!layouts_.empty()) return;
  const SizedFont* f = font(fonts);
  // A one-line text measured before (a list built again) needs no guesses.
  if (f == nullptr || fonts.knows_width(f, text_)) return;
  for (const std::string& line :
       text_layout::lines_measured_whole(text_, widest, style_.wrap, style_.max_lines, estimate_in(fonts, f))) {
    fonts.request_width(f, line);
  }
}

// The reference points into layouts_, which the next call may reorder or trim, so use it before
// asking for another width.
TextBlock::Layout& TextBlock::layout_at(FontCache& fonts, double width) {
  // Only wrapping text depends on the width.
  const double key = style_.wrap ? width : 0.0;
  auto found = std::find_if(layouts_.begin(), layouts_.end(), [&](const Layout& l) { return l.width == key; });
  if (found != layouts_.end()) {
    // Brings the hit to the front and keeps the others in order: A, B, C with C found becomes C,
    // A, B.
    std::rotate(layouts_.begin(), found, found + 1);
    return layouts_.front();
  }
  const SizedFont* f = font(fonts);
  auto measure = [&](std::string_view s) { return static_cast<double>(fonts.text_width(f, s)); };
  Layout laid{key, text_layout::break_lines(text_, key, style_.wrap, style_.max_lines, measure, estimate_in(fonts, f)), 0.0, {}};
  // Three lines of 20 with an outline of 2 cover 3 * 20 + 2 * 2 = 64.
  laid.height = laid.lines.size() * line_height(fonts) + 2.0 * style_.outline_size;
  // The last layout is the one used longest ago, since hits and new ones go to the front.
  if (layouts_.size() == KEPT_LAYOUTS) layouts_.pop_back();
  layouts_.insert(layouts_.begin(), std::move(laid));
  return layouts_.front();
}

// Const for the block, yet it stores the widest line in the layout passed in, so later calls for
// that layout measure nothing.
Vector2 TextBlock::size_of(FontCache& fonts, Layout& layout) const {
  // The widest line is measured only when asked: a wrapping label asks just for its height, and
  // before its width is known its paragraphs would be measured whole for nothing.
  if (!layout.widest) {
    double widest = 0.0;
    for (const auto& l : layout.lines) widest = std::max(widest, text_width(fonts, l));
    layout.widest = widest;
  }
  return {*layout.widest + 2.0 * style_.outline_size, layout.height};
}

const std::vector<std::string>& TextBlock::lines(FontCache& fonts, double width) { return layout_at(fonts, width).lines; }

Vector2 TextBlock::measure(FontCache& fonts, double width) { return size_of(fonts, layout_at(fonts, width)); }

double TextBlock::height(FontCache& fonts, double width) { return layout_at(fonts, width).height; }

void TextBlock::make_textures(Renderer& renderer, const Layout& layout) {
  FontCache& fonts = renderer.fonts();
  const SizedFont* fill = font(fonts);
  const SizedFont* outline = style_.outline_size > 0 ? font(fonts, style_.outline_size) : nullptr;
  const auto& ls = layout.lines;
  textures_.assign(ls.size(), {});
  textures_owner_ = &renderer;
  // This is the layout's key, 0 for text that doesn't wrap, so such text keeps its textures when
  // its rectangle changes width.
  textures_width_ = layout.width;
  for (size_t i = 0; i < ls.size(); ++i) {
    textures_[i].fill = renderer.text_lines().get(fill, ls[i]);
    if (outline != nullptr) textures_[i].outline = renderer.text_lines().get(outline, ls[i]);
  }
}

// Textures belong to one renderer and one layout key; a block drawn in turn at two wrapping widths
// fetches its textures anew at each switch.
bool TextBlock::has_textures(const Renderer& renderer, const Layout& layout) const {
  return textures_owner_ == &renderer && textures_width_ == layout.width && textures_.size() == layout.lines.size();
}

Rect2 TextBlock::reach(FontCache& fonts, Layout& layout, Rect2 rect) const {
  const Vector2 size = size_of(fonts, layout);
  // A text of 80 by 20 in a rectangle at (100, 50) of 200 by 30 gives one at (20, 30) of 360 by
  // 70.
  return {rect.position - size, rect.size + size * 2.0};
}

void TextBlock::request_textures(Renderer& renderer, const Transform2D& t, Rect2 rect, const std::optional<Rect2>& clip) {
  FontCache& fonts = renderer.fonts();
  Layout& layout = layout_at(fonts, rect.size.x);
  const SizedFont* fill = font(fonts);
  if (fill == nullptr || layout.lines.empty() || has_textures(renderer, layout)) return;
  // Tests the same reach as draw does, so lines that the clip hides are not requested.
  if (Renderer::clip_excludes(clip, t, reach(fonts, layout, rect))) return;
  const SizedFont* outline = style_.outline_size > 0 ? font(fonts, style_.outline_size) : nullptr;
  for (const std::string& line : layout.lines) {
    renderer.text_lines().request(fill, line);
    if (outline != nullptr) renderer.text_lines().request(outline, line);
  }
}

void TextBlock::draw(Renderer& renderer, const Transform2D& t, Rect2 rect, Color modulate, const Color* color_override) {
  FontCache& fonts = renderer.fonts();
  Layout& layout = layout_at(fonts, rect.size.x);
  const auto& ls = layout.lines;
  if (font(fonts) == nullptr || ls.empty()) return;
  // A block whose reach lies outside the clip (a row scrolled out of a list) renders no textures.
  if (renderer.clips_away(t, reach(fonts, layout, rect))) return;
  if (!has_textures(renderer, layout)) make_textures(renderer, layout);
  const double lh = line_height(fonts);
  const double block_h = lh * ls.size();
  const double pad = style_.outline_size;
  double y = rect.top() + pad;
  // Centring needs no outline padding, being even on both sides: 60 of lines in a height of 100
  // start 20 below the top.
  if (style_.v_align == VAlign::Center) y = rect.top() + (rect.size.y - block_h) * 0.5;
  if (style_.v_align == VAlign::Bottom) y = rect.bottom() - block_h - pad;
  // The override replaces the fill colour alone; the outline keeps the style's, and modulate tints
  // both.
  const Color fill = multiply(color_override ? *color_override : style_.color, modulate);
  const Color outline = multiply(style_.outline_color, modulate);
  for (size_t i = 0; i < ls.size(); ++i, y += lh) {
    const auto& tex = textures_[i].fill;
    // A line without a texture is skipped, but the loop still advances y, so the lines below keep
    // their places.
    if (!tex) continue;
    double x = rect.left() + pad;
    if (style_.h_align == HAlign::Center) x = rect.left() + (rect.size.x - tex->width()) * 0.5;
    if (style_.h_align == HAlign::Right) x = rect.right() - tex->width() - pad;
    if (const auto& o = textures_[i].outline) {
      // Drawn before the fill, which must lie on top, and shifted up and left by the outline's
      // width, as the outlined picture extends that far around the glyphs.
      renderer.draw_texture(*o, t, {{x - pad, y - pad}, {double(o->width()), double(o->height())}}, std::nullopt, outline);
    }
    renderer.draw_texture(*tex, t, {{x, y}, {double(tex->width()), double(tex->height())}}, std::nullopt, fill);
  }
}

}  // namespace aq
