// Every picture the game draws must exist under assets/ and load as an image with SDL_image:
// the pictures listed in tests/assets/required_images.txt, every "assets/....png" literal in
// the sources, and the layered families must line up (same canvas per layer stack).

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "assets/named_in_sources.hpp"
#include "base/paths.hpp"

namespace aq {
namespace {

namespace fs = std::filesystem;

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Loads a picture and converts it to 8-bit RGBA so pixels can be read directly.
Surface load_rgba(const std::string& relative) {
  Surface raw(IMG_Load(resource_path(relative).c_str()));
  if (!raw) return nullptr;
  return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

struct Rgba {
  Uint8 r, g, b, a;
};

Rgba pixel(const SDL_Surface* s, int x, int y) {
  const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  const Uint8* p = row + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

std::vector<std::string> required_pictures() {
  std::ifstream in(resource_path("tests/assets/required_images.txt"));
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) {
    line.erase(std::find_if(line.rbegin(), line.rend(), [](unsigned char c) { return !std::isspace(c); }).base(),
               line.end());
    if (!line.empty() && line.front() != '#') out.push_back(line);
  }
  return out;
}

class ImageAssets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG); }
  static void TearDownTestSuite() { IMG_Quit(); }

  static std::pair<int, int> size_of(const std::string& relative) {
    Surface s = load_rgba(relative);
    return s ? std::pair{s->w, s->h} : std::pair{0, 0};
  }
};

TEST_F(ImageAssets, every_required_picture_exists_and_loads) {
  const auto pictures = required_pictures();
  ASSERT_FALSE(pictures.empty()) << "the list of required pictures could not be read";
  for (const auto& path : pictures) {
    Surface s = load_rgba(path);
    ASSERT_TRUE(s) << path << ": " << IMG_GetError();
    EXPECT_GT(s->w, 0) << path;
    EXPECT_GT(s->h, 0) << path;
  }
}

TEST_F(ImageAssets, every_picture_the_sources_name_exists_and_loads) {
  for (const auto& path : test::asset_paths_named_in_sources("png")) {
    EXPECT_TRUE(load_rgba(path)) << path << " is named in src/ but does not load";
  }
}

TEST_F(ImageAssets, a_missing_or_broken_picture_is_reported_as_not_loading) {
  EXPECT_FALSE(load_rgba("assets/no_such_folder/no_such_picture.png"));
  EXPECT_FALSE(load_rgba("tests/assets/required_images.txt"));
}

// The colour layer lies under the line layer, so both must share one canvas; the corners stay
// clear so that neither layer draws a box around the fish.
TEST_F(ImageAssets, fish_line_and_colour_layers_share_a_clear_canvas) {
  const char* folders[] = {"test_fish", "fish_02_spoon_tail", "fish_03_mosquito_tail",
                           "fish_04_puddle_pancake", "fish_05_bubble_loach"};
  std::set<std::pair<int, int>> sizes;
  for (const char* folder : folders) {
    for (const char* sex : {"male", "female"}) {
      for (const char* stage : {"fry", "adult", "weak", "dead"}) {
        const std::string stem = std::string("assets/fish/") + folder + "/" + sex + "_" + stage;
        Surface line = load_rgba(stem + ".png");
        Surface colour = load_rgba(stem + "_overlay.png");
        ASSERT_TRUE(line && colour) << stem;
        EXPECT_EQ(line->w, colour->w) << stem;
        EXPECT_EQ(line->h, colour->h) << stem;
        EXPECT_EQ(pixel(line.get(), 0, 0).a, 0) << stem;
        EXPECT_EQ(pixel(colour.get(), colour->w - 1, colour->h - 1).a, 0) << stem;
        sizes.insert({line->w, line->h});
      }
    }
  }
  EXPECT_EQ(sizes.size(), 1u) << "all fish share one canvas so that stages swap without a jump";
}

// The colour layer is what the game tints: it must be white or light grey, never coloured.
TEST_F(ImageAssets, fish_colour_layers_are_neutral_and_light) {
  Surface s = load_rgba("assets/fish/fish_02_spoon_tail/female_adult_overlay.png");
  ASSERT_TRUE(s);
  int opaque = 0;
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      const Rgba p = pixel(s.get(), x, y);
      if (p.a < 250) continue;
      ++opaque;
      EXPECT_EQ(p.r, p.g);
      EXPECT_EQ(p.g, p.b);
      EXPECT_GE(p.r, 180);
      if (p.r != p.g || p.g != p.b || p.r < 180) return;  // one failure is enough
    }
  }
  EXPECT_GT(opaque, 1000);
}

