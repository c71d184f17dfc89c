#include "support/screen_text_check.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "engine/core/canvas_layer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll.hpp"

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
