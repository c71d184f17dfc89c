// A large box face is drawn in parts with exactly the pixels of the whole fan.

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/draw/fan_split.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/draw/style_box.hpp"
#include "engine/headless/headless.hpp"

namespace aq {
namespace {

// How many of the pieces hold each pixel of the area.
std::vector<int> coverage(const FanSplit& split, const SDL_Rect& area) {
  std::vector<int> held(static_cast<size_t>(area.w * area.h), 0);
  // Inner rectangles count as they are, while a frame part counts by its clip, since that bounds
  // what its triangles may paint.
  std::vector<SDL_Rect> pieces = split.inner;
  for (const FanSplit::Part& part : split.frame) pieces.push_back(part.clip);
  for (const SDL_Rect& piece : pieces) {
    for (int y = piece.y; y < piece.y + piece.h; ++y) {
      for (int x = piece.x; x < piece.x + piece.w; ++x) {
        // A piece may reach past the area; those pixels are left out, as they have no counter in
        // `held`.
        if (x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h) {
          ++held[static_cast<size_t>((y - area.y) * area.w + (x - area.x))];
        }
      }
    }
  }
  return held;
}

// A rounded rectangle's outline: the corners of `bounds` cut by quarter circles of the radius.
std::vector<Vector2> rounded_ring(Rect2 bounds, double radius) {
  std::vector<Vector2> ring;
  const Vector2 centers[4] = {{bounds.left() + radius, bounds.top() + radius},
                              {bounds.right() - radius, bounds.top() + radius},
                              {bounds.right() - radius, bounds.bottom() - radius},
                              {bounds.left() + radius, bounds.bottom() - radius}};
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= 8; ++i) {
      // Angles start at pi, the leftmost point of the top left circle, and grow by a quarter turn
      // per corner. With y pointing down, the outline runs clockwise from there. Nine points per
      // corner give 36 in all, and the straight edges lie between the last point of one corner and
      // the first of the next.
      const double angle = std::numbers::pi * (1.0 + corner * 0.5 + 0.5 * i / 8.0);
      ring.push_back({centers[corner].x + std::cos(angle) * radius, centers[corner].y + std::sin(angle) * radius});
    }
  }
  return ring;
}

