#include <gtest/gtest.h>

#include "engine/empty_screen_fixture.hpp"
#include "engine/headless/headless.hpp"
#include "engine/ui/progress_bar.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/texture_fit.hpp"

namespace aq {
namespace {

struct ValueScreen : test::EmptyScreen {};

TEST_F(ValueScreen, a_slider_reports_sets_from_code_rounded_to_hundredths_and_kept_within_0_to_1) {
  auto& volume = screen->add<Slider>("Volume");
  std::vector<double> seen;
  volume.value_changed.connect(*screen, [&](double v) { seen.push_back(v); });
  struct Case {
    double set;
    double value;
  };
  const Case cases[] = {{0.5, 0.5}, {0.504, 0.5}, {0.456, 0.46}, {1.7, 1.0}, {-0.2, 0.0}, {0.0, 0.0}};
  for (const auto& c : cases) {
    volume.set_value(c.set);
    EXPECT_DOUBLE_EQ(volume.value(), c.value) << "set " << c.set;
  }
  // A change is reported once; a set that changes nothing is not.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_DOUBLE_EQ(seen[1], 0.46);
  EXPECT_DOUBLE_EQ(seen[3], 0.0);
}

TEST_F(ValueScreen, a_slider_dragged_by_the_pointer_reports_its_value_too) {
  auto& volume = screen->add<Slider>("Volume");
  volume.set_rect({{100, 100}, {220, 20}});  // grabber radius 10: 200 px of travel from x = 110
  double last = -1.0;
  volume.value_changed.connect(*screen, [&](double v) { last = v; });
  h.mouse_down({160, 110});
  EXPECT_DOUBLE_EQ(last, 0.25);
  h.mouse_move({270, 110}, true);
  h.mouse_up({270, 110});
  EXPECT_DOUBLE_EQ(last, 0.8);
}

TEST_F(ValueScreen, a_progress_bar_fills_its_share_of_0_to_110_in_a_colour_that_can_change) {
  auto& satiety = screen->add<ProgressBar>("Satiety");
  satiety.set_range(0, 110);
  satiety.set_rect({{100, 100}, {220, 20}});
  satiety.set_background_style(StyleBox::flat({0, 0, 0, 0}, 0));
  satiety.set_fill_style(StyleBox::flat({1, 0, 0, 1}, 0));
  satiety.set_value(55);
  EXPECT_DOUBLE_EQ(satiety.ratio(), 0.5);
  h.draw();
  EXPECT_EQ(h.pixel(205, 110).r, 255);
  EXPECT_EQ(h.pixel(215, 110).r, 0);
  satiety.set_value(110);
  satiety.set_fill_color({0, 0, 1, 1});
  h.draw();
  EXPECT_EQ(h.pixel(315, 110).b, 255);
  EXPECT_EQ(h.pixel(315, 110).r, 0);
  satiety.set_value(130);
  EXPECT_DOUBLE_EQ(satiety.ratio(), 1.0);
}

TEST(TextureFit, contain_shows_the_whole_picture_centred_and_cover_crops_it_to_fill) {
  struct Case {
    const char* name;
    Vector2 texture;
    Rect2 area;
    StretchMode mode;
    Rect2 dest;
    std::optional<Rect2> source;
  };
  const Case cases[] = {
      {"wide into a square, contained", {200, 100}, {{10, 20}, {100, 100}}, StretchMode::Contain,
       {{10, 45}, {100, 50}}, std::nullopt},
      {"tall into a wide area, contained", {100, 200}, {{0, 0}, {300, 100}}, StretchMode::Contain,
       {{125, 0}, {50, 100}}, std::nullopt},
      {"wide into a square, covered", {200, 100}, {{10, 20}, {100, 100}}, StretchMode::Cover,
       {{10, 20}, {100, 100}}, Rect2{{50, 0}, {100, 100}}},
      {"tall into a wide area, covered", {100, 300}, {{0, 0}, {300, 100}}, StretchMode::Cover,
       {{0, 0}, {300, 100}}, Rect2{{0, 400.0 / 3.0}, {100, 100.0 / 3.0}}},
  };
  for (const auto& c : cases) {
    const TextureFit fit = fit_texture(c.texture, c.area, c.mode);
    EXPECT_NEAR(fit.dest.position.x, c.dest.position.x, 1e-9) << c.name;
    EXPECT_NEAR(fit.dest.position.y, c.dest.position.y, 1e-9) << c.name;
    EXPECT_NEAR(fit.dest.size.x, c.dest.size.x, 1e-9) << c.name;
    EXPECT_NEAR(fit.dest.size.y, c.dest.size.y, 1e-9) << c.name;
    ASSERT_EQ(fit.source.has_value(), c.source.has_value()) << c.name;
    if (!c.source) continue;
    EXPECT_NEAR(fit.source->position.x, c.source->position.x, 1e-9) << c.name;
    EXPECT_NEAR(fit.source->position.y, c.source->position.y, 1e-9) << c.name;
    EXPECT_NEAR(fit.source->size.x, c.source->size.x, 1e-9) << c.name;
    EXPECT_NEAR(fit.source->size.y, c.source->size.y, 1e-9) << c.name;
  }
}

}  // namespace
}  // namespace aq
