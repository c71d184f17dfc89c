// Loop frames under the software renderer draw only the areas where the screen changed: the prints
// of two frames are compared step by step, the areas hold every print that a clip would resample
// differently, and a frame drawn so shows exactly what drawing it whole shows.

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tree/frame_drawing.hpp"
#include "engine/draw/circle.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/draw/screen_damage.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/empty_screen_fixture.hpp"
#include "engine/ui/color_rect.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"

namespace aq {
namespace {

// The bounds handed to changed_areas; a backdrop print in these tests has the same size.
constexpr SDL_Rect SCREEN{0, 0, 1280, 720};

// One frame's prints: each step a key and the prints it drew.
struct Frame {
  struct Step {
    int key;
    std::vector<DrawPrint> prints;
  };
  // Plain data, so a test can copy a frame, alter one step and compare the two.
  std::vector<Step> steps;

  // Builds the prints afresh on each call by replaying the steps in order: begin_step opens a
  // step, and the prints added after it belong to it.
  FramePrints prints() const {
    FramePrints out;
    for (const Step& step : steps) {
      // A step is known by an address. The small number is turned into one only to tell steps
      // apart; nothing in this file reads through it.
      out.begin_step(reinterpret_cast<const void*>(static_cast<uintptr_t>(step.key)));
      for (const DrawPrint& p : step.prints) out.add(p);
    }
    return out;
  }
};

// Two prints with the same rectangle and hash count as the same drawing, so a test gives another
// hash where the drawing itself is meant to differ. The last flag marks a print that must be drawn
// whole or not at all.
DrawPrint print_at(int x, int y, int w, int h, uint64_t hash = 1, bool whole = false) { return {{x, y, w, h}, hash, {}, whole}; }

// The rectangle must lie inside a single area. One split between two areas counts as not covered,
// even if together they hold all of it.
bool covers(const std::vector<SDL_Rect>& areas, const SDL_Rect& r) {
  for (const SDL_Rect& a : areas) {
    if (r.x >= a.x && r.y >= a.y && r.x + r.w <= a.x + a.w && r.y + r.h <= a.y + a.h) return true;
  }
  return false;
}

// The two answers must be kept apart: an empty list means there is nothing to draw, while no list
// at all means the frame has to be drawn whole.
TEST(ChangedAreas, a_frame_like_the_last_draws_nothing_and_a_moved_print_draws_where_it_was_and_is) {
  Frame before{{{1, {print_at(0, 0, 1280, 720)}}, {2, {print_at(100, 100, 40, 30, 7)}}, {3, {print_at(900, 500, 50, 50)}}}};
  Frame same = before;
  const auto none = screen_damage::changed_areas(before.prints(), same.prints(), SCREEN);
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->empty());

