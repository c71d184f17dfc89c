/*
 * Opens the unlock notice and the birth notice for each shop species and checks that the fish
 * stays inside its frame. Both windows live in one host and are reused, so each is closed and
 * given time to fade before the next one opens.
 */
#include <gtest/gtest.h>

#include "notices/fish_birth_popup.hpp"
#include "notices/fish_unlock_popup.hpp"
#include "notices/notice_test_host.hpp"
#include "platform/fish_picture.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "rules/fish/fish_factory.hpp"
#include "support/picture_fit_check.hpp"

namespace aq::notices_test {
namespace {

// How many fish pictures under the window draw a picture of their own.
int pictures_shown(Node& window) {
  int shown = 0;
  window.for_each_descendant_of_kind<FishPicture>([&shown](FishPicture& picture) {
    // Hidden pictures and those without anything to draw are left out, so a result of 1 means
    // exactly one fish is really on view.
    shown += picture.is_visible_in_tree() && picture.has_picture() ? 1 : 0;
  });
  return shown;
}

TEST(NoticeFishPictures, every_species_lies_inside_the_unlock_and_birth_notices_frames) {
  NoticeHost host;
  ASSERT_TRUE(host.h.ok());
  auto& unlock = host.add<FishUnlockPopup>();
  auto& birth = host.add<FishBirthPopup>();
  // Once the opening has ended, the window shows one fish picture, inside its frame.
  auto check_shown = [&host](Node& window) {
    // The fit is measured on final rectangles, hence first the end of the opening and then a fresh
    // layout.
    host.wait(0.3);
    host.h.tree().layout();
    EXPECT_EQ(pictures_shown(window), 1);
    test::check_fish_pictures_fit(window);
  };
  const std::vector<std::string> colours = FishColorCatalog::get_all_color_ids();
  size_t colour = 0;
  for (const Record& species : FishFactory::get_all_shop_species()) {
    const std::string id = rec::get_string(species, "id");
    SCOPED_TRACE(id);
    unlock.open_for_species(id, true);
    check_shown(unlock);
    unlock.close_popup();
    for (const char* sex : {"male", "female"}) {
      SCOPED_TRACE(sex);
      host.wait(0.3);
      // The index runs on across sexes and species and wraps at the end of the list: with three
      // colours the births would take 0, 1, 2, 0 and so on. The list must not be empty, as its
      // size is the divisor.
      birth.open_for_fish({{"species_id", id}, {"sex", sex}, {"color_id", colours[colour++ % colours.size()]},
                           {"state", "fry"}});
      check_shown(birth);
      birth.close_popup();
    }
    host.wait(0.3);
  }
}

}  // namespace
}  // namespace aq::notices_test
