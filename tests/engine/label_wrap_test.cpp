#include <algorithm>

#include <gtest/gtest.h>

#include "engine/draw/text_layout.hpp"
#include "engine/headless/headless.hpp"
#include "engine/ui/label.hpp"

namespace aq {
namespace {

struct LabelScreen : ::testing::Test {
  Headless h;
  Label* label = nullptr;

  void SetUp() override {
    ASSERT_TRUE(h.ok());
    ASSERT_NE(h.renderer().fonts().get(FontFace::Regular, 18), nullptr) << "fonts missing: run scripts/setup.sh";
    auto screen = std::make_unique<Node>("Screen");
    label = &screen->add<Label>("Text");
    label->set_font(FontFace::Regular, 18);
    label->set_wrap(true);
    h.tree().set_scene(std::move(screen), "test");
  }

  double width_of(const std::string& s) {
    int w = 0, hgt = 0;
    TTF_SizeUTF8(h.renderer().fonts().get(FontFace::Regular, 18), s.c_str(), &w, &hgt);
    return w;
  }
};

TEST_F(LabelScreen, cyrillic_text_wraps_at_word_boundaries_within_the_width) {
  label->set_text("Рыбки плавают в тёплой воде аквариума");
  label->set_size({width_of("Рыбки плавают в") + 1, 0});
  const std::vector<std::string> expected = {"Рыбки плавают в", "тёплой воде", "аквариума"};
  // Only valid when "тёплой воде аквариума" is wider than the first line: check the premise.
  ASSERT_GT(width_of("тёплой воде аквариума"), width_of("Рыбки плавают в") + 1);
  ASSERT_LE(width_of("тёплой воде"), width_of("Рыбки плавают в") + 1);
  EXPECT_EQ(label->lines(), expected);
}

TEST_F(LabelScreen, every_wrapped_line_fits_and_the_next_word_would_not) {
  const std::string text = "Корм закончился — купите ещё в магазине, чтобы рыбки не голодали";
  label->set_text(text);
  label->set_size({180, 0});
  const auto lines = label->lines();
  ASSERT_GT(lines.size(), 2u);
  std::string joined;
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(width_of(lines[i]), 180.0) << lines[i];
    if (i + 1 < lines.size()) {
      const std::string next_word = lines[i + 1].substr(0, lines[i + 1].find(' '));
      EXPECT_GT(width_of(lines[i] + " " + next_word), 180.0) << lines[i];
    }
    joined += (i ? " " : "") + lines[i];
  }
  EXPECT_EQ(joined, text);
}

TEST_F(LabelScreen, explicit_line_breaks_are_kept) {
  label->set_wrap(false);
  label->set_text("Первая\nВторая");
  EXPECT_EQ(label->lines(), (std::vector<std::string>{"Первая", "Вторая"}));
}

TEST_F(LabelScreen, the_maximum_lines_cut_the_last_kept_line_with_an_ellipsis) {
  label->set_text("Рыбки плавают в тёплой воде аквариума");
  const double width = std::max(width_of("Рыбки плавают в"), width_of("тёплой воде…")) + 1;
  ASSERT_GT(width_of("Рыбки плавают в тёплой"), width);
  ASSERT_GT(width_of("тёплой воде аквариума"), width);
  label->set_size({width, 0});
  label->set_max_lines(2);
  EXPECT_EQ(label->lines(), (std::vector<std::string>{"Рыбки плавают в", "тёплой воде…"}));
}

TEST(TextLayout, ellipsis_cuts_whole_characters_until_the_line_fits) {
  // One unit per character, so widths are exact.
  auto measure = [](std::string_view s) {
    double n = 0;
    for (size_t i = 0; i < s.size(); i += text_layout::utf8_char_length(static_cast<unsigned char>(s[i]))) ++n;
    return n;
  };
  EXPECT_EQ(text_layout::break_lines("аа бб вв гг", 5, true, 0, measure),
            (std::vector<std::string>{"аа бб", "вв гг"}));
  EXPECT_EQ(text_layout::break_lines("аа бб вв гг дд", 5, true, 2, measure),
            (std::vector<std::string>{"аа бб", "вв г…"}));
  EXPECT_EQ(text_layout::break_lines("аа бб вв гг дд", 6, true, 2, measure),
            (std::vector<std::string>{"аа бб", "вв гг…"}));
  EXPECT_EQ(text_layout::break_lines("абвгдежз", 3, true, 0, measure),
            (std::vector<std::string>{"абв", "где", "жз"}));
}

}  // namespace
}  // namespace aq
