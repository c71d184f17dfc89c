/*
 * Checks the two-layer fish picture, a line drawing over or under a tinted colour layer, inside a
 * headless engine. The fixture puts a FishPicture of known size into a running tree; the last test
 * builds one outside the tree to show when its textures load.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/headless/headless.hpp"
#include "engine/ui/texture_rect.hpp"
#include "platform/fish_picture.hpp"
#include "rules/fish/fish_color_catalog.hpp"

namespace aq {
namespace {

struct FishPictureTest : ::testing::Test {
  Headless h;
  FishPicture* picture = nullptr;
  void SetUp() override {
    ASSERT_TRUE(h.ok());
    auto screen = std::make_unique<Node>("Screen");
    picture = &screen->add<FishPicture>();
    picture->set_rect({{10, 10}, {120, 80}});
    // The screen moves into the tree, but the node itself stays where it is, so the picture
    // pointer remains valid.
    h.tree().set_scene(std::move(screen), "test");
    h.step();
  }
};

TEST_F(FishPictureTest, shows_both_layers_with_the_colour_layer_tinted) {
  picture->set_species("kotfish", "kot_green");
  EXPECT_TRUE(picture->has_picture());
  ASSERT_NE(picture->line_layer().texture(), nullptr);
  ASSERT_NE(picture->colour_layer().texture(), nullptr);
  Color tint = FishColorCatalog::get_tint("kot_green");
  EXPECT_DOUBLE_EQ(picture->colour_layer().modulate().r, tint.r);
  // The tint changes the colour only; the layer stays opaque.
  EXPECT_DOUBLE_EQ(picture->colour_layer().modulate().a, 1.0);
  EXPECT_EQ(picture->line_layer().size().x, 120);
}

TEST_F(FishPictureTest, a_dead_fish_is_grey_and_an_unknown_species_still_shows_a_fish) {
  Record fish = {{"species_id", "no_such_fish"}, {"color_id", "no_such_colour"}, {"state", "dead"}};
  picture->set_fish(fish);
  EXPECT_TRUE(picture->has_picture());
  const Color grey = picture->colour_layer().modulate();
  // Equal channels prove a grey without fixing its shade.
  EXPECT_DOUBLE_EQ(grey.r, grey.g);
  EXPECT_DOUBLE_EQ(grey.g, grey.b);
  EXPECT_LT(picture->line_layer().modulate().r, 1.0);
}

TEST(FishPictureOutsideTree, loads_its_pictures_when_it_enters_a_drawn_tree) {
  Headless h;
  ASSERT_TRUE(h.ok());
  auto picture = std::make_unique<FishPicture>();
  picture->set_species("fish_02_spoon_tail", "");
  // Outside the tree the species is only remembered, and no texture is loaded yet.
  EXPECT_EQ(picture->line_layer().texture(), nullptr);
  // Taken before the move below, which empties the unique_ptr.
  FishPicture& ref = *picture;
  auto screen = std::make_unique<Node>("Screen");
  screen->add_child(std::move(picture));
  h.tree().set_scene(std::move(screen), "test");
  h.step();
  EXPECT_NE(ref.line_layer().texture(), nullptr);
}

}  // namespace
}  // namespace aq