  Frame moved = before;
  // Moved by (4, 1) with a new hash, so the old and new places overlap but neither holds the
  // other; both must be covered.
  moved.steps[1].prints[0] = print_at(104, 101, 40, 30, 8);
  const auto areas = screen_damage::changed_areas(before.prints(), moved.prints(), SCREEN);
  ASSERT_TRUE(areas.has_value());
  EXPECT_TRUE(covers(*areas, {100, 100, 40, 30}));
  EXPECT_TRUE(covers(*areas, {104, 101, 40, 30}));
  EXPECT_FALSE(covers(*areas, {900, 500, 50, 50})) << "the still print is not drawn again";
}

TEST(ChangedAreas, steps_that_come_or_go_draw_their_prints_and_a_new_order_draws_the_whole_frame) {
  Frame before{{{1, {print_at(0, 0, 1280, 720)}}, {2, {print_at(100, 100, 40, 30)}}, {3, {print_at(900, 500, 50, 50)}}}};
  // Step 2 goes and step 4 comes, while 1 and 3 keep their order, so the remaining steps can still
  // be matched.
  Frame gone{{before.steps[0], before.steps[2], {4, {print_at(300, 300, 20, 20)}}}};
  const auto areas = screen_damage::changed_areas(before.prints(), gone.prints(), SCREEN);
  ASSERT_TRUE(areas.has_value());
  EXPECT_TRUE(covers(*areas, {100, 100, 40, 30}));
  EXPECT_TRUE(covers(*areas, {300, 300, 20, 20}));

  // The same steps and prints with 2 and 3 swapped. What lies on top may change without any print
  // changing, so no list of areas is given.
  Frame reordered{{before.steps[0], before.steps[2], before.steps[1]}};
  EXPECT_FALSE(screen_damage::changed_areas(before.prints(), reordered.prints(), SCREEN).has_value());

  Frame large = before;
  // 1000 by 600 is 600000 of 921600 pixels, about 65 percent of the screen.
  large.steps[2].prints[0] = print_at(0, 0, 1000, 600, 9);
  EXPECT_FALSE(screen_damage::changed_areas(before.prints(), large.prints(), SCREEN).has_value())
      << "most of the screen changed: drawn whole";
}

TEST(ChangedAreas, an_area_touching_a_print_drawn_whole_holds_all_of_it) {
  Frame before{{{1, {print_at(0, 0, 1280, 720)}}, {2, {print_at(200, 200, 120, 80, 1, true)}}, {3, {print_at(190, 190, 20, 20)}}}};
  Frame after = before;
  // Both the old place, 190 to 210 across, and the new one, 192 to 212, reach into the print that
  // starts at 200. That print did not change itself, but its flag pulls all of its 120 by 80 into
  // the areas.
  after.steps[2].prints[0] = print_at(192, 190, 20, 20, 2);
  const auto areas = screen_damage::changed_areas(before.prints(), after.prints(), SCREEN);
  ASSERT_TRUE(areas.has_value());
  EXPECT_TRUE(covers(*areas, {200, 200, 120, 80}));
}

// The two prints have the same rectangle and hash, so only the contents they hold can tell them
// apart. Without that, a new texture in the place of an old one would pass for it.
TEST(ChangedAreas, a_texture_made_anew_at_the_same_address_is_another_print) {
  auto old_texture = std::make_shared<int>(1);
  auto new_texture = std::make_shared<int>(2);
  DrawPrint a = print_at(10, 10, 30, 30);
  a.contents = old_texture;
  DrawPrint b = a;
  EXPECT_TRUE(a.same_as(b));
  b.contents = new_texture;
  EXPECT_FALSE(a.same_as(b));
}

TEST(ChangedAreas, many_small_changes_merge_into_a_few_areas_that_overlap_none_and_cover_them_all) {
  // A few dozen apart are paired; hundreds apart become one area over them all.
  for (const int count : {40, 300}) {
    SCOPED_TRACE(count);
    std::vector<SDL_Rect> rects;
    // The multipliers scatter the rectangles over the screen in a fixed way: number 1 is at (97,
    // 53), 13 by 11. Sizes stay within 20 by 16.
    for (int i = 0; i < count; ++i) rects.push_back({(i * 97) % 1200, (i * 53) % 680, 12 + i % 9, 10 + i % 7});
    const std::vector<SDL_Rect> areas = screen_damage::merged(rects, screen_damage::MAX_AREAS);
    EXPECT_LE(areas.size(), screen_damage::MAX_AREAS);
    // Holds both ways: 300 rectangles must end as one area, and 40 must not.
    EXPECT_EQ(areas.size() == 1, count == 300);
    for (const SDL_Rect& r : rects) EXPECT_TRUE(covers(areas, r));
    for (size_t a = 0; a < areas.size(); ++a) {
      // Areas that overlapped would have their common pixels drawn twice.
      for (size_t b = a + 1; b < areas.size(); ++b) EXPECT_FALSE(SDL_HasIntersection(&areas[a], &areas[b]));
    }
  }
}

std::shared_ptr<Texture> striped_texture(Renderer& renderer, int w, int h) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* pixels = static_cast<uint32_t*>(surface->pixels);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Pixels on one diagonal in five are clear, the others run from 120 to 255: at y 0, x = 0
      // gives 0 and x = 1 gives 127.
      const uint32_t alpha = (x + y) % 5 == 0 ? 0 : 120 + (x * 7) % 136;
      pixels[y * surface->pitch / 4 + x] = alpha << 24 | ((x * 41) % 256) << 16 | ((y * 23) % 256) << 8 | ((x * y) % 256);
    }
  }
  std::shared_ptr<Texture> texture = renderer.textures().from_surface(surface);
  SDL_FreeSurface(surface);
  // Smoothing mixes neighbouring pixels, so a scaled copy cut at the wrong place would show in the
  // comparison.
  texture->set_filter(TextureFilter::Linear);
  return texture;
}

