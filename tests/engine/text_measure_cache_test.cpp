// Text is measured once: per text, style and width, whatever a layout asks again.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/draw/text_layout.hpp"
#include "engine/draw/font_line_cache.hpp"
#include "engine/headless/headless.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_pass.hpp"
#include "engine/ui/margin.hpp"

namespace aq {
namespace {

struct TextMeasuring : ::testing::Test {
  Headless h;
  Node* screen = nullptr;

  void SetUp() override {
    ASSERT_TRUE(h.ok());
    ASSERT_NE(h.renderer().fonts().get(FontFace::Regular, 18), nullptr) << "fonts missing: run scripts/setup.sh";
    auto owned = std::make_unique<Node>("Screen");
    screen = owned.get();
    h.tree().set_scene(std::move(owned), "test");
  }
  uint64_t measured() const { return const_cast<Headless&>(h).renderer().fonts().texts_measured(); }

  Label& wrapped(Node& parent, const std::string& text) {
    Label& label = parent.add<Label>("Text", text);
    label.set_font(FontFace::Regular, 18);
    label.set_wrap(true);
    label.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
    return label;
  }

  // A scrolling-list-like column of cards: each a margin around a row of a wrapped text and a price.
  void add_rows(VBox& list, int rows) {
    for (int i = 0; i < rows; ++i) {
      auto& card = list.add<Margin>("Card" + std::to_string(i), 8);
      auto& row = card.add<HBox>("Row");
      auto& info = row.add<VBox>("Info");
      info.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
      wrapped(info, "Рыбка номер " + std::to_string(i) + " плавает в тёплой воде и ждёт корма");
      wrapped(info, "Возраст " + std::to_string(i) + " ч, готова к продаже");
      row.add<Label>("Price", std::to_string(10 * i) + " монет").set_font(FontFace::Bold, 18);
    }
  }

  // Texts measured by laying out and drawing a fresh list of so many rows.
  uint64_t measures_to_open(int rows) {
    return measures_to_open("List" + std::to_string(rows), [&](VBox& list) { add_rows(list, rows); });
  }

