#include "support/screen_text_check.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "engine/core/canvas_layer.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll.hpp"
#include "platform/popup_style.hpp"
#include "support/picture_fit_check.hpp"

namespace aq::test {

namespace {

// The scroll container that clips the control, if any; a canvas layer in between draws its
// content unclipped, so the search stops there.
const Scroll* clipping_scroll(const Node& node) {
  for (const Node* up = node.parent(); up != nullptr; up = up->parent()) {
    if (dynamic_cast<const CanvasLayer*>(up) != nullptr) return nullptr;
    if (const auto* scroll = dynamic_cast<const Scroll*>(up)) return scroll;
  }
  return nullptr;
}

// The nearest ancestor that draws a box around the control: a panel or a button. A scroll list
// met first ends the search: scrolling brings what lies beyond its edge into view.
const Control* box_of(const Node& node) {
  for (const Node* up = node.parent(); up != nullptr; up = up->parent()) {
    if (dynamic_cast<const Scroll*>(up) != nullptr) return nullptr;
    if (dynamic_cast<const Panel*>(up) != nullptr || dynamic_cast<const BaseButton*>(up) != nullptr) {
      return dynamic_cast<const Control*>(up);
    }
  }
  return nullptr;
}

// The nearest ancestor that cuts what it holds to its rectangle when it lies nearer than `box`,
// else null.
const Control* clip_within(const Node& node, const Control* box) {
  for (const Node* up = node.parent(); up != nullptr && up != box; up = up->parent()) {
    const auto* control = dynamic_cast<const Control*>(up);
    if (control != nullptr && control->clips_contents()) return control;
  }
  return nullptr;
}

std::string shown_text(const Control& control) {
  if (const auto* label = dynamic_cast<const Label*>(&control)) return label->text();
  if (const auto* button = dynamic_cast<const Button*>(&control)) return button->text();
  return {};
}

bool is_shown(const Control& control) { return control.is_visible_in_tree() && !control.is_queued_for_deletion(); }

// The words of a text, split at blanks and line breaks.
std::vector<std::string> words_of(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text + " ") {
    if (c != ' ' && c != '\n') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  return words;
}

// What cuts a text laid out in its style at `width`, empty when nothing does: more lines than
// the style's limit (the last one drawn with an ellipsis), or a wrapped word wider than the
// width (drawn broken inside the word).
std::string cut_of(const TextStyle& style, const std::string& text, double width, FontCache& fonts) {
  TextStyle unlimited = style;
  unlimited.max_lines = 0;
  TextBlock whole;
  whole.set_style(unlimited);
  whole.set_text(text);
  const size_t lines = whole.lines(fonts, width).size();
  if (style.max_lines > 0 && lines > static_cast<size_t>(style.max_lines)) {
    return std::to_string(lines) + " lines cut to " + std::to_string(style.max_lines);
  }
  if (!style.wrap || width <= 0.0) return {};
  for (const std::string& word : words_of(text)) {
    if (whole.text_width(fonts, word) > width + 1.0) return "the word \"" + word + "\" is broken";
  }
  return {};
}

// The width a control lays its text out in and the style it uses, for a label or a button.
struct LaidText {
  const TextStyle* style = nullptr;
  double width = 0.0;
};

LaidText laid_text(const Control& control, FontCache& fonts) {
  if (const auto* label = dynamic_cast<const Label*>(&control)) return {&label->style(), label->size().x};
  const auto* button = dynamic_cast<const Button*>(&control);
  if (button == nullptr) return {};
  // A button measures its text unwrapped; what its minimum size adds to that is its margins.
  TextBlock text;
  text.set_style(button->text_style());
  text.set_text(button->text());
  const double margins = button->content_minimum_size().x - text.measure(fonts, 0.0).x;
  return {&button->text_style(), button->size().x - margins};
}

void expect_not_cut(const Control& control, const std::string& text) {
  SceneTree* tree = control.tree();
  if (tree == nullptr || tree->renderer() == nullptr) return;
  FontCache& fonts = tree->renderer()->fonts();
  const LaidText laid = laid_text(control, fonts);
  if (laid.style == nullptr) return;
  EXPECT_EQ(cut_of(*laid.style, text, laid.width, fonts), "") << "the text is cut";
}

// The nearest ancestor that cuts what it draws to its rectangle; scrolling lists and canvas
// layers end the search (scrolling brings the rest into view, a layer draws unclipped).
const Control* clipping_ancestor(const Node& node) {
  for (const Node* up = node.parent(); up != nullptr; up = up->parent()) {
    if (dynamic_cast<const Scroll*>(up) != nullptr || dynamic_cast<const CanvasLayer*>(up) != nullptr) return nullptr;
    const auto* control = dynamic_cast<const Control*>(up);
    if (control != nullptr && control->clips_contents()) return control;
  }
  return nullptr;
}

// A text that a clipping ancestor shows only in part.
void expect_not_clipped(const Control& control) {
  const Control* clip = clipping_ancestor(control);
  if (clip == nullptr) return;
  const Rect2 rect = control.global_rect();
  const Rect2 shown = rect.intersection(clip->global_rect());
  if (shown.size.x <= 0.0 || shown.size.y <= 0.0) return;  // wholly hidden, as in a folded panel
  EXPECT_TRUE(inside(rect, clip->global_rect())) << "the text is clipped by " << clip->path();
}

// Every window's close cross is drawn with the one glyph.
bool looks_like_a_cross(const std::string& text) {
  for (const char* cross : {"X", "x", "\u00d7", "\u2715", "\u2716", "\u2717", "\u2573"}) {
    if (text == cross) return true;
  }
  return false;
}

}  // namespace

bool looks_like_a_key(const std::string& text) {
  static const std::regex KEY(R"([a-z0-9_]+(\.[a-z0-9_]+)+)");
  return std::regex_match(text, KEY);
}

bool inside(const Rect2& inner, const Rect2& outer) {
  constexpr double SLACK = 1.0;
  return inner.left() >= outer.left() - SLACK && inner.top() >= outer.top() - SLACK &&
         inner.right() <= outer.right() + SLACK && inner.bottom() <= outer.bottom() + SLACK;
}

void check_texts(Node& root, const std::string& language) {
  root.for_each_descendant_of_kind<Control>([&language](Control& control) {
    if (!is_shown(control)) return;
    const std::string text = shown_text(control);
    if (text.empty()) return;
    SCOPED_TRACE(language + " " + control.path() + " \"" + text + "\"");
    EXPECT_FALSE(looks_like_a_key(text));
    const Vector2 needed = control.content_minimum_size();
    EXPECT_LE(needed.x, control.size().x + 1.0);
    EXPECT_LE(needed.y, control.size().y + 1.0);
    // A text that measures nothing was drawn by no font.
    if (dynamic_cast<const Label*>(&control) != nullptr) {
      EXPECT_GT(needed.y, 0.0);
    }
    expect_not_cut(control, text);
    expect_not_clipped(control);
    if (dynamic_cast<const Button*>(&control) != nullptr && looks_like_a_cross(text)) {
      EXPECT_EQ(text, popup_style::CLOSE_GLYPH) << "a close button drawn with another glyph";
    }
    if (const Control* box = box_of(control)) {
      // Inside a clip (a folded panel) only the part that is drawn must fit.
      Rect2 drawn = control.global_rect();
      if (const Control* clip = clip_within(control, box)) drawn = drawn.intersection(clip->global_rect());
      if (drawn.size.x > 0.0 && drawn.size.y > 0.0) {
        EXPECT_TRUE(inside(drawn, box->global_rect()));
      }
    }
  });
}

void check_controls_inside(Node& root, const Rect2& area) {
  root.for_each_descendant_of_kind<Control>([&area](Control& control) {
    if (!is_shown(control)) return;
    const Scroll* scroll = clipping_scroll(control);
    const Rect2 reach = scroll != nullptr ? scroll->global_rect() : control.global_rect();
    SCOPED_TRACE(control.path());
    EXPECT_TRUE(inside(reach, area));
  });
}

void check_frame(Headless& h, Node& root, const std::string& language, const std::string& png_path) {
  check_texts(root, language);
  check_fish_pictures_fit(root);
  check_controls_inside(root, {{0, 0}, h.tree().viewport_size()});
  EXPECT_TRUE(h.save_png(png_path));
}

void step_draw_and_check(Headless& h, int frames, Color background, const std::string& language,
                         const std::string& png_path) {
  h.step(frames);
  h.draw(background);
  check_frame(h, h.tree().root(), language, png_path);
}

std::string capture_path(const char* folder_variable, const std::string& file_name) {
  const char* folder = std::getenv(folder_variable);
  return (folder != nullptr && *folder != '\0' ? std::string(folder) + "/" : ::testing::TempDir()) + file_name;
}

}  // namespace aq::test
