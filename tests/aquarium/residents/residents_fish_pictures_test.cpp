/*
 * Fills one place with a fish of each species, sex and stage, opens the residents window on it and
 * checks that each picture has a box, comes from its own file and stays inside its frame.
 */
#include <gtest/gtest.h>

#include <set>

#include "aquarium/residents/residents_world.hpp"
#include "platform/fish_picture.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "rules/fish/fish_factory.hpp"
#include "support/picture_fit_check.hpp"

namespace aq::residents_test {
namespace {

// Ages in hours that give each stage in every species.
struct StageAge {
  const char* stage;
  double hours;
};
constexpr StageAge STAGE_AGES[] = {{"fry", 0.01}, {"adult", 20.0}, {"weak", 115.0}, {"dead", 200.0}};

TEST(ResidentsFishPictures, every_species_sex_stage_and_colour_lies_inside_its_frame) {
  ResidentsWorld world;
  ASSERT_TRUE(world.h.ok());
  const std::vector<std::string> colours = FishColorCatalog::get_all_color_ids();
  Record fish = Record::array();
  size_t shown = 0;
  for (const Record& species : FishFactory::get_all_shop_species()) {
    for (const char* sex : {"male", "female"}) {
      for (const StageAge& age : STAGE_AGES) {
        // The index runs on through all three loops, so colours rotate without multiplying the
        // number of cards. It also counts the fish: three species would give 3 * 2 * 4 = 24.
        const std::string colour = colours[shown++ % colours.size()];
        fish.push_back(world.fish(rec::get_string(species, "id"), sex, age.hours, {{"color_id", colour}}));
      }
    }
  }
  world.put_slot({{"fish", fish}});
  world.open();
  world.h.step(2);
  world.h.tree().layout();
  std::set<std::string> files;
  world.popup->for_each_descendant_of_kind<FishPicture>([&files](FishPicture& picture) {
    if (picture.picture_files().base) files.insert(*picture.picture_files().base);
    // A failed ASSERT leaves only this lambda, so the remaining pictures are still visited.
    ASSERT_NE(test::picture_box_of(picture), nullptr) << picture.path();
  });
  // Every species, sex and stage is drawn from its own line drawing.
  EXPECT_EQ(files.size(), shown);
  test::check_fish_pictures_fit(*world.popup);
}

}  // namespace
}  // namespace aq::residents_test
