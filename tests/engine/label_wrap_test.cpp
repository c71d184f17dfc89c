/*
 * Checks how text is broken into lines, measured and drawn, at two levels. The fixture's tests run
 * a label and the font cache on real fonts, with SDL_ttf giving the reference widths. The plain
 * tests call the layout functions with one unit per character, so the expected breaks can be
 * worked out by hand. Where a width estimate is passed in, the result is compared with a layout
 * that measures without one, because a guess must not change a line.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/draw/text_layout.hpp"
#include "engine/headless/headless.hpp"
#include "engine/ui/label.hpp"

namespace aq {
namespace {

// The label starts out wrapping in Regular 18, and width_of measures in that same font. Its widths
// stand for the label's own only in tests that leave the label's font alone.
struct LabelScreen : ::testing::Test {
  Headless h;
  Label* label = nullptr;

  void SetUp() override {
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test meets a
    // null label.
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
    // The font is asked for at each call, since the sizes of a face take turns on one open font
    // and a kept pointer could be left at another size.
    TTF_SizeUTF8(h.renderer().fonts().get(FontFace::Regular, 18), s.c_str(), &w, &hgt);
    return w;
  }
};

TEST_F(LabelScreen, cyrillic_text_wraps_at_word_boundaries_within_the_width) {
  label->set_text("Рыбки плавают в тёплой воде аквариума");
  // One pixel more than the first line needs: that line fits, and no further word can.
  label->set_size({width_of("Рыбки плавают в") + 1, 0});
  const std::vector<std::string> expected = {"Рыбки плавают в", "тёплой воде", "аквариума"};
  // Only valid when "тёплой воде аквариума" is wider than the first line: check the premise.
  ASSERT_GT(width_of("тёплой воде аквариума"), width_of("Рыбки плавают в") + 1);
  // The second premise: these two words must fit together, or they would land on separate lines.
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
    // The last line has no word after it, so only its width is checked.
    if (i + 1 < lines.size()) {
      // When the next line is a single word, find gives npos and substr takes the whole line.
      const std::string next_word = lines[i + 1].substr(0, lines[i + 1].find(' '));
      EXPECT_GT(width_of(lines[i] + " " + next_word), 180.0) << lines[i];
    }
    // Joining with single spaces must give back the text, which shows that a break drops just the
    // space it falls on and loses no word.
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
  // Room for the wider of the two expected lines. The asserts below make sure that the third word
  // cannot join the first line and that the rest does not fit on the second, so there is text left
  // over for the ellipsis to replace.
  const double width = std::max(width_of("Рыбки плавают в"), width_of("тёплой воде…")) + 1;
  ASSERT_GT(width_of("Рыбки плавают в тёплой"), width);
  ASSERT_GT(width_of("тёплой воде аквариума"), width);
  label->set_size({width, 0});
  label->set_max_lines(2);
  EXPECT_EQ(label->lines(), (std::vector<std::string>{"Рыбки плавают в", "тёплой воде…"}));
}

// Counts the pixels of a screen area that are not the black background.
int lit_pixels(const Headless& h, Rect2 area) {
  int lit = 0;
  // Right and bottom edges are excluded, so areas that touch, such as 100 to 160 and 160 to 460,
  // share no pixel.
  for (int y = static_cast<int>(area.top()); y < static_cast<int>(area.bottom()); ++y) {
    for (int x = static_cast<int>(area.left()); x < static_cast<int>(area.right()); ++x) {
      const SDL_Color p = h.pixel(x, y);
      // One non-zero channel is enough, so faint pixels at the edge of a letter count as well.
      lit += (p.r | p.g | p.b) != 0 ? 1 : 0;
    }
  }
  return lit;
}

TEST_F(LabelScreen, a_clipped_label_inside_a_clipping_parent_stays_within_both) {
  auto& frame = h.tree().current_scene()->add<Control>("Frame");
  frame.set_rect({{100, 100}, {60, 60}});
  frame.set_clip_contents(true);
  auto& inner = frame.add<Label>("Inner", "ЖЖЖЖЖЖЖЖЖЖЖЖ");
  inner.set_font(FontFace::Bold, 30);
  inner.set_color({1, 1, 1, 1});
  // The label reaches from x 100 to 500 on the screen, far past the frame's edge at 160. The dark
  // area checked below, 160 to 460, lies inside the label's own rectangle, so the label's clip
  // alone would let text show there; the frame's clip has to hold too.
  inner.set_rect({{0, 0}, {400, 60}});
  inner.set_clip_text(true);
  h.draw();
  EXPECT_GT(lit_pixels(h, {{100, 100}, {60, 60}}), 0);  // premise: the text shows inside the frame
  EXPECT_EQ(lit_pixels(h, {{160, 100}, {300, 60}}), 0);
}

TEST_F(LabelScreen, text_with_the_signs_of_the_game_measures_and_draws_in_every_face) {
  const char* signs[] = {"•", "—", "“", "”", "×", "⚠", "✅", "ё", "ñ", "¿", "ğ", "ı", "İ", "ş"};
  label->set_wrap(false);
  label->set_color({1, 1, 1, 1});
  label->set_rect({{0, 0}, {600, 60}});
  for (FontFace face : {FontFace::Regular, FontFace::SemiBold, FontFace::Bold}) {
    label->set_font(face, 24);
    std::string all;
    for (const char* sign : signs) {
      TextStyle style = label->style();
      TextBlock block;
      block.set_style(style);
      // The sign stands between two letters and is compared with the letters alone, so a sign that
      // adds no width fails.
      EXPECT_GT(block.text_width(h.renderer().fonts(), std::string("x") + sign + "x"),
                block.text_width(h.renderer().fonts(), "xx"))
          << sign << " in face " << static_cast<int>(face);
      all += sign;
    }
    label->set_text(all);
    h.draw();
    EXPECT_GT(lit_pixels(h, {{0, 0}, {600, 60}}), 0) << "face " << static_cast<int>(face);
  }
}

TEST_F(LabelScreen, a_font_file_that_is_missing_or_not_a_font_falls_back_to_the_regular_face) {
  FontCache& fonts = h.renderer().fonts();
  const SizedFont* regular = fonts.font(FontFace::Regular, 20);
  // The pointers are compared, so the fallback has to be the very entry the cache holds for
  // Regular 20, not another font of the same look.
  EXPECT_EQ(fonts.font_file("assets/fonts/none_such.ttf", 20), regular);
  EXPECT_EQ(fonts.font_file("data/localization/ru.json", 20), regular);
  const SizedFont* bold = fonts.font_file(FontCache::face_path(FontFace::Bold), 20);
  ASSERT_NE(bold, nullptr);
  EXPECT_NE(bold, regular);
  // Two sizes of one face are different SizedFonts over one open font. Only different TTF_Fonts
  // show that another face was opened.
  EXPECT_NE(bold->ready(), regular->ready());
}

// One unit per character, so widths are exact.
double char_count(std::string_view s) {
  double n = 0;
  // Steps from lead byte to lead byte, so "вв г…" counts 5 although it takes 10 bytes. The loop
  // relies on a length of at least 1 for each byte it lands on.
  for (size_t i = 0; i < s.size(); i += text_layout::utf8_char_length(static_cast<unsigned char>(s[i]))) ++n;
  return n;
}

TEST(TextLayout, ellipsis_cuts_whole_characters_until_the_line_fits) {
  const auto measure = char_count;
  EXPECT_EQ(text_layout::break_lines("аа бб вв гг", 5, true, 0, measure),
            (std::vector<std::string>{"аа бб", "вв гг"}));
  // "вв гг" is 5 wide and would be 6 with the ellipsis, so one letter goes and "вв г…" fills the 5
  // exactly. At width 6, below, nothing has to go. A limit of 0 lines, as above, means no limit.
  EXPECT_EQ(text_layout::break_lines("аа бб вв гг дд", 5, true, 2, measure),
            (std::vector<std::string>{"аа бб", "вв г…"}));
  EXPECT_EQ(text_layout::break_lines("аа бб вв гг дд", 6, true, 2, measure),
            (std::vector<std::string>{"аа бб", "вв гг…"}));
  // A word wider than the line is cut between characters: 8 letters at width 3 give 3, 3 and 2.
  EXPECT_EQ(text_layout::break_lines("абвгдежз", 3, true, 0, measure),
            (std::vector<std::string>{"абв", "где", "жз"}));
}

TEST(TextLayout, a_wrong_estimate_changes_no_line_of_the_wrap) {
  // Besides the exact guess there are wrong ones in both directions, up to the extremes where any
  // text seems to fit or none does.
  const std::vector<std::pair<const char*, text_layout::Measure>> estimates = {
      {"exact", char_count},
      {"half", [](std::string_view s) { return char_count(s) / 2; }},
      {"double", [](std::string_view s) { return char_count(s) * 2; }},
      {"nothing", [](std::string_view) { return 0.0; }},
      {"too much", [](std::string_view) { return 1e9; }},
  };
  const char* texts[] = {"аа бб вв гг дд", "абвгдежзий к лм", "Рыбки  плавают   в тёплой\nводе аквариума", "",
                         "a bb ccc dddd eeeee ffffff ggggggg", "kısa çok uzunkelimeburada ğ ş"};
  for (const char* text : texts) {
    // Width 1 leaves room for one character a line. At 40 each text fits unwrapped, the longest
    // being 34, so only the written line break splits.
    for (double width : {1.0, 3.0, 5.0, 8.0, 40.0}) {
      const auto word_by_word = text_layout::break_lines(text, width, true, 0, char_count);
      for (const auto& [name, estimate] : estimates) {
        EXPECT_EQ(text_layout::break_lines(text, width, true, 0, char_count, estimate), word_by_word)
            << "estimate " << name << ", width " << width << ": " << text;
      }
    }
  }
}

TEST(TextLayout, lines_measured_ahead_are_ones_the_layout_measures_at_that_width) {
  const std::vector<std::pair<const char*, text_layout::Measure>> estimates = {
      {"exact", char_count},
      {"half", [](std::string_view s) { return char_count(s) / 2; }},
      {"double", [](std::string_view s) { return char_count(s) * 2; }},
  };
  const char* texts[] = {"аа бб вв гг дд", "Рыбки  плавают   в тёплой\nводе аквариума", "", "один\n\nдва три",
                         "kısa çok uzunkelimeburada ğ ş"};
  for (const char* text : texts) {
    for (double width : {3.0, 8.0, 40.0}) {
      for (const auto& [name, estimate] : estimates) {
        const std::string what = std::string("estimate ") + name + ", width " + std::to_string(width) + ": " + text;
        // Holds copies, since a view passed to the measure need not outlive the call.
        std::vector<std::string> measured;
        auto recording = [&](std::string_view s) {
          measured.emplace_back(s);
          return char_count(s);
        };
        // Run only for what it measures; the lines it returns are dropped.
        text_layout::break_lines(text, width, true, 0, recording, estimate);
        for (const std::string& line : text_layout::lines_measured_whole(text, width, true, 0, estimate)) {
          // Checked one way only: each line announced ahead must really be measured, while the
          // layout may measure others besides.
          EXPECT_NE(std::find(measured.begin(), measured.end(), line), measured.end()) << line << " | " << what;
        }
      }
    }
    // Unwrapped lines are each measured for the label's width, unless an ellipsis cuts them.
    std::vector<std::string> lines;
    for (const std::string& line : text_layout::break_lines(text, 0, false, 0, char_count)) {
      // An empty line, as between the two breaks in "один\n\nдва три", is not among the lines to
      // measure.
      if (!line.empty()) lines.push_back(line);
    }
    EXPECT_EQ(text_layout::lines_measured_whole(text, 40, false, 0, char_count), lines) << text;
    // True for the texts with more than one non-empty line. A limit of one line then leaves a
    // rest, the kept line gets an ellipsis, and no whole line is to be measured ahead.
    const bool cut = text_layout::break_lines(text, 0, false, 1, char_count).size() < lines.size();
    if (cut) {
      EXPECT_TRUE(text_layout::lines_measured_whole(text, 40, false, 1, char_count).empty()) << text;
    }
  }
}

TEST_F(LabelScreen, lines_guessed_from_glyph_advances_are_those_of_measuring_word_by_word) {
  // Texts of the four languages, with their letters that shape or kern apart from Latin.
  const char* texts[] = {
      "Порода 98%: Обычная магазинная порода. Нормальная рыбка без понтов.",
      "Цена 0. Можно продать, если нужно освободить место, но рыбный рынок делает вид, что ничего не заметил.",
      "Ёжик съел щавель — объём «Жители» Ъъ Ыы Ээ Юю Яя Ф Щ",
      "Quality 98%: an ordinary shop breed. A normal fish, no airs, AVATAR Tyrol Wave Yacht.",
      "Calidad 98%: una raza común de tienda. ¿Señor? ¡Añádelo! Pingüino, niño, acción.",
      "Kalite %98: sıradan bir dükkân ırkı. İğne, ışık, Şule, Çağrı, Ödül, Üzüm, ğüşıöç ÇĞİÖŞÜ.",
  };
  FontCache& fonts = h.renderer().fonts();
  for (FontFace face : {FontFace::Regular, FontFace::SemiBold, FontFace::Bold}) {
    for (int size : {16, 19, 24}) {
      const SizedFont* font = fonts.font(face, size);
      ASSERT_NE(font, nullptr);
      // The view need not end in a null byte, which SDL_ttf requires, hence the copy into a
      // string.
      auto ttf_width = [&](std::string_view s) {
        int w = 0, hgt = 0;
        TTF_SizeUTF8(font->ready(), std::string(s).c_str(), &w, &hgt);
        return static_cast<double>(w);
      };
      auto estimate = [&](std::string_view s) { return static_cast<double>(fonts.width_estimate(font, s)); };
      for (const char* text : texts) {
        for (double width : {90.0, 170.0, 333.0, 520.0}) {
          // Kerning can make a line's width differ from the sum of its glyph advances, so the
          // estimate may be off near a break. The lines must match all the same.
          EXPECT_EQ(text_layout::break_lines(text, width, true, 0, ttf_width, estimate),
                    text_layout::break_lines(text, width, true, 0, ttf_width))
              << "face " << static_cast<int>(face) << " size " << size << " width " << width << ": " << text;
        }
      }
    }
  }
}

TEST_F(LabelScreen, a_wrapped_label_covers_its_widest_line_as_the_font_measures_it) {
  label->set_text("Kalite %98: sıradan bir dükkân ırkı. Порода 98%: Обычная магазинная порода.");
  label->set_size({200, 0});
  const auto lines = label->lines();
  ASSERT_GT(lines.size(), 1u);
  double widest = 0.0;
  for (const auto& line : lines) widest = std::max(widest, width_of(line));
  TextBlock block;
  // The block takes the label's style and text but gets its width as an argument, so 200 here has
  // to equal the label's size above.
  block.set_style(label->style());
  block.set_text(label->text());
  EXPECT_EQ(block.measure(h.renderer().fonts(), 200).x, widest);
  // Height alone and the full measure must agree, so a caller may use either.
  EXPECT_EQ(block.height(h.renderer().fonts(), 200), block.measure(h.renderer().fonts(), 200).y);
}

}  // namespace
}  // namespace aq