struct AquariumCase {
  const char* id;
  std::vector<std::pair<int, int>> swim_polygon;
};

// Every layer of an aquarium type is drawn centred on the same pivot, so all share one canvas,
// and that canvas holds the whole swim area around its centre.
TEST_F(ImageAssets, aquarium_layers_share_a_canvas_that_holds_the_swim_area) {
  const std::vector<AquariumCase> cases = {
      {"cup", {{-132, -72}, {132, -72}, {96, 188}, {-96, 188}}},
      {"jar3l", {{-108, -124}, {108, -124}, {132, -38}, {118, 196}, {92, 200}, {-92, 200}, {-118, 196}, {-132, -38}}},
  };
  for (const auto& c : cases) {
    const std::string big = std::string("assets/catalog/aquariums_big/") + c.id;
    const auto size = size_of(big + "_back.png");
    for (const std::string layer : {"_water.png", "_front.png"}) EXPECT_EQ(size_of(big + layer), size) << c.id << layer;
    for (const std::string ground : {"cat_litter_sand", "pebbles_brown"}) {
      EXPECT_EQ(size_of(std::string("assets/catalog/aquariums_big/ground/") + c.id + "_" + ground + ".png"), size)
          << c.id << " " << ground;
    }
    for (const auto& [x, y] : c.swim_polygon) {
      EXPECT_LE(2 * std::abs(x), size.first) << c.id;
      EXPECT_LE(2 * std::abs(y), size.second) << c.id;
    }
  }
}

// The game tints the water and draws it half transparent: the picture itself must be light,
// and the front glass must let the fish show through its middle.
TEST_F(ImageAssets, water_is_light_and_the_front_glass_is_see_through) {
  for (const char* id : {"cup", "jar3l"}) {
    const std::string big = std::string("assets/catalog/aquariums_big/") + id;
    Surface water = load_rgba(big + "_water.png");
    Surface front = load_rgba(big + "_front.png");
    ASSERT_TRUE(water && front) << id;
    const Rgba w = pixel(water.get(), water->w / 2, water->h / 2);
    EXPECT_GT(w.a, 0) << id;
    EXPECT_GE(std::min({w.r, w.g, w.b}), 200) << id;
    EXPECT_LT(pixel(front.get(), front->w / 2, front->h / 2).a, 64) << id;
  }
}

// Plants stand on their bottom centre: the stages of one plant share a canvas, the plant
// reaches the bottom edge in the middle and the top corners stay clear.
TEST_F(ImageAssets, plant_stages_share_a_canvas_and_stand_on_the_bottom_centre) {
  for (const char* plant : {"basic_bush", "lazy_grass", "unsure_moss", "bubble_weed"}) {
    std::set<std::pair<int, int>> sizes;
    for (const char* stage : {"stage_01_small", "stage_02_medium", "stage_03_large"}) {
      const std::string path = std::string("assets/plants/") + plant + "/" + stage + ".png";
      Surface s = load_rgba(path);
      ASSERT_TRUE(s) << path;
      sizes.insert({s->w, s->h});
      int lowest = -1;
      for (int y = s->h - 1; y >= 0 && lowest < 0; --y) {
        for (int x = s->w / 2 - 12; x <= s->w / 2 + 12; ++x) {
          if (pixel(s.get(), x, y).a > 128) {
            lowest = y;
            break;
          }
        }
      }
      EXPECT_GE(lowest, s->h - 12) << path << " floats above its anchor";
      EXPECT_EQ(pixel(s.get(), 0, 0).a, 0) << path;
      EXPECT_EQ(pixel(s.get(), s->w - 1, 0).a, 0) << path;
    }
    EXPECT_EQ(sizes.size(), 1u) << plant;
  }
}

TEST_F(ImageAssets, the_top_bar_keeps_the_proportions_of_its_box) {
  const auto [w, h] = size_of("assets/ui/topbar.png");
  ASSERT_GT(h, 0);
  EXPECT_NEAR(static_cast<double>(w) / h, 374.0 / 130.0, 0.01);
}

}  // namespace
}  // namespace aq
