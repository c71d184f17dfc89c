// A loop frame drawn in its changed areas shows exactly what the same frame drawn whole shows,
// whatever the tree: no backdrop hiding the clear, a clip left set by the last node drawn, a
// new clear colour, a texture given another filter or new pixels in place, a picture in memory
// made anew where the last one was, a window surface SDL made anew where the last one was.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/draw/circle.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/draw/screen_blend.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/headless/headless.hpp"
#include "engine/ui/color_rect.hpp"

namespace aq {
namespace {

const Color DARK{0.1, 0.1, 0.15, 1};
const Color WHITE{1, 1, 1, 1};

std::vector<uint32_t> stripes(int w, int h, int seed) {
  std::vector<uint32_t> pixels(static_cast<size_t>(w * h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint32_t alpha = (x + y) % 5 == 0 ? 90 : 255;
      pixels[static_cast<size_t>(y * w + x)] =
          alpha << 24 | uint32_t((x * 41 + seed * 70) % 256) << 16 | uint32_t((y * 23 + seed * 30) % 256) << 8 | uint32_t(x * y % 256);
    }
  }
  return pixels;
}

std::shared_ptr<Texture> striped_texture(Renderer& renderer, int w, int h) {
  std::vector<uint32_t> pixels = stripes(w, h, 0);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  std::shared_ptr<Texture> texture = renderer.textures().from_surface(surface);
  SDL_FreeSurface(surface);
  return texture;
}

// A tree with no backdrop drawn into a window's surface: a circle that moves, far from what a case
// changes, and a loop frame compared with a whole drawing of it.
struct Scene {
  Headless h{HeadlessRenderer::SoftwareWindow};
  Node* screen = nullptr;
  Circle* circle = nullptr;
  Color background = DARK;

  Scene() {
    auto s = std::make_unique<Node>("Screen");
    screen = s.get();
    circle = &screen->add<Circle>("Circle", 20.0, WHITE);
    circle->set_position({100, 100});
    h.tree().set_scene(std::move(s), "test");
  }
  void settle() { h.run_frames(3, background); }
};

struct Case {
  const char* what;
  bool drawn_in_areas;  // else the frame must be drawn whole
  void (*build)(Scene&);
  void (*change)(Scene&);
};

const Case CASES[] = {
    {"a clip left set by the last node drawn does not cut the clear of an area", true,
     [](Scene& s) {
       auto& clip = s.screen->add<Control>("Clip");
       clip.set_rect({{1000, 600}, {120, 80}});
       clip.set_clip_contents(true);
       clip.add<ColorRect>("Inside", Color{0.8, 0.3, 0.2, 1}).set_rect({{10, 10}, {60, 40}});
     },
     [](Scene& s) { s.circle->set_position({140, 100}); }},
    {"another clear colour changes the screen everywhere", false, [](Scene&) {},
     [](Scene& s) {
       s.background = {0.3, 0.5, 0.2, 1};
       s.circle->set_position({140, 100});
     }},
    {"a texture given another filter in place", true,
     [](Scene& s) {
       auto& sprite = s.screen->add<Sprite>("Sprite");
       sprite.set_texture(striped_texture(s.h.renderer(), 40, 30));
       sprite.texture()->set_filter(TextureFilter::Linear);
       sprite.set_scale({2.37, 2.37});
       sprite.set_position({700, 400});
     },
     [](Scene& s) {
       s.screen->get_node_as<Sprite>("Sprite")->texture()->set_filter(TextureFilter::Nearest);
       s.circle->set_position({140, 100});
     }},
    {"a texture given new pixels in place", true,
     [](Scene& s) {
       auto& sprite = s.screen->add<Sprite>("Sprite");
       sprite.set_texture(striped_texture(s.h.renderer(), 40, 30));
       sprite.set_position({700, 400});
     },
     [](Scene& s) {
       const std::vector<uint32_t> pixels = stripes(40, 30, 1);
       ASSERT_TRUE(s.screen->get_node_as<Sprite>("Sprite")->texture()->update(nullptr, pixels.data(), 40 * 4));
       s.circle->set_position({140, 100});
     }},
    {"a window surface made anew at the same size, the tree not told", false,
     // Made anew once before the frames are drawn: the allocator tends to give the memory of a
     // surface made so to the next one.
     [](Scene& s) {
       for (int i = 0; i < 8 && !s.h.remake_window_surface(); ++i) {
       }
     },
     [](Scene& s) {
       // Where it does, at the old one's address, by which the screen was once known; elsewhere
       // (under the address sanitizer) only the drawing is checked.
       ::testing::Test::RecordProperty("new_surface_at_old_address", s.h.remake_window_surface() ? "yes" : "no");
       s.circle->set_position({140, 100});
     }},
};

TEST(ChangedAreasExact, a_loop_frame_in_areas_shows_what_the_frame_drawn_whole_shows) {
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.what);
    Scene scene;
    ASSERT_TRUE(scene.h.ok());
    c.build(scene);
    scene.settle();
    c.change(scene);
    scene.h.run_frames(1, scene.background);
    EXPECT_EQ(scene.h.tree().drawn_areas().has_value(), c.drawn_in_areas);
    EXPECT_TRUE(scene.h.presented_picture_is_current(scene.background));
  }
}

// A node drawing a picture kept in memory, as a cached layer's is drawn.
class PictureNode : public Node2D {
public:
  using Node2D::Node2D;
  void set_picture(screen_blend::Picture picture) {
    picture_ = std::move(picture);
    queue_redraw();
  }
  void draw(Renderer& renderer, const DrawState& state) override {
    const Vector2 at = state.transform.xform({0, 0});
    renderer.copy_picture_on_screen(picture_, {float(at.x), float(at.y), float(picture_.width()), float(picture_.height())});
  }

private:
  screen_blend::Picture picture_;
};

TEST(ChangedAreasExact, a_picture_made_anew_in_the_memory_of_the_last_is_drawn_again) {
  if (!screen_blend::copies_match_sdl()) GTEST_SKIP() << "pictures are left to textures on this machine";
  Scene scene;
  ASSERT_TRUE(scene.h.ok());
  auto& node = scene.screen->add<PictureNode>("Picture");
  node.set_position({600, 300});
  std::vector<uint32_t> first = stripes(64, 48, 0);
  const uint32_t* first_memory = first.data();
  node.set_picture({std::move(first), 64, 48, false});
  scene.settle();
  // The old pixels go first, so that the allocator may hand their memory to the new ones.
  node.set_picture({});
  std::vector<uint32_t> second = stripes(64, 48, 1);
  ::testing::Test::RecordProperty("new_pixels_at_old_address", second.data() == first_memory ? "yes" : "no");
  node.set_picture({std::move(second), 64, 48, false});
  scene.circle->set_position({140, 100});
  scene.h.run_frames(1, scene.background);
  ASSERT_TRUE(scene.h.tree().drawn_areas().has_value());
  EXPECT_TRUE(scene.h.presented_picture_is_current(scene.background));
}

}  // namespace
}  // namespace aq
