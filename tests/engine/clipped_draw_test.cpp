// What lies wholly outside a clip is skipped, and only that: text and boxes that reach into the
// clip from outside their own rectangle are still drawn.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/draw/renderer.hpp"
#include "engine/draw/text_block.hpp"
#include "engine/headless/headless.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"

namespace aq {
namespace {

// Each row below is judged by where its rectangle lands on the screen after the transform, not by
// its local numbers.
TEST(ClippedDraw, a_rectangle_is_clipped_away_only_when_it_misses_the_clip_entirely) {
  Headless h;
  ASSERT_TRUE(h.ok());
  Renderer& r = h.renderer();
  const Transform2D none;
  // Asked before the first set_clip: with no clip set, even a rectangle at -5000 counts as
  // drawable.
  EXPECT_FALSE(r.clips_away(none, {{-5000, -5000}, {10, 10}})) << "without a clip nothing is clipped away";
  r.set_clip(Rect2{{100, 100}, {200, 100}});
  struct Case {
    const char* what;
    Transform2D t;
    Rect2 local;
    bool away;
  };
  // The clip spans x 100 to 300 and y 100 to 200. A rectangle that ends exactly on its edge is
  // kept (60 + 40 = 100), while one that stops at 80 is skipped. Scaling by 0.5 takes {300, 240}
  // to {150, 120}, inside the clip, though the untransformed rectangle lies below it.
  const Case cases[] = {
      {"inside", none, {{150, 120}, {20, 20}}, false},
      {"overlapping the left edge", none, {{90, 120}, {20, 20}}, false},
      {"covering the clip", none, {{0, 0}, {1000, 1000}}, false},
      {"ending on the left edge", none, {{60, 120}, {40, 20}}, false},
      {"left of it", none, {{40, 120}, {40, 20}}, true},
      {"right of it", none, {{320, 120}, {40, 20}}, true},
      {"above it", none, {{150, 40}, {20, 40}}, true},
      {"below it", none, {{150, 220}, {20, 40}}, true},
      {"moved into it", Transform2D::translation({150, 150}), {{0, 0}, {10, 10}}, false},
      {"moved out of it", Transform2D::translation({150, 150}), {{0, 100}, {10, 10}}, true},
      {"scaled into it", Transform2D::scaling({0.5, 0.5}), {{300, 240}, {20, 20}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(r.clips_away(c.t, c.local), c.away) << c.what;
}

// A line of text centred in the control's own small rectangle, however wide the line is.
class CentredLine : public Control {
public:
  explicit CentredLine(std::string text) : Control("Line") {
    TextStyle style;
    style.size = 18;
    style.color = {1, 1, 1, 1};
    style.h_align = HAlign::Center;
    text_.set_style(style);
    text_.set_text(std::move(text));
  }
  void draw(Renderer& renderer, const DrawState& state) override {
    // The rectangle handed over is the control's own, so a line wider than it spills out on both
    // sides. Skipping the control by its rectangle alone would lose that spill.
    text_.draw(renderer, state.transform, {{0, 0}, size()}, state.modulate);
  }

private:
  TextBlock text_;
};

// A 200 by 100 view that clips its children, at (100, 100) on the screen. Children are placed in
// the view's coordinates, so one at {10, 30} appears at (110, 130).
struct ClippedView : ::testing::Test {
  Headless h;
  Control* view = nullptr;

  void SetUp() override {
    ASSERT_TRUE(h.ok());
    ASSERT_NE(h.renderer().fonts().get(FontFace::Regular, 18), nullptr) << "fonts missing: run scripts/setup.sh";
    auto screen = std::make_unique<Node>("Screen");
    view = &screen->add<Control>("View");
    view->set_rect({{100, 100}, {200, 100}});
    view->set_clip_contents(true);
    h.tree().set_scene(std::move(screen), "test");
  }

  // Pixels within the view brighter than the black background.
  int lit_pixels() {
    // Each call draws a whole frame, which matters to the test that counts rendered lines.
    h.draw({0, 0, 0, 1});
    int lit = 0;
    // The loops repeat the view's rectangle from SetUp and must change with it.
    for (int y = 100; y < 200; ++y) {
      for (int x = 100; x < 300; ++x) {
        const SDL_Color c = h.pixel(x, y);
        if (c.r + c.g + c.b > 120) ++lit;
      }
    }
    return lit;
  }

  Label& white_label(const std::string& text, HAlign align) {
    Label& label = view->add<Label>("Text", text);
    label.set_font(FontFace::Regular, 18);
    label.set_color({1, 1, 1, 1});
    label.set_align(align);
    return label;
  }
};

TEST_F(ClippedView, centred_text_wider_than_its_rectangle_outside_the_clip_still_shows_where_it_reaches_in) {
  // A narrow rectangle just left of the view: the centred line spills into it.
  view->add<CentredLine>("Широкая строка текста").set_rect({{-30, 30}, {20, 30}});
  // The rectangle covers x 70 to 90 on the screen with its middle at 80, so the line has to be
  // over 40 pixels wide to pass the view's left edge at 100.
  EXPECT_GT(lit_pixels(), 0);
}

TEST_F(ClippedView, a_text_scrolled_out_draws_nothing_and_shows_again_when_scrolled_in) {
  Label& label = white_label("Продать", HAlign::Left);
  label.set_rect({{10, 400}, {150, 30}});
  EXPECT_EQ(lit_pixels(), 0);
  label.set_position({10, 30});
  EXPECT_GT(lit_pixels(), 0);
}

TEST_F(ClippedView, a_frame_renders_each_line_it_shows_once_and_none_of_a_text_scrolled_out) {
  white_label("Продать", HAlign::Left).set_rect({{10, 30}, {150, 30}});
  Label& below = view->add<Label>("Below", "Купить");
  below.set_font(FontFace::Bold, 20);
  below.set_color({1, 1, 1, 1});
  below.set_rect({{10, 400}, {150, 30}});
  auto& button = view->add<Button>("Close", "Закрыть");
  button.set_rect({{10, 60}, {150, 36}});
  TextLineTextures& lines = h.renderer().text_lines();
  const uint64_t before = lines.lines_rendered();
  const int shown = lit_pixels();
  EXPECT_EQ(lines.lines_rendered() - before, 2u) << "the label and the button, each once";
  // The rectangle now starts at x 270 on the screen, so only its first 30 pixels are within the
  // view; that is enough for the line to be rendered.
  below.set_position({170, 0});
  EXPECT_GT(lit_pixels(), shown);
  EXPECT_EQ(lines.lines_rendered() - before, 3u);
  h.draw({0, 0, 0, 1});
  EXPECT_EQ(lines.lines_rendered() - before, 3u) << "a frame rendered lines it had already";
}

TEST_F(ClippedView, a_box_outside_the_clip_still_draws_the_shadow_that_reaches_in) {
  StyleBox box = StyleBox::flat({1, 1, 1, 1});
  box.set_shadow({1, 1, 1, 1}, 12, {0, 0});
  auto& panel = view->add<Panel>("Card", box);
  // Ends 8 pixels above the view; only its shadow reaches past that edge.
  panel.set_rect({{20, -48}, {100, 40}});
  // The panel's bottom is at -48 + 40 = -8, so a shadow of 12 passes the edge by 4 pixels. In the
  // second position the bottom is at -48, out of the shadow's reach.
  EXPECT_GT(lit_pixels(), 0);
  panel.set_rect({{20, -88}, {100, 40}});
  EXPECT_EQ(lit_pixels(), 0);
}

}  // namespace
}  // namespace aq