TEST(FanSplit, the_pieces_cover_the_fan_once_within_the_clip_and_nothing_outside_it) {
  // The fractions make the edges fall within pixels: x runs from 10.4 to 310.6 and y from 20.7 to
  // 161.6, which is where the limits 10, 311, 20 and 162 below come from.
  const Rect2 bounds{{10.4, 20.7}, {300.2, 140.9}};
  const Rect2 inside = bounds.grown(-16.0);
  const std::vector<Vector2> ring = rounded_ring(bounds, 16.0);
  const SDL_Rect around{0, 0, 340, 180};
  struct Case {
    const char* what;
    std::optional<SDL_Rect> clip;
  };
  const Case cases[] = {
      {"no clip", std::nullopt},
      {"a clip over the top half", SDL_Rect{0, 0, 340, 70}},
      {"a clip inside the inner part", SDL_Rect{100, 80, 40, 30}},
      {"a clip across one edge", SDL_Rect{280, 0, 60, 180}},
  };
  for (const Case& c : cases) {
    const auto split = split_fan(bounds.center(), ring, inside, c.clip);
    ASSERT_TRUE(split.has_value()) << c.what;
    const std::vector<int> held = coverage(*split, around);
    for (int y = 0; y < around.h; ++y) {
      for (int x = 0; x < around.w; ++x) {
        const bool in_clip = !c.clip || (x >= c.clip->x && x < c.clip->x + c.clip->w && y >= c.clip->y &&
                                         y < c.clip->y + c.clip->h);
        // Every pixel the fan can touch, from the floor to the ceiling of its bounds.
        const bool reached = x >= 10 && x <= 311 && y >= 20 && y <= 162;
        const int held_here = held[static_cast<size_t>(y * around.w + x)];
        // Two pieces over one pixel would blend a see-through colour twice, so overlap is checked
        // over the whole area, also outside the fan's bounds.
        ASSERT_LE(held_here, 1) << c.what << " at " << x << "," << y;
        if (!in_clip) {
          ASSERT_EQ(held_here, 0) << c.what << " at " << x << "," << y;
        } else if (reached) {
          ASSERT_EQ(held_here, 1) << c.what << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST(FanSplit, a_small_inner_part_is_not_split) {
  // The first inner part is 36 by 16 pixels and the second 20 by 160, so a long one is refused too
  // when it is narrow.
  EXPECT_FALSE(split_fan({30, 20}, rounded_ring({{0, 0}, {60, 40}}, 12), {{12, 12}, {36, 16}}, std::nullopt).has_value());
  EXPECT_FALSE(split_fan({30, 100}, rounded_ring({{0, 0}, {60, 200}}, 20), {{20, 20}, {20, 160}}, std::nullopt).has_value());
}

TEST(FanSplit, the_parts_of_a_wide_box_get_only_the_triangles_near_them) {
  const Rect2 bounds{{40, 30}, {1200, 600}};
  const std::vector<Vector2> ring = rounded_ring(bounds, 20.0);
  const auto split = split_fan(bounds.center(), ring, bounds.grown(-20.0), std::nullopt);
  ASSERT_TRUE(split.has_value());
  size_t given = 0;
  for (const FanSplit::Part& part : split->frame) given += part.triangles.size();
  // A corner's part takes its quarter circle and the two edges beside it, an edge's part little more
  // than its own triangle; the whole fan for every part would be eight times the ring.
  EXPECT_LE(given, 2 * ring.size());
  EXPECT_EQ(split->frame.size(), 8u);
}

// Boxes drawn in parts and whole, pixel for pixel.
TEST(FanSplit, a_split_box_face_has_exactly_the_pixels_of_the_whole_fan) {
  Headless h;
  ASSERT_TRUE(h.ok());
  Renderer& r = h.renderer();
  // Read before the loop below overrides the setting.
  ASSERT_TRUE(r.splits_fans()) << "the headless renderer is the software one";
  struct Case {
    const char* what;
    Rect2 rect;
    StyleBox box;
    std::optional<Rect2> clip;
  };
  const StyleBox plain = StyleBox::flat({0.8, 0.5, 0.2, 1.0}, 20);
  // Alpha under 1 makes a pixel painted twice visible: at 0.3, a second coat raises the cover to 1
  // - 0.7 x 0.7 = 0.51. An opaque box would hide it.
  const StyleBox see_through = StyleBox::flat({0.1, 0.9, 0.4, 0.3}, 7);
  StyleBox bordered = StyleBox::flat({0.95, 0.9, 0.8, 0.85}, 16);
  bordered.set_border({0.4, 0.3, 0.2, 1.0}, 4);
  StyleBox shaded = StyleBox::flat({0.2, 0.3, 0.9, 0.6}, 12);
  shaded.set_shadow({0, 0, 0, 0.5}, 10, {3, 5});
  StyleBox uneven = StyleBox::flat({0.6, 0.6, 0.1, 0.5}, 0);
  // Corners 1 and 3 keep radius 0, so the box has the radii 30, 6 and 0.
  uneven.corner_radius[0] = 30;
  uneven.corner_radius[2] = 6;
  uneven.set_border({0.1, 0.1, 0.1, 0.9}, 2);
  const Case cases[] = {
      {"opaque, whole pixels", {{40, 30}, {600, 400}}, plain, std::nullopt},
      {"see-through, half pixels", {{40.5, 30.25}, {333.3, 211.7}}, see_through, std::nullopt},
      {"bordered, under a clip", {{100.7, 50.2}, {700.1, 300.6}}, bordered, Rect2{{200, 0}, {300.5, 180.2}}},
      {"with a shadow, clipped to the inner part", {{60, 60}, {500, 300}}, shaded, Rect2{{200, 150}, {80, 60}}},
      {"corners of three radii, clipped across one", {{30.3, 40.6}, {420.4, 250.2}}, uneven, Rect2{{0, 0}, {200.5, 120.3}}},
      {"out past the top left of the target", {{-77.6, -43.2}, {500.3, 260.8}}, bordered, std::nullopt},
      {"see-through with square corners", {{20.5, 20.5}, {300, 200}}, StyleBox::flat({0.5, 0.2, 0.7, 0.4}, 0), std::nullopt},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> pictures[2];
    // Pass 0 draws the whole fan and pass 1 the split one, each on a freshly cleared target so
    // that blending starts from the same colour.
    for (int split = 0; split < 2; ++split) {
      r.set_split_fans(split == 1);
      r.clear({0.3, 0.1, 0.2, 1});
      r.set_clip(c.clip);
      r.draw_style_box(c.box, Transform2D::translation({5, 7}), c.rect, {1, 1, 1, 1});
      r.set_clip(std::nullopt);
      // SDL may hold drawing commands back in a batch, so they are carried out before the pixels
      // are read.
      SDL_RenderFlush(r.sdl());
      for (int y = 0; y < 520; ++y) {
        for (int x = 0; x < 900; ++x) {
          const SDL_Color p = h.pixel(x, y);
          // Alpha is packed too, so a difference in it alone fails the test. The cast comes before
          // the shift because red shifted by 24 could overflow a signed int.
          pictures[split].push_back(uint32_t(p.r) << 24 | uint32_t(p.g) << 16 | uint32_t(p.b) << 8 | p.a);
        }
      }
    }
    EXPECT_TRUE(pictures[0] == pictures[1]) << c.what;
  }
}

}  // namespace
}  // namespace aq