// A backdrop, a scaled and mirrored sprite and a see-through circle that move, then a dimmer over
// the whole screen and a window in a cached layer over it: an open notice over swimming fish.
struct ChangedAreasOnScreen : test::EmptyScreen {
  Sprite* fish = nullptr;
  Circle* bubble = nullptr;
  ColorRect* dimmer = nullptr;
  Label* text = nullptr;
  // 921600 pixels, the measure for how much of the screen a frame drew.
  static constexpr int WHOLE = 1280 * 720;

  // The base fixture goes first, since it provides screen and h. The order of adding matters too:
  // the dimmer comes after the moving nodes and the window after the dimmer, which puts them on
  // top.
  void SetUp() override {
    test::EmptyScreen::SetUp();
    screen->add<ColorRect>("Backdrop", Color{0.55, 0.75, 0.9, 1}).set_rect({{0, 0}, {1280, 720}});
    fish = &screen->add<Sprite>("Fish");
    fish->set_texture(striped_texture(h.renderer(), 90, 60));
    fish->set_scale({1.37, 1.21});
    fish->set_flip_h(true);
    bubble = &screen->add<Circle>("Bubble", 9.0, Color{1, 1, 1, 0.5});
    dimmer = &screen->add<ColorRect>("Dimmer", Color{0, 0, 0, 0.3});
    dimmer->set_rect({{0, 0}, {1280, 720}});
    auto& window = screen->add<Panel>("Window", StyleBox::flat({1, 0.95, 0.85, 0.92}, 18).set_border({0.4, 0.3, 0.2, 1}, 2));
    window.set_rect({{420, 220}, {440, 280}});
    text = &window.add<Label>("Text", "Банка забита под крышку");
    text->set_rect({{20, 20}, {400, 60}});
    window.set_cached_layer(true);
    move(0);
    // Gets the first drawings over with, so that a test starts from a screen already shown, with
    // prints to compare against.
    h.run_frames(3);
  }
  // The place depends only on the number given, not on earlier calls: 10 puts the fish at (327.3,
  // 269.6) and the bubble at (610, 585). Passing a new number is how the tests make a frame with
  // something to draw.
  void move(int frame) {
    fish->set_position({300.3 + 2.7 * frame, 260.6 + 0.9 * frame});
    bubble->set_position({610.0, 600.0 - 1.5 * frame});
  }
};

TEST_F(ChangedAreasOnScreen, frames_under_an_open_window_draw_only_what_moves_and_show_what_drawing_whole_shows) {
  for (int frame = 1; frame <= 40; ++frame) {
    move(frame);
    h.run_frames(1);
    ASSERT_TRUE(h.tree().drawn_areas().has_value()) << "frame " << frame;
    // Less than 92160 pixels, although the dimmer and the backdrop both fill the screen: they are
    // drawn again only inside the areas.
    EXPECT_LT(h.tree().pixels_drawn(), WHOLE / 10) << "frame " << frame;
    // The comparison with a whole drawing is made at frames 8, 16, 24, 32 and 40; the cheaper
    // checks run at each frame.
    if (frame % 8 == 0) {
      ASSERT_TRUE(h.drawn_areas_match_whole_frame()) << "frame " << frame;
    }
  }
  // A change inside the window's layer draws its picture afresh: its area is drawn again.
  text->set_text("Рыбки плавают");
  h.run_frames(1);
  ASSERT_TRUE(h.tree().drawn_areas().has_value());
  // This strip lies within the window, which spans 420 to 860 across and 220 to 500 down, and
  // takes in the upper part of the label at (440, 240).
  EXPECT_TRUE(covers(*h.tree().drawn_areas(), {430, 230, 380, 40}));
  EXPECT_TRUE(h.drawn_areas_match_whole_frame());
  EXPECT_TRUE(h.presented_picture_is_current());
}

TEST_F(ChangedAreasOnScreen, a_still_copy_that_sdl_scales_itself_shows_the_same_where_a_change_touches_it) {
  // Scaled by SDL at each copy (no kept picture), the copy resamples only what a clip leaves.
  h.renderer().set_resampled_copies(false);
  auto& still = screen->add<Sprite>("Still");
  still.set_texture(striped_texture(h.renderer(), 77, 51));
  still.set_scale({1.73, 1.58});
  still.set_position({700.4, 300.7});
  still.set_z_index(-1);
  // The new sprite and the changed setting are drawn before the loop starts, so that only the
  // bubble changes in its frames.
  h.run_frames(2);
  for (int frame = 0; frame < 24; ++frame) {
    bubble->set_position({640.0 + 5.0 * frame, 330.0 + 2.0 * frame});
    h.run_frames(1);
    ASSERT_TRUE(h.tree().drawn_areas().has_value());
    ASSERT_TRUE(h.drawn_areas_match_whole_frame()) << "frame " << frame;
  }
}

