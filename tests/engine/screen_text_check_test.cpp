#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/headless/headless.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "support/screen_text_check.hpp"

namespace aq {
namespace {

// A panel holding one label of a fixed size, as the capture checks meet it.
struct CheckedLabel : ::testing::Test {
  Headless h;
  Label* label = nullptr;
  Button* button = nullptr;

  void SetUp() override {
    ASSERT_TRUE(h.ok());
    auto screen = std::make_unique<Node>("Screen");
    auto& panel = screen->add<Panel>("Box");
    panel.set_rect({{0, 0}, {600, 400}});
    label = &panel.add<Label>("Text");
    label->set_font(FontFace::Regular, 18);
    label->set_rect({{10, 10}, {160, 120}});
    button = &panel.add<Button>("CloseButton");
    button->set_rect({{200, 10}, {40, 40}});
    h.tree().set_scene(std::move(screen), "test");
    h.step();
  }
  void check() { test::check_texts(h.tree().root(), "en"); }
};

TEST_F(CheckedLabel, a_text_that_fits_passes) {
  label->set_wrap(true);
  label->set_max_lines(3);
  label->set_text("Fish like warm water");
  button->set_text("\u00d7");
  check();
}

TEST_F(CheckedLabel, a_text_cut_to_its_line_limit_fails) {
  label->set_wrap(true);
  label->set_max_lines(2);
  label->set_text("Fish like warm water and a little food every day");
  EXPECT_NONFATAL_FAILURE(check(), "cut");
}

TEST_F(CheckedLabel, a_wrapped_word_wider_than_its_label_fails) {
  label->set_wrap(true);
  label->set_text("Unterwasserpflanzenfreundschaft");
  EXPECT_NONFATAL_FAILURE(check(), "broken");
}

TEST_F(CheckedLabel, a_close_cross_in_another_glyph_fails) {
  for (const char* cross : {"X", "x", "\u2715"}) {
    SCOPED_TRACE(cross);
    button->set_text(cross);
    EXPECT_NONFATAL_FAILURE(check(), "another glyph");
  }
}

}  // namespace
}  // namespace aq