  // Texts measured by laying out and drawing a fresh list filled so.
  uint64_t measures_to_open(const std::string& name, const std::function<void(VBox&)>& fill) {
    auto& list = screen->add<VBox>(name);
    list.set_rect({{0, 0}, {420, 0}});
    const uint64_t before = measured();
    fill(list);
    h.draw();
    const uint64_t spent = measured() - before;
    list.queue_free();
    h.step();
    return spent;
  }
};

TEST_F(TextMeasuring, widths_asked_again_and_unchanged_frames_measure_nothing_new) {
  Label& label = wrapped(*screen, "Корм закончился — купите ещё в магазине, чтобы рыбки не голодали");
  label.set_size({180, 0});
  const auto narrow = label.lines();
  label.set_size({320, 0});
  const auto wide = label.lines();
  const uint64_t after_both = measured();
  for (int i = 0; i < 3; ++i) {
    label.set_size({180, 0});
    EXPECT_EQ(label.lines(), narrow);
    label.set_size({320, 0});
    EXPECT_EQ(label.lines(), wide);
  }
  EXPECT_EQ(measured(), after_both);

  h.draw();
  const uint64_t after_draw = measured();
  h.draw();
  h.draw();
  EXPECT_EQ(measured(), after_draw) << "a layout of unchanged labels measured them again";

  label.set_text("Новый текст");
  h.draw();
  EXPECT_GT(measured(), after_draw) << "a changed text kept its old measure";
  label.set_font(FontFace::Bold, 18);
  const uint64_t after_text = measured();
  h.draw();
  EXPECT_GT(measured(), after_text) << "a changed font kept its old measure";
}

TEST_F(TextMeasuring, a_list_costs_the_same_measures_per_row_whatever_its_length) {
  const uint64_t small = measures_to_open(20);
  const uint64_t large = measures_to_open(80);
  ASSERT_GT(small, 0u);
  // Four times the rows: four times the measures, give or take the rows' own numbers.
  EXPECT_LE(large, small * 4 + small / 2) << small << " for 20 rows, " << large << " for 80";
}

TEST_F(TextMeasuring, rows_whose_texts_were_measured_already_shape_nothing) {
  // Rows of one wrapped text and a price, the same in every row.
  auto open_same_rows = [&](int rows) {
    return measures_to_open("Same" + std::to_string(rows), [&](VBox& list) {
      for (int i = 0; i < rows; ++i) {
        auto& row = list.add<HBox>("Row" + std::to_string(i));
        wrapped(row, "Золотая рыбка плавает в тёплой воде и ждёт корма");
        row.add<Label>("Price", "120 монет").set_font(FontFace::Bold, 18);
      }
    });
  };
  ASSERT_GT(open_same_rows(1), 0u);
  EXPECT_EQ(open_same_rows(50), 0u) << "fresh labels shaped texts other labels had just measured";
}

TEST_F(TextMeasuring, lines_noted_before_a_layout_are_all_it_measures_when_they_fit) {
  auto& list = screen->add<VBox>("List");
  list.set_rect({{0, 0}, {600, 0}});
  for (int i = 0; i < 5; ++i) {
    auto& row = list.add<HBox>("Row" + std::to_string(i));
    wrapped(row, "Рыбка " + std::to_string(i) + " ждёт корма");
    row.add<Label>("Price", std::to_string(10 * i) + " монет").set_font(FontFace::Bold, 18);
  }
  const uint64_t before = measured();
  request_text_measures(*screen, h.renderer().fonts(), {1280, 720});
  EXPECT_EQ(measured() - before, 10u) << "each row's two lines, once";
  h.draw();
  EXPECT_EQ(measured() - before, 10u) << "the layout measured a line that was not noted, or one twice";
}

TEST_F(TextMeasuring, a_wrapping_label_measures_a_few_lines_a_line_and_nothing_before_its_width_is_known) {
  Label& label = wrapped(*screen,
                         "Цена 0. Можно продать, если нужно освободить место, но рыбный рынок делает вид, что ничего "
                         "не заметил, а кот у аквариума смотрит на рыбок и ждёт, когда их станет меньше.");
  label.set_size({0, 0});
  const uint64_t before = measured();
  EXPECT_GT(label.minimum_size().y, 0.0);
  EXPECT_EQ(measured(), before) << "the paragraph was measured whole for a height that needs no width";
  label.set_size({240, 0});
  const size_t lines = label.lines().size();
  ASSERT_GT(lines, 3u);
  // Word by word it took one measure a word (about 30 here); guessed breaks take two or so a line.
  EXPECT_LE(measured() - before, 3 * lines);
}

TEST(FontLineCache, keeps_at_most_its_capacity_and_forgets_the_least_recently_asked) {
  FontLineCache<int> cache(2);
  auto* font = reinterpret_cast<const SizedFont*>(&cache);  // only compared, never used as a font
  cache.keep(font, "a", 1);
  cache.keep(font, "b", 2);
  EXPECT_EQ(cache.find(font, "a"), 1);
  cache.keep(font, "c", 3);
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.find(font, "b"), std::nullopt);
  EXPECT_EQ(cache.find(font, "a"), 1);
  EXPECT_EQ(cache.find(font, "c"), 3);
  EXPECT_EQ(cache.find(nullptr, "c"), std::nullopt) << "another font shared a width";
}

TEST_F(TextMeasuring, a_line_is_rendered_once_per_font_and_each_font_gets_its_own) {
  FontCache& fonts = h.renderer().fonts();
  TextLineTextures& lines = h.renderer().text_lines();
  const SizedFont* regular = fonts.font(FontFace::Regular, 18);
  const SizedFont* outlined = fonts.font(FontFace::Regular, 18, 2);
  const auto first = lines.get(regular, "Продать");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(lines.get(regular, "Продать"), first);
  EXPECT_EQ(first->width(), fonts.text_width(regular, "Продать"));
  const auto thick = lines.get(outlined, "Продать");
  ASSERT_NE(thick, nullptr);
  EXPECT_NE(thick, first) << "an outlined font was given the plain font's line";
  EXPECT_EQ(thick->width(), fonts.text_width(outlined, "Продать"));
  EXPECT_EQ(lines.get(regular, ""), nullptr);
}

TEST_F(TextMeasuring, lines_asked_for_ahead_are_rendered_in_their_own_font_and_then_drawn_from_what_was_kept) {
  FontCache& fonts = h.renderer().fonts();
  TextLineTextures& lines = h.renderer().text_lines();
  const SizedFont* small = fonts.font(FontFace::Regular, 16);
  const SizedFont* large = fonts.font(FontFace::Regular, 17);
  const SizedFont* bold = fonts.font(FontFace::Bold, 16);
  const auto kept = lines.get(small, "Рыбы");
  // Sizes and faces taken in turns, as the rows of a list ask for them.
  lines.request(small, "Продать");
  lines.request(large, "Продать");
  lines.request(bold, "Продать");
  lines.request(small, "Рыбы");  // kept already: not asked again
  lines.request(large, "Возраст");
  EXPECT_EQ(lines.requested(), 4u);
  const uint64_t before = lines.lines_rendered();
  lines.render_requested();
  EXPECT_EQ(lines.lines_rendered() - before, 4u);
  EXPECT_EQ(lines.requested(), 0u);
  const struct {
    const SizedFont* font;
    const char* line;
  } asked[] = {{small, "Продать"}, {large, "Продать"}, {bold, "Продать"}, {large, "Возраст"}};
  for (const auto& a : asked) {
    const auto texture = lines.get(a.font, a.line);
    ASSERT_NE(texture, nullptr) << a.line;
    EXPECT_EQ(texture->width(), fonts.text_width(a.font, a.line)) << a.line << " was rendered in another font";
  }
  EXPECT_EQ(lines.get(small, "Рыбы"), kept);
  EXPECT_EQ(lines.lines_rendered() - before, 4u) << "drawing rendered a line asked for ahead again";
  lines.render_requested();
  EXPECT_EQ(lines.lines_rendered() - before, 4u) << "rendered notes were not forgotten";
}

TEST_F(TextMeasuring, a_very_long_line_cut_to_its_width_takes_few_measures) {
  std::string text;
  size_t words = 0;
  for (; text.size() < 100000; words += 3) text += "Очень длинная строка ";
  Label& label = screen->add<Label>("Long", text);
  label.set_font(FontFace::Regular, 18);
  label.set_max_lines(1);
  label.set_wrap(true);
  label.set_size({300, 0});
  const uint64_t before = measured();
  const auto lines = label.lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(lines[0].size() - text_layout::ELLIPSIS.size()), text_layout::ELLIPSIS);
  EXPECT_LE(h.renderer().fonts().text_width(h.renderer().fonts().font(FontFace::Regular, 18), lines[0]), 300);
  // Wrapping measures each word once or twice; the cut halves its way to the fitting length.
  EXPECT_LT(measured() - before, 3 * words);
}

}  // namespace
}  // namespace aq