TEST_F(ChangedAreasOnScreen, a_hidden_node_a_new_one_and_the_windows_close_are_drawn_where_they_were) {
  // Makes one change, runs one frame and answers whether it was drawn in areas and matches. The
  // areas are asked for first: without them the second comparison is not made.
  auto drawn_in_areas_as_whole = [&](auto change) {
    change();
    h.run_frames(1);
    return h.tree().drawn_areas().has_value() && h.drawn_areas_match_whole_frame();
  };
  EXPECT_TRUE(drawn_in_areas_as_whole([&] { bubble->set_visible(false); }));
  EXPECT_TRUE(drawn_in_areas_as_whole([&] { screen->add<Circle>("Another", 14.0, Color{0.9, 0.2, 0.1, 0.7}).set_position({200, 150}); }));
  // The label that text points to goes with its window, so text must not be used after this.
  EXPECT_TRUE(drawn_in_areas_as_whole([&] { screen->get_node("Window")->queue_free(); }));
  // The dimmer fills the screen, so its new opacity changes all of it and areas would save
  // nothing.
  dimmer->set_color({0, 0, 0, 0.5});
  h.run_frames(1);
  EXPECT_FALSE(h.tree().drawn_areas().has_value()) << "the whole screen changed";
  EXPECT_TRUE(h.presented_picture_is_current());
}

TEST_F(ChangedAreasOnScreen, the_frame_after_the_window_is_uncovered_or_the_screen_drawn_apart_is_drawn_whole) {
  move(5);
  h.window_event(SDL_WINDOWEVENT_EXPOSED);
  h.run_frames(1);
  EXPECT_FALSE(h.tree().drawn_areas().has_value());
  // The full 921600 pixels, which shows that the frame was really drawn and not skipped.
  EXPECT_EQ(h.tree().pixels_drawn(), static_cast<uint64_t>(WHOLE));

  move(6);
  // Going back to areas takes two frames: the one drawn while switched off leaves no prints, so
  // the first after switching on has nothing to compare with and is drawn whole. Only the second
  // can use areas.
  h.tree().set_changed_areas_enabled(false);
  h.run_frames(1);
  EXPECT_FALSE(h.tree().drawn_areas().has_value()) << "switched off";
  h.tree().set_changed_areas_enabled(true);
  move(7);
  h.run_frames(1);
  EXPECT_FALSE(h.tree().drawn_areas().has_value()) << "the frame before took no prints";
  move(8);
  h.run_frames(1);
  EXPECT_TRUE(h.tree().drawn_areas().has_value());
  EXPECT_TRUE(h.drawn_areas_match_whole_frame());

  // A drawing outside the loop changes the screen without the loop's prints, so the next loop
  // frame cannot build on them.
  h.draw();
  move(9);
  h.run_frames(1);
  EXPECT_FALSE(h.tree().drawn_areas().has_value()) << "after an explicit drawing";
}

TEST_F(ChangedAreasOnScreen, a_screen_changing_everywhere_at_each_frame_is_drawn_whole_and_its_areas_come_back_once_it_calms) {
  for (int frame = 0; frame < 10; ++frame) {
    // From 0.30 up to 0.48 over the ten frames, across the whole screen.
    dimmer->set_color({0, 0, 0, 0.3 + 0.02 * frame});
    h.run_frames(1);
    EXPECT_FALSE(h.tree().drawn_areas().has_value());
  }
  int frames_to_areas = 0;
  // The limit allows for the full pause and two frames more. The loop ends at the first frame
  // drawn in areas, and 0 left in the counter means there was none.
  for (int frame = 1; frame <= FrameDrawing::FRAMES_PAUSED + 2 && frames_to_areas == 0; ++frame) {
    move(frame);
    h.run_frames(1);
    if (h.tree().drawn_areas().has_value()) frames_to_areas = frame;
  }
  EXPECT_GT(frames_to_areas, 0) << "the areas came back";
  // Compares the very frame that ended the loop, the first one drawn in areas again.
  EXPECT_TRUE(h.drawn_areas_match_whole_frame());
}

}  // namespace
}  // namespace aq
